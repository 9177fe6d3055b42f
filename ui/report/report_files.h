// The report on paper and on disk.
#pragma once

#include <QString>

#include "platform/desktop_files.h"

class QPageLayout;
class QPrinter;

namespace zoltera::ui::report {

class ReportDocument;

// Writes the PDF whole or not at all (write_whole_file): into a temporary
// file in the target folder and renames it into place once complete and
// synced. False when any step fails (a folder that cannot be written, a
// full disk) and when the path holds something that is not a regular file;
// nothing is then left behind, what was at the path stays as it was, and
// `failure` (when given) says why. The pages are A4 with the report's
// margins, or `layout` (the one chosen in a print dialog) when given.
bool write_pdf(const ReportDocument& document, const QString& path, const QString& title,
               WriteFailure* failure = nullptr);
bool write_pdf(const ReportDocument& document, const QString& path, const QString& title,
               const QPageLayout& layout, WriteFailure* failure = nullptr);

// Prints on a printer that the user has set up. False when it cannot print.
bool print(const ReportDocument& document, QPrinter& printer);

}  // namespace zoltera::ui::report
