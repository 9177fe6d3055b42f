#include "batch_reports.h"

#include <QDate>
#include <QGuiApplication>
#include <cstdlib>

#include "report/report_data.h"
#include "report/report_document.h"
#include "report/report_files.h"
#include "zoltera/report/report_data.h"

namespace zoltera::app {

std::string report_file_name(std::size_t row_number, const std::string& building_stem) {
    return "informe-fila-" + std::to_string(row_number) + "-" + building_stem + ".pdf";
}

BatchReports::BatchReports(std::string folder, int& argc, char** argv)
    : folder_(std::move(folder)), argc_(argc), argv_(argv) {}

BatchReports::~BatchReports() = default;

bool BatchReports::write(std::size_t row_number, const CalculationRecord& record,
                         std::string& problem) {
    if (!application_) {
        // No display is needed, nor used when there is one.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    const auto data =
        zoltera::report::report_data(record, ui::report::calendar_date(QDate::currentDate()));
    const std::string name = report_file_name(row_number, data.file_stem);
    const QString path = QString::fromStdString(folder_ + "/" + name);
    const QString title = QStringLiteral("Informe de cálculo · %1 · %2")
                              .arg(ui::report::text(data.building),
                                   ui::report::text(zoltera::report::date_text(data.date)));
    const ui::report::ReportDocument document(data);
    ui::WriteFailure failure;
    if (!ui::report::write_pdf(document, path, title, &failure)) {
        problem = "no se ha podido escribir el informe «" + folder_ + "/" + name +
                  "»: " + failure.reason.toStdString() +
                  (failure.kept_old_file ? "; el archivo anterior se conserva sin cambios" : "");
        return false;
    }
    return true;
}

}  // namespace zoltera::app
