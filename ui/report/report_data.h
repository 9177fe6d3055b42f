// The report's data as the drawing reads it: the core's report data
// (zoltera/report_data.h, built from the calculation record alone) with its
// texts converted for Qt, and today's date in the core's form.
#pragma once

#include <QDate>
#include <QString>

#include "zoltera/report/report_data.h"

namespace zoltera::ui::report {

using zoltera::report::CheckLine;
using zoltera::report::Item;
using zoltera::report::MethodStep;
using zoltera::report::POWER_RULE;
using zoltera::report::project_items;
using zoltera::report::ReportData;

zoltera::report::CalendarDate calendar_date(const QDate& date);

// The core's texts for the report, as QStrings. Those of the core that
// take the report's data or date are found by their arguments: wrap them
// in text().
QString text(const std::string& core_text);
QString litres_text(double litres);
QString kw_text(double power_kcal_per_h);
QString kcal_text(double power_kcal_per_h);
QString verdict_text(const TankRow& row);
QString decimal_text(double value, int places);

}  // namespace zoltera::ui::report
