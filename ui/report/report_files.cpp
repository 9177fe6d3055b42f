#include "report/report_files.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "report/report_document.h"

namespace zoltera::ui::report {

bool write_pdf(const ReportDocument& document, const QString& path, const QString& title) {
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("ZOLTERA"));
        ReportDocument::set_page(writer);
        painted = document.paint(writer);
    }
    if (!painted || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();  // the temporary file is removed when it fails
}

bool print(const ReportDocument& document, QPrinter& printer) { return document.paint(printer); }

}  // namespace zoltera::ui::report
