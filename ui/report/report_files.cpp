#include "report/report_files.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

#include "platform/desktop_files.h"
#include "report/report_document.h"

namespace zoltera::ui::report {

namespace {

bool write_pdf_with(const ReportDocument& document, const QString& path, const QString& title,
                    const std::function<void(QPdfWriter&)>& set_page, WriteFailure* failure) {
    return write_whole_file(
        path,
        [&](QIODevice& file) {
            QPdfWriter writer(&file);
            writer.setTitle(title);
            writer.setCreator(QStringLiteral("ZOLTERA"));
            set_page(writer);
            return document.paint(writer);
        },
        failure);
}

}  // namespace

bool write_pdf(const ReportDocument& document, const QString& path, const QString& title,
               WriteFailure* failure) {
    return write_pdf_with(
        document, path, title, [](QPdfWriter& writer) { ReportDocument::set_page(writer); },
        failure);
}

bool write_pdf(const ReportDocument& document, const QString& path, const QString& title,
               const QPageLayout& layout, WriteFailure* failure) {
    return write_pdf_with(
        document, path, title, [&layout](QPdfWriter& writer) { writer.setPageLayout(layout); },
        failure);
}

bool print(const ReportDocument& document, QPrinter& printer) { return document.paint(printer); }

}  // namespace zoltera::ui::report
