// The report as plain text for the clipboard: one line per item, label and
// value separated by tabs, and the table of tanks as a header line and 21
// lines of tab-separated columns, so that it pastes into a spreadsheet as
// columns.
#pragma once

#include <QString>

namespace zoltera::ui::report {

struct ReportData;

QString report_text(const ReportData& data);

}  // namespace zoltera::ui::report
