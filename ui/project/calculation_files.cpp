#include "project/calculation_files.h"

#include <QFile>

#include "zoltera/files/calculation_file.h"
#include "zoltera/files/disk_files.h"

namespace zoltera::ui {

bool write_file_safely(const QString& path, const QByteArray& contents, WriteFailure* failure) {
    return write_whole_file(
        path, [&contents](QIODevice& file) { return file.write(contents) == contents.size(); },
        failure);
}

FileBytes read_calculation_bytes(const QString& path) {
    // One byte more than the limit tells a file too large from one at it.
    const std::size_t limit = CALCULATION_FILE_LIMIT_BYTES;
    files::FileBytes read =
        files::read_regular_file(QFile::encodeName(path).toStdString(), limit + 1);
    if (!read.bytes) return {std::nullopt, QString::fromStdString(read.problem)};
    if (read.bytes->size() > limit)
        return {std::nullopt, QStringLiteral("el archivo es demasiado grande para ser un cálculo")};
    return {QByteArray::fromStdString(*read.bytes), {}};
}

}  // namespace zoltera::ui
