// Calculation files on disk: written whole or not at all, read with a
// limit on their size.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/desktop_files.h"

namespace zoltera::ui {

// Writes `contents` whole or not at all (write_whole_file): false when any
// step fails (a missing folder, one that cannot be written, a full disk)
// and when the path holds something that is not a regular file; nothing is
// then left behind, what was at `path` stays as it was, and `failure` says
// why.
bool write_file_safely(const QString& path, const QByteArray& contents,
                       WriteFailure* failure = nullptr);

// A file's bytes, or the Spanish reason they cannot be read (a missing
// file, a folder, a pipe or a device, one that cannot be read, one far too
// large). Only a regular file is opened: nothing waits on a pipe.
struct FileBytes {
    std::optional<QByteArray> bytes;
    QString problem;
};
FileBytes read_calculation_bytes(const QString& path);

}  // namespace zoltera::ui
