/*
 * Turns a stored calculation record into the inputs for the regulation checks, and formats check
 * figures as Spanish text. regulation_inputs reads counts from whichever building variant the
 * record holds (housing, hotel or sports centre), takes the user's options where given and
 * defaults otherwise, and copies the temperatures, tank volume and boiler power in kW.
 * check_regulations then passes these inputs on to the overload that works on inputs. The text
 * helpers pick the decimals from each figure's unit and show a dash for a figure with no value.
 */
#include "zoltera/rules/record_checks.h"

#include <variant>

#include "zoltera/numbers/spanish_number.h"
#include "zoltera/sizing/hotel_sizing.h"
#include "zoltera/sizing/method_range.h"

namespace zoltera {

namespace {

double power_kw(const CalculationRecord& record) {
    // Power stored in kcal/h is divided by KCALH_PER_KW; any other unit is taken to be kW already.
    return record.unit == PowerUnit::kcal_per_h ? record.power / KCALH_PER_KW : record.power;
}

double rooms_of(const HotelRecord& hotel, RoomType room) {
    // The room array is indexed by the RoomType's underlying value, so the enumerator order fixes
    // the slot each count is read from.
    return hotel.rooms[static_cast<std::size_t>(room)].value;
}

// Any unit not listed here, the empty unit included, gets two decimals.
int decimals_of(const std::string& unit) {
    if (unit == "l/día" || unit == "l/día·persona") return 0;
    if (unit == "personas" || unit == "personas/día" || unit == "kWh/día") return 1;
    if (unit == "kWh/año" || unit == "%") return 1;
    return 2;  // hours, the factor, the ratio and the SCOP
}

}  // namespace

std::string check_number_text(const CheckFigure& figure) {
    // An absent value gives an empty string; check_value_text puts the dash in its place.
    if (!figure.value) return {};
    return spanish_decimal(*figure.value, decimals_of(figure.unit));
}

std::string check_value_text(const CheckFigure& figure) {
    if (!figure.value) return "—";
    const std::string number = check_number_text(figure);
    // Unitless figures, such as the factor and the ratio, show only the number; the others add a
    // space and the unit.
    return figure.unit.empty() ? number : number + " " + figure.unit;
}

cte::HotelCategory hotel_category_for(const HotelRecord& hotel, const CheckOptions& options) {
    // A category set in the options wins over the one derived from the star rating.
    return options.hotel_category.value_or(default_hotel_category(hotel.stars));
}

double persons_per_day_for(const SportsCentreRecord& sports, const CheckOptions& options) {
    // Unless the options override it, for example 40 persons an hour over 3 peak hours gives 120
    // persons a day.
    return options.persons_per_day.value_or(
        default_sports_centre_persons_per_day(sports.persons_per_hour.value, sports.peak_hours));
}

RegulationInputs regulation_inputs(const CalculationRecord& record, const CheckOptions& options) {
    RegulationInputs in;
    in.building = record.kind();
    in.bedrooms_per_dwelling = options.bedrooms_per_dwelling;
    in.dwelling_mix = options.dwelling_mix;
    // Only the branch for the variant the record holds fills its counts; the other count fields
    // keep the defaults of RegulationInputs.
    if (const auto* housing = std::get_if<HousingRecord>(&record.building)) {
        in.dwellings = housing->dwellings.value;
    } else if (const auto* hotel = std::get_if<HotelRecord>(&record.building)) {
        // Bath and shower rooms differ only in their fixtures, so occupancy adds them by size:
        // doubles with doubles, singles with singles.
        in.double_rooms = rooms_of(*hotel, RoomType::double_bath) +
                          rooms_of(*hotel, RoomType::double_shower);
        in.single_rooms = rooms_of(*hotel, RoomType::single_bath) +
                          rooms_of(*hotel, RoomType::single_shower);
        in.hotel_category = hotel_category_for(*hotel, options);
    } else if (const auto* sports = std::get_if<SportsCentreRecord>(&record.building)) {
        in.persons_per_day = persons_per_day_for(*sports, options);
    }
    in.mains_temp = record.temperatures.mains_temp;
    in.storage_temp = record.temperatures.storage_temp;
    in.tank_litres = record.volume;
    in.boiler_kw = power_kw(record);
    return in;
}

RegulationChecks check_regulations(const CalculationRecord& record, const CheckOptions& options) {
    return check_regulations(regulation_inputs(record, options));
}

std::optional<std::string> growing_coefficient_note(const CalculationRecord& record) {
    const auto* housing = std::get_if<HousingRecord>(&record.building);
    // There is no note for a building that is not housing, or when the peak coefficient does not
    // grow for this appliance count.
    if (!housing || !method_range::housing_peak_coefficient_grows(housing->appliance_count)) {
        return std::nullopt;
    }
    return method_range::housing_growing_coefficient_note(housing->appliance_count);
}

}  // namespace zoltera
