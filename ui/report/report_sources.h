// Gathers a report from each calculator screen: its inputs as the screen
// shows them, the figures its model holds, the model's table of tanks.
// Nothing while the screen shows no result.
#pragma once

#include <optional>

#include "report/report_data.h"

namespace zoltera {
class SizingModel;
}

namespace zoltera::ui {
class CalculatorFrame;
class HotelScreen;
class HousingScreen;
class SportsCentreScreen;
}  // namespace zoltera::ui

namespace zoltera::ui::report {

// The model holds a result and both result boxes show it.
bool shows_result(const CalculatorFrame& screen, const SizingModel& model);

std::optional<ReportData> gather(const HousingScreen& screen, const QDate& date);
std::optional<ReportData> gather(const HotelScreen& screen, const QDate& date);
std::optional<ReportData> gather(const SportsCentreScreen& screen, const QDate& date);

}  // namespace zoltera::ui::report
