// The report on paper and on disk.
#pragma once

#include <QString>

class QPrinter;

namespace zoltera::ui::report {

class ReportDocument;

// Writes the PDF into a temporary file in the target folder and renames it
// into place once complete. False when any step fails (a folder that cannot
// be written, a full disk); nothing is then left behind, and a file already
// at the path stays as it was.
bool write_pdf(const ReportDocument& document, const QString& path, const QString& title);

// Prints on a printer that the user has set up. False when it cannot print.
bool print(const ReportDocument& document, QPrinter& printer);

}  // namespace zoltera::ui::report
