/*
 * Builds the data for a hot-water calculation report from a CalculationRecord and renders it as
 * tab-separated text. report_data visits the record's building variant three times: InputValues
 * for what each input control read, Figures for the intermediate values, and Method for each
 * formula with its figures filled in. It then adds a sentence on why the chosen tank stands, the
 * regulation checks with default options, and the tank series. The public functions after it
 * format numbers with a decimal comma, dates, reheat times and file names from a ReportData, and
 * report_text lays every section out in a fixed order.
 */
#include "zoltera/report/report_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "zoltera/sizing/method_figures.h"
#include "zoltera/sizing/sizing_figures.h"
#include "zoltera/numbers/spanish_number.h"
#include "zoltera/report/input_labels.h"
#include "zoltera/sizing/method_range.h"
#include "zoltera/rules/record_checks.h"
#include "zoltera/rules/regulation_checks.h"
#include "zoltera/numbers/result_display.h"

namespace zoltera::report {

namespace {

// The building as the report names it.
std::string building_title(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return "Bloque de viviendas";
        case BuildingKind::hotel: return "Hotel de ciudad";
        case BuildingKind::sports_centre: return "Polideportivo de uso general";
    }
    // Reached only for a value outside the enum, giving an empty title.
    return {};
}

// A count as its box showed it; a dash for an empty box.
std::string count_text(const CountRead& count) {
    // Shows the count's text as the box held it, not the number the calculation used.
    return count.text.empty() ? std::string("—") : count.text;
}

// What the calculation read from the control.
struct InputValues {
    // A reference, so an InputValues must not outlive the record it was built from.
    const CalculationRecord& record;

    // Each overload tests the kind's own controls first and falls back to shared for the
    // temperatures and unit. A place count of −1 prints up to 12 significant digits.
    std::string operator()(const HousingRecord& b, InputControl control) const {
        if (control == InputControl{TextBox::txtnv}) return count_text(b.dwellings);
        if (control == InputControl{ComboBox::Combo5}) return decimal_text(b.baths_per_dwelling, -1);
        if (control == InputControl{ComboBox::Combo6}) {
            return decimal_text(b.showers_per_dwelling, -1);
        }
        if (control == InputControl{ComboBox::Combo4}) return decimal_text(b.bath_litres, -1);
        if (control == InputControl{ComboBox::cbohab}) {
            return std::string(choice_text(b.rooms, ROOMS_PER_DWELLING_TEXTS));
        }
        return shared(control);
    }
    std::string operator()(const HotelRecord& b, InputControl control) const {
        // ROOM_BOXES[i] is read from b.rooms[i], so the array order must match the record's room
        // order.
        for (std::size_t room = 0; room < ROOM_BOXES.size(); ++room) {
            if (control == InputControl{ROOM_BOXES[room]}) return count_text(b.rooms[room]);
        }
        if (control == InputControl{ComboBox::cboes}) {
            return std::string(choice_text(b.stars, STAR_RATING_TEXTS));
        }
        if (control == InputControl{ComboBox::Combo4}) return decimal_text(b.bath_litres, -1);
        return shared(control);
    }
    std::string operator()(const SportsCentreRecord& b, InputControl control) const {
        if (control == InputControl{TextBox::txtnd}) return count_text(b.showers);
        if (control == InputControl{TextBox::txtmdh}) return count_text(b.persons_per_hour);
        if (control == InputControl{ComboBox::Combo4}) return decimal_text(b.shower_flow, -1);
        if (control == InputControl{ComboBox::Combo5}) return decimal_text(b.peak_hours, -1);
        // Combo6 always reports the fixed SPREAD_IN_ONE_HOUR text, whatever the control showed.
        if (control == InputControl{ComboBox::Combo6}) return std::string(SPREAD_IN_ONE_HOUR);
        return shared(control);
    }
    std::string shared(InputControl control) const {
        const WaterTemperatures& t = record.temperatures;
        if (control == InputControl{ComboBox::Combo1}) return decimal_text(t.mains_temp, -1);
        if (control == InputControl{ComboBox::Combo2}) return decimal_text(t.use_temp, -1);
        if (control == InputControl{ComboBox::Combo3}) return decimal_text(t.storage_temp, -1);
        if (control == InputControl{ComboBox::cboun}) return std::string(unit_text(record.unit));
        // A control that matches none of the known ones prints a dash rather than failing.
        return "—";
    }

    // The room boxes in the order of the record's rooms.
    static constexpr std::array<TextBox, 4> ROOM_BOXES = {TextBox::txtnhd, TextBox::txtnhi,
                                                         TextBox::txtnhcdd, TextBox::txtnhcdi};
};

// Own-kind labels come first, then the shared ones; std::visit dispatches each label to the
// overload for the record's active building alternative.
std::vector<Item> inputs_of(const CalculationRecord& record) {
    std::vector<Item> items;
    const InputValues values{record};
    const auto add = [&](const InputLabel& label) {
        const std::string value = std::visit(
            [&](const auto& building) { return values(building, label.control); },
            record.building);
        items.push_back({std::string(label.report_label), value, std::string(label.unit)});
    };
    for (const InputLabel& label : own_input_labels(record.kind())) add(label);
    for (const InputLabel& label : shared_input_labels()) {
        // Skipping empty report labels drops the cboun entry, so the unit never appears among the
        // inputs.
        if (!label.report_label.empty()) add(label);
    }
    return items;
}

// A place count of −1 selects up to 12 significant digits; 0 or more gives fixed decimals.
Item figure(const char* label, double value, int places, const char* unit = "") {
    return {label, decimal_text(value, places), unit};
}

// A first curve of 0 means no curve was applied and prints a dash. Otherwise, first 3 and second 0
// give "3", and 3 and 4 give "media de 3 y 4".
std::string curves_text(const HotelRecord& hotel) {
    if (hotel.first_curve == 0) return "—";
    if (hotel.second_curve == 0) return std::to_string(hotel.first_curve);
    return "media de " + std::to_string(hotel.first_curve) + " y " +
           std::to_string(hotel.second_curve);
}

std::string max_text(const CalculationRecord& r) {
    // Without a recommended maximum this writes "no tiene", and max_item then leaves the unit
    // empty.
    return r.recommended_max ? decimal_text(*r.recommended_max, 1) : std::string("no tiene");
}

Item max_item(const CalculationRecord& r) {
    return {"Máximo recomendado", max_text(r), r.recommended_max ? "l" : ""};
}

// Each overload lists its building's figures in report order; the record-wide volumes and powers
// come from r, not from the building alternative.
struct Figures {
    const CalculationRecord& r;

    std::vector<Item> operator()(const HousingRecord& m) const {
        return {
            figure("Viviendas del cálculo", m.dwellings.value, -1),
            figure("Bañeras y duchas del bloque", m.appliance_count, -1),
            figure("Coeficiente de simultaneidad del caudal punta", m.peak_coefficient, 4),
            figure("Coeficiente de simultaneidad del volumen", m.volume_coefficient, 4),
            figure("Factor de ocupación", m.occupancy_factor, 1),
            figure("Caudal punta", m.peak_flow, 1, "l/h"),
            figure("Volumen de acumulación necesario", r.required_volume, 1, "l"),
            figure("Mínimo recomendado", r.recommended_min, 1, "l"),
            max_item(r),
            figure("Duración de la punta", m.peak_hours, 2, "h"),
            figure("Potencia de punta con el depósito elegido", r.peak_power, 0, "kcal/h"),
            figure("Potencia de calentamiento del depósito elegido", r.heat_up_power, 0,
                   "kcal/h"),
        };
    }
    std::vector<Item> operator()(const HotelRecord& m) const {
        return {
            figure("Habitaciones", m.total_rooms, -1),
            figure("Habitaciones por persona", m.rooms_per_person, 4),
            {"Curva de simultaneidad aplicada (nº)", curves_text(m), ""},
            figure("Coeficiente de simultaneidad del caudal punta", m.peak_coefficient, 4),
            figure("Coeficiente de simultaneidad del volumen", m.volume_coefficient, 4),
            figure("Consumo de una ducha", m.shower_litres, -1, "l"),
            figure("Baños contados", m.bath_uses, -1, "baños"),
            figure("Duchas contadas", m.shower_uses, -1, "duchas"),
            figure("Consumo de todos los usos", m.use_volume, 1, "l"),
            figure("Caudal punta", m.peak_flow, 1, "l/h"),
            figure("Volumen de acumulación necesario", r.required_volume, 1, "l"),
            figure("Mínimo recomendado", r.recommended_min, 1, "l"),
            max_item(r),
            figure("Potencia de punta con el depósito elegido", r.peak_power, 0, "kcal/h"),
            figure("Potencia de calentamiento del depósito elegido", r.heat_up_power, 0,
                   "kcal/h"),
        };
    }
    std::vector<Item> operator()(const SportsCentreRecord& m) const {
        return {
            figure("Duchas del cálculo", m.showers.value, -1),
            figure("Personas por hora del cálculo", m.persons_per_hour.value, -1),
            figure("Consumo del período punta", m.peak_consumption, 1, "l"),
            figure("Volumen de acumulación necesario", r.required_volume, 1, "l"),
            figure("Mínimo recomendado", r.recommended_min, 1, "l"),
            max_item(r),
            figure("Potencia de punta con el depósito elegido", r.peak_power, 0, "kcal/h"),
            figure("Potencia de calentamiento del depósito elegido", r.heat_up_power, 0,
                   "kcal/h"),
        };
    }
};

// Digits of a whole number at least two wide: "05".
std::string two_digits(long long value) {
    // Pads only to width two: 5 gives "05", and 123 and −5 stay as they are.
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string tab_row(std::initializer_list<std::string> cells) {
    std::string line;
    for (const std::string& cell : cells) {
        // Comparing addresses skips the tab before the first cell, so {"a","b"} gives "a\tb" with
        // no trailing tab.
        if (&cell != cells.begin()) line += '\t';
        line += cell;
    }
    return line;
}

// A list under its heading and a header row.
void add_items(std::string& text, const std::string& heading, const std::vector<Item>& items) {
    // Each section starts with a blank line, its heading and a three-column header row.
    text += "\n" + heading + "\n";
    text += tab_row({"Concepto", "Valor", "Unidad"}) + "\n";
    for (const Item& item : items) text += tab_row({item.label, item.value, item.unit}) + "\n";
}

// Numbers as the method's formulas write them.
std::string n(double value, int places = -1) { return decimal_text(value, places); }
std::string kcal(double value) { return decimal_text(value, 0) + " kcal/h"; }
std::string litres(double value) { return decimal_text(value, 1) + " l"; }

// The two power terms of the chosen tank and the margin, the same for the
// three buildings: `draw` is the peak's draw ("H · Qp" or "C") written as a
// formula and with its figures, `hours` the peak's hours.
struct PeakDraw {
    std::string formula;
    std::string worked;
    std::string hours;
};

// Appends three steps: peak power, heat-up power and boiler power. The first two print the
// record's stored results; the boiler power is worked out here as BOILER_MARGIN times the larger
// of the two.
void add_power_steps(std::vector<MethodStep>& steps, const CalculationRecord& r,
                     const PeakDraw& draw, double heat_up_hours) {
    const WaterTemperatures& t = r.temperatures;
    // The chosen tank's volume is Vd in both power formulas.
    const std::string chosen = n(r.chosen_tank().litres);
    steps.push_back({"Potencia de punta con el depósito elegido",
                     "Pp = (" + draw.formula + " − Vd) · (Tu − Tr) / H",
                     "(" + draw.worked + " − " + chosen + ") · (" + n(t.use_temp) + " − " +
                         n(t.mains_temp) + ") / " + draw.hours + " = " + kcal(r.peak_power)});
    steps.push_back({"Potencia de calentamiento del depósito elegido",
                     "Pc = Vd · (Ta − Tr) / " + n(heat_up_hours) + " h",
                     chosen + " · (" + n(t.storage_temp) + " − " + n(t.mains_temp) + ") / " +
                         n(heat_up_hours) + " = " + kcal(r.heat_up_power)});
    // When both powers are equal, the heat-up power is taken; the result is the same.
    const double larger = r.peak_power > r.heat_up_power ? r.peak_power : r.heat_up_power;
    const double power = BOILER_MARGIN * larger;
    steps.push_back({"Potencia de caldera",
                     "P = " + n(BOILER_MARGIN) + " · el mayor de Pp y Pc",
                     n(BOILER_MARGIN) + " · " + n(larger, 0) + " = " + kcal(power) + " = " +
                         kw_text(power) + " kW"});
}

// The minimum by demand that the housing and hotel methods compare with
// their own: V · (Tu − Tr) / (Ta − Tr).
std::string by_demand_worked(const CalculationRecord& r) {
    const WaterTemperatures& t = r.temperatures;
    // Recomputed here for display only; the recommended minimum itself comes from the record.
    const double value =
        r.required_volume * (t.use_temp - t.mains_temp) / (t.storage_temp - t.mains_temp);
    return n(r.required_volume, 1) + " · (" + n(t.use_temp) + " − " + n(t.mains_temp) + ") / (" +
           n(t.storage_temp) + " − " + n(t.mains_temp) + ") = " + litres(value);
}

struct Method {
    const CalculationRecord& r;

    std::vector<MethodStep> operator()(const HousingRecord& m) const {
        using namespace housing_method;
        // s is the record's appliance count, not recomputed from the inputs, while the
        // per-dwelling consumption is rebuilt from the inputs and SHOWER_LITRES.
        const double dwellings = m.dwellings.value;
        const double s = m.appliance_count;
        const double per_dwelling =
            m.baths_per_dwelling * m.bath_litres + m.showers_per_dwelling * SHOWER_LITRES;
        std::vector<MethodStep> steps = {
            {"Bañeras y duchas del bloque", "s = (bañeras + duchas por vivienda) · N",
             "(" + n(m.baths_per_dwelling) + " + " + n(m.showers_per_dwelling) + ") · " +
                 n(dwellings) + " = " + n(s)},
            {"Coeficiente de simultaneidad del caudal punta",
             "Cp = " + n(PEAK_SCALE) + " · " + n(PEAK_GROWTH) + "^s · s^" + n(PEAK_EXPONENT),
             n(PEAK_SCALE) + " · " + n(PEAK_GROWTH) + "^" + n(s) + " · " + n(s) + "^" +
                 n(PEAK_EXPONENT) + " = " + n(m.peak_coefficient, 4)},
            {"Coeficiente de simultaneidad del volumen",
             "Cv = " + n(VOLUME_SCALE) + " · " + n(VOLUME_GROWTH) + "^(1/s) · s^" +
                 n(VOLUME_EXPONENT),
             n(VOLUME_SCALE) + " · " + n(VOLUME_GROWTH) + "^(1/" + n(s) + ") · " + n(s) + "^" +
                 n(VOLUME_EXPONENT) + " = " + n(m.volume_coefficient, 4)},
            {"Factor de ocupación",
             "f, por las habitaciones de la vivienda que sus bañeras y duchas no sirven",
             "f = " + n(m.occupancy_factor, 1)},
            {"Consumo de una vivienda",
             "L = bañeras · litros por bañera + duchas · " + n(SHOWER_LITRES) + " l",
             n(m.baths_per_dwelling) + " · " + n(m.bath_litres) + " + " +
                 n(m.showers_per_dwelling) + " · " + n(SHOWER_LITRES) + " = " +
                 litres(per_dwelling)},
            {"Caudal punta", "Qp = L · Cp · N · f",
             n(per_dwelling, 1) + " · " + n(m.peak_coefficient, 4) + " · " + n(dwellings) + " · " +
                 n(m.occupancy_factor, 1) + " = " + n(m.peak_flow, 1) + " l/h"},
            {"Volumen de acumulación necesario", "V = L · Cv · N · " + n(STORAGE_MARGIN) + " · f",
             n(per_dwelling, 1) + " · " + n(m.volume_coefficient, 4) + " · " + n(dwellings) +
                 " · " + n(STORAGE_MARGIN) + " · " + n(m.occupancy_factor, 1) + " = " +
                 litres(r.required_volume)},
            {"Mínimo recomendado",
             "el menor de " + n(MIN_LITRES_PER_DWELLING) +
                 " l · N y V · (Tu − Tr) / (Ta − Tr)",
             n(MIN_LITRES_PER_DWELLING) + " · " + n(dwellings) + " = " +
                 litres(MIN_LITRES_PER_DWELLING * dwellings) + "; " + by_demand_worked(r) +
                 "; mínimo " + litres(r.recommended_min)},
            {"Máximo recomendado", "N · litros por bañera",
             n(dwellings) + " · " + n(m.bath_litres) + " = " + max_text(r) + " l"},
            {"Duración de la punta",
             "H = (" + n(TWICE_PEAK_HOURS) + " + " + n(TWICE_PEAK_HOURS_PER_DWELLING) + " · N) / 2",
             "(" + n(TWICE_PEAK_HOURS) + " + " + n(TWICE_PEAK_HOURS_PER_DWELLING) + " · " +
                 n(dwellings) + ") / 2 = " + n(m.peak_hours, 2) + " h"},
        };
        // The housing draw is the peak hours times the peak flow, printed with 2 and 1 decimals to
        // match the figures above.
        add_power_steps(steps, r,
                        {"H · Qp", n(m.peak_hours, 2) + " · " + n(m.peak_flow, 1),
                         n(m.peak_hours, 2)},
                        housing_method::HEAT_UP_HOURS);
        return steps;
    }

    std::vector<MethodStep> operator()(const HotelRecord& m) const {
        using namespace hotel_method;
        const auto rooms = [&](RoomType type) {
            // RoomType values are used directly as indices into the record's rooms.
            return m.rooms[static_cast<std::size_t>(type)].value;
        };
        const double doubles = rooms(RoomType::double_bath) + rooms(RoomType::double_shower);
        const double singles = rooms(RoomType::single_bath) + rooms(RoomType::single_shower);
        // Double rooms count PERSONS_PER_DOUBLE_ROOM people each and single rooms one each. For
        // example, 10 doubles and 5 singles give PERSONS_PER_DOUBLE_ROOM · 10 + 5 persons.
        const double persons = hotel_method::PERSONS_PER_DOUBLE_ROOM * doubles + singles;
        std::vector<MethodStep> steps = {
            {"Habitaciones por persona",
             "habitaciones / personas, " + n(hotel_method::PERSONS_PER_DOUBLE_ROOM) +
                 " personas por habitación doble y 1 por individual",
             n(m.total_rooms) + " / (" + n(hotel_method::PERSONS_PER_DOUBLE_ROOM) + " · " + n(doubles) +
                 " + " + n(singles) + ") = " + n(m.total_rooms) + " / " + n(persons) + " = " +
                 n(m.rooms_per_person, 4)},
            {"Coeficientes de simultaneidad",
             "Cp y Cv de la curva de simultaneidad que fijan las estrellas, las habitaciones y "
             "las habitaciones por persona",
             "curva " + curves_text(m) + ", " + n(m.total_rooms) + " habitaciones: Cp = " +
                 n(m.peak_coefficient, 4) + "; Cv = " + n(m.volume_coefficient, 4)},
            {"Consumo de todos los usos",
             "U = litros por bañera · baños + litros por ducha · duchas",
             n(m.bath_litres) + " · " + n(m.bath_uses) + " + " + n(m.shower_litres) + " · " +
                 n(m.shower_uses) + " = " + litres(m.use_volume)},
            {"Caudal punta", "Qp = U · Cp",
             n(m.use_volume, 1) + " · " + n(m.peak_coefficient, 4) + " = " + n(m.peak_flow, 1) +
                 " l/h"},
            {"Volumen de acumulación necesario", "V = U · Cv · " + n(STORAGE_MARGIN),
             n(m.use_volume, 1) + " · " + n(m.volume_coefficient, 4) + " · " +
                 n(STORAGE_MARGIN) + " = " + litres(r.required_volume)},
            {"Mínimo recomendado",
             "el menor de " + n(HALF_VOLUME_SHARE) + " · V / 2 y V · (Tu − Tr) / (Ta − Tr)",
             n(HALF_VOLUME_SHARE) + " · " + n(r.required_volume, 1) + " / 2 = " +
                 litres(HALF_VOLUME_SHARE * r.required_volume / 2) + "; " + by_demand_worked(r) +
                 "; mínimo " + litres(r.recommended_min)},
            {"Máximo recomendado", "el método del hotel no fija máximo", "no tiene"},
        };
        // The hotel uses the method's fixed PEAK_HOURS rather than a figure from the record.
        add_power_steps(steps, r,
                        {"H · Qp", n(PEAK_HOURS) + " · " + n(m.peak_flow, 1), n(PEAK_HOURS)},
                        hotel_method::HEAT_UP_HOURS);
        return steps;
    }

    std::vector<MethodStep> operator()(const SportsCentreRecord& m) const {
        using namespace sports_centre_method;
        const double showers = m.showers.value, persons = m.persons_per_hour.value;
        // Showers 10 and persons 25 give fewer 10 and more 25; when they are equal, both are the
        // shower count.
        const double fewer = persons > showers ? showers : persons;
        const double more = persons > showers ? persons : showers;
        std::vector<MethodStep> steps = {
            {"Consumo del período punta",
             "C = H · afluencia · " + n(MINUTES_PER_SHOWER) + " min · caudal por ducha",
             n(m.peak_hours) + " · " + n(persons) + " · " + n(MINUTES_PER_SHOWER) + " · " +
                 n(m.shower_flow) + " = " + litres(m.peak_consumption)},
            {"Volumen de acumulación necesario",
             "V = el menor de duchas y afluencia · " + n(MINUTES_PER_SHOWER) +
                 " min · caudal por ducha",
             n(fewer) + " · " + n(MINUTES_PER_SHOWER) + " · " + n(m.shower_flow) + " = " +
                 litres(r.required_volume)},
            {"Mínimo recomendado", "Vmín = " + n(MIN_SHARE_OF_REQUIRED) + " · V",
             n(MIN_SHARE_OF_REQUIRED) + " · " + n(r.required_volume, 1) + " = " +
                 litres(r.recommended_min)},
            {"Máximo recomendado",
             "Vmáx = el mayor de duchas y afluencia · " + n(MINUTES_PER_SHOWER) +
                 " min · caudal por ducha",
             n(more) + " · " + n(MINUTES_PER_SHOWER) + " · " + n(m.shower_flow) + " = " +
                 max_text(r) + " l"},
        };
        // For the sports centre, the peak consumption C stands alone as the draw, and its H is the
        // peak hours from the record.
        add_power_steps(steps, r,
                        {"C", n(m.peak_consumption, 1), n(m.peak_hours)}, sports_centre_method::HEAT_UP_HOURS);
        return steps;
    }
};

// One sentence: why the tank chosen stands although it may be smaller than
// the volume the method asks for.
std::string admitted_text(const CalculationRecord& r) {
    // Builds one sentence explaining why the chosen tank is accepted. The first branch applies
    // when the tank sits within the recommended range, the second when it is within the tolerance
    // below the minimum, and the last two when it lies outside even those limits.
    const double chosen = r.chosen_tank().litres;
    const std::string tank = "El depósito elegido, " + litres_text(chosen) + " l, ";
    const std::string min = litres(r.recommended_min);
    // Housing and hotel may go down to MINIMUM_TOLERANCE of the minimum; the sports centre must
    // reach the full minimum.
    const bool tolerant = r.kind() != BuildingKind::sports_centre;
    const double lowest = tolerant ? MINIMUM_TOLERANCE * r.recommended_min : r.recommended_min;
    const bool under_max = !r.recommended_max || chosen <= *r.recommended_max;
    std::string range = r.recommended_max
                            ? "el mínimo recomendado (" + min + ") y el máximo (" +
                                  litres(*r.recommended_max) + ")"
                            : "el mínimo recomendado (" + min + "; el hotel no tiene máximo)";
    std::string why;
    if (chosen >= r.recommended_min && under_max) {
        why = "se admite porque queda entre " + range;
    } else if (chosen >= lowest && under_max) {
        why = "se admite porque no baja del " + n(MINIMUM_TOLERANCE * 100) +
              " % del mínimo recomendado (" + min + ")";
    } else if (!under_max) {
        // The two out-of-range cases return at once, without the clause about the required volume.
        return tank + "es el menor de la serie normalizada, y aun así pasa del máximo "
                      "recomendado (" + litres(*r.recommended_max) + ").";
    } else {
        return tank + "es el mayor de la serie normalizada, y aun así no llega al mínimo "
                      "recomendado (" + min + ").";
    }
    // A tank that is accepted but smaller than the required volume gets the clause saying the
    // boiler makes up the difference during the peak.
    if (chosen >= r.required_volume) {
        return tank + why + ", y cubre el volumen de acumulación necesario (" +
               litres(r.required_volume) + ").";
    }
    return tank + why + ": lo que acumula de menos frente al volumen necesario (" +
           litres(r.required_volume) +
           ") lo aporta la caldera durante la punta, y así lo cuenta su potencia de punta.";
}

// Lists the numeric check figures first, with a dash for a figure without a value, then the two
// verdicts in a fixed order. For housing, a note on the method's scope is added only when the peak
// coefficient grows for its appliance count.
std::vector<CheckLine> check_lines(const RegulationChecks& checks, const CalculationRecord& r) {
    std::vector<CheckLine> lines;
    for (const CheckFigure* figure : checks.figures()) {
        lines.push_back({figure->label,
                         figure->value ? spanish_decimal(*figure->value, 2) : std::string("—"),
                         figure->unit, figure->source});
    }
    for (const CheckVerdict* verdict : {&checks.legionella_scope, &checks.storage_temperature}) {
        lines.push_back({verdict->label, verdict->text, "", verdict->source});
    }
    if (const auto* housing = std::get_if<HousingRecord>(&r.building)) {
        if (method_range::housing_peak_coefficient_grows(housing->appliance_count)) {
            lines.push_back({"Alcance del método",
                             method_range::housing_growing_coefficient_note(
                                 housing->appliance_count),
                             "", "Método de cálculo de este informe"});
        }
    }
    return lines;
}

constexpr std::string_view TANKS_HEADING = "Los 21 depósitos normalizados";

}  // namespace

// Fields are listed in a fixed order, and any empty field is left out, so a project with no data
// gives no items.
std::vector<Item> project_items(const ProjectInfo& project) {
    std::vector<Item> items;
    const std::pair<const char*, const std::string*> fields[] = {
        {"Proyecto", &project.name},  {"Emplazamiento", &project.address},
        {"Cliente", &project.client}, {"Autor del cálculo", &project.author},
        {"Referencia", &project.reference}};
    for (const auto& [label, value] : fields) {
        if (!value->empty()) items.push_back({label, *value, ""});
    }
    return items;
}

const TankRow& ReportData::chosen() const {
    // Falls back to the first row when no row is flagged as chosen, so tanks is expected to hold
    // at least one row.
    const auto it =
        std::find_if(tanks.begin(), tanks.end(), [](const TankRow& row) { return row.chosen; });
    return it != tanks.end() ? *it : tanks.front();
}

bool ReportData::storage_below_legionella_minimum() const {
    // Storage temperature alone never triggers the note; the legionella scope must also apply.
    return legionella_applies && storage_temp < LEGIONELLA_STORAGE_TEMP;
}

ReportData report_data(const CalculationRecord& record, const CalendarDate& date,
                       const ProjectInfo& project) {
    // Fills the data in report order. The checks use default CheckOptions, so the report shows the
    // defaults even if the checks window was changed.
    ReportData data;
    data.building = building_title(record.kind());
    data.file_stem = std::string(building_key(record.kind()));
    data.project = project;
    data.date = date;
    data.inputs = inputs_of(record);
    data.figures = std::visit(Figures{record}, record.building);
    data.method = std::visit(Method{record}, record.building);
    data.admitted = admitted_text(record);
    // The checks with their documented defaults, as the checks window first
    // shows them.
    const RegulationChecks checks = check_regulations(record, CheckOptions{});
    data.checks = check_lines(checks, record);
    data.legionella_applies = checks.legionella_scope.holds;
    // The tank rows are copied from the record, which lets the ReportData stand apart from it.
    data.tanks = record.tanks;
    data.mains_temp = record.temperatures.mains_temp;
    data.storage_temp = record.temperatures.storage_temp;
    return data;
}

std::string litres_text(double litres) { return round_for_display(litres); }

std::string kw_text(double power_kcal_per_h) {
    // Converts kcal/h to kW by dividing by KCALH_PER_KW, with one decimal and a decimal comma.
    return decimal_text(power_kcal_per_h / KCALH_PER_KW, 1);
}

std::string kcal_text(double power_kcal_per_h) { return round_for_display(power_kcal_per_h); }

const char* const POWER_RULE =
    "Las potencias se dan en kW con un decimal y en kcal/h redondeadas a la unidad, las dos de "
    "la misma potencia (1 kW = 860 kcal/h).";

std::optional<long long> reheat_minutes(const ReportData& data, const TankRow& row) {
    // Hours equal the tank's litres times (storage − mains) over its power in kcal/h. For example,
    // 500 l · (60 − 10) / 25000 = 1 h, which gives 60 minutes.
    const double hours = row.litres * (data.storage_temp - data.mains_temp) / row.power_kcal_per_h;
    // A zero power gives an infinite or NaN result, and storage below mains gives a negative one;
    // both yield no value rather than a time.
    if (!std::isfinite(hours) || hours < 0) return std::nullopt;
    return std::llround(hours * 60);
}

std::string reheat_text(const ReportData& data, const TankRow& row) {
    const std::optional<long long> minutes = reheat_minutes(data, row);
    if (!minutes) return "—";
    // For example, 75 minutes gives "1 h 15 min"; the minutes are padded to two digits and the
    // hours are not.
    return std::to_string(*minutes / 60) + " h " + two_digits(*minutes % 60) + " min";
}

std::string verdict_text(const TankRow& row) {
    // The chosen flag overrides the row's verdict.
    if (row.chosen) return "Elegido";
    switch (row.verdict) {
        case StepOutcome::accepted: return "Admitido";
        case StepOutcome::below_minimum: return "Rechazado: bajo el mínimo recomendado";
        case StepOutcome::above_maximum: return "Rechazado: sobre el máximo recomendado";
    }
    return {};
}

// printf's conversions, whatever the decimal mark of the process's locale:
// the mark is written as a comma either way, and no digits are grouped.
std::string decimal_text(double value, int places) {
    char buffer[400];
    // For example, 1234.5 with −1 gives "1234,5", and with 0 places it rounds to "1235".
    if (places < 0) {
        std::snprintf(buffer, sizeof buffer, "%.12g", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    }
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string date_text(const CalendarDate& date) {
    static constexpr std::array<const char*, 12> MONTHS = {
        "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
        "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // Clamping keeps a bad month from indexing outside the table, so month 13 prints as diciembre;
    // day and year are printed unchecked.
    const int month = std::clamp(date.month, 1, 12);
    return std::to_string(date.day) + " de " + MONTHS[static_cast<std::size_t>(month - 1)] +
           " de " + std::to_string(date.year);
}

std::string iso_date_text(const CalendarDate& date) {
    // Year, then month and day each padded to two digits, joined by hyphens.
    return std::to_string(date.year) + "-" + two_digits(date.month) + "-" + two_digits(date.day);
}

// Lowercases ASCII letters and digits, maps the listed accented letters to plain ones, and turns
// every other character into a gap. A run of gaps becomes one hyphen between letters, and leading
// or trailing gaps leave nothing, so " Hotel Ñandú 2!" gives "hotel-nandu-2".
std::string slug(const std::string& text, std::size_t longest) {
    // The Spanish letters beyond ASCII, as UTF-8, and the letter each
    // becomes.
    static constexpr std::array<std::pair<const char*, char>, 14> LETTERS = {{
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'},
        {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ü", 'u'}, {"Ñ", 'n'},
    }};
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < text.size();) {
        char letter = 0;
        std::size_t length = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The c < 0x80 check keeps std::isalnum away from bytes whose class could depend on the
        // locale.
        if (std::isalnum(c) && c < 0x80) {
            letter = static_cast<char>(std::tolower(c));
        } else if (c >= 0x80) {
            for (const auto& [utf8, plain] : LETTERS) {
                const std::string_view spelled(utf8);
                if (text.compare(i, spelled.size(), spelled) == 0) {
                    letter = plain;
                    length = spelled.size();
                    break;
                }
            }
            // Any other character beyond ASCII: its whole sequence is a gap.
            if (letter == 0) {
                // Skips the UTF-8 continuation bytes (top bits 10) so that one unknown character
                // makes a single gap.
                while (i + length < text.size() &&
                       (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                    ++length;
            }
        }
        i += length;
        if (letter == 0) {
            // A gap before any letter is never recorded, which drops leading separators.
            gap = !out.empty();
            continue;
        }
        if (gap) out += '-';
        gap = false;
        out += letter;
    }
    if (out.size() > longest) {
        // Cutting can leave a trailing hyphen, which is trimmed so the slug never ends in one.
        out.resize(longest);
        while (!out.empty() && out.back() == '-') out.pop_back();
    }
    return out;
}

std::string proposed_file_name(const ReportData& data) {
    const std::string project = slug(data.project.name);
    // With an empty slug, the project part and its hyphen are left out entirely.
    return "informe-" + data.file_stem + (project.empty() ? "" : "-" + project) + "-" +
           iso_date_text(data.date) + ".pdf";
}

std::string legionella_note(const ReportData& data) {
    // Both temperatures are printed with up to 12 significant digits and a decimal comma.
    const std::string chosen = decimal_text(data.storage_temp, -1);
    const std::string minimum = decimal_text(LEGIONELLA_STORAGE_TEMP, -1);
    return "La temperatura de acumulación elegida, " + chosen + " ºC, es inferior a " + minimum +
           " ºC. La normativa española vigente de prevención y control de la legionelosis (Real "
           "Decreto 487/2022, anexo III, parte A) pide acumular el agua caliente sanitaria a " +
           minimum + " ºC o más.";
}

// Sections follow a fixed order: title lines, inputs, intermediate figures, result, checks, the
// tank series, and the legionella note only when it applies.
std::string report_text(const ReportData& data) {
    std::string text = "ZOLTERA · Informe de cálculo de agua caliente sanitaria\n";
    text += tab_row({"Edificio", data.building}) + "\n";
    text += tab_row({"Fecha", date_text(data.date)}) + "\n";
    for (const Item& item : project_items(data.project)) {
        text += tab_row({item.label, item.value}) + "\n";
    }
    add_items(text, "Datos de entrada", data.inputs);
    add_items(text, "Valores intermedios del cálculo", data.figures);

    const TankRow& chosen = data.chosen();
    // Reheat time is printed here as a bare minute count, unlike the hours-and-minutes form of
    // reheat_text.
    const auto minutes = [&](const TankRow& row) {
        const std::optional<long long> value = reheat_minutes(data, row);
        return value ? std::to_string(*value) : std::string("—");
    };
    add_items(text, "Resultado",
              {{"Depósito elegido", litres_text(chosen.litres), "l"},
               {"Potencia de caldera", kw_text(chosen.power_kcal_per_h), "kW"},
               {"Potencia de caldera", kcal_text(chosen.power_kcal_per_h), "kcal/h"},
               {"Recalentamiento del depósito lleno", minutes(chosen), "min"}});

    text += "\nComprobaciones\n";
    text += tab_row({"Concepto", "Valor", "Unidad", "Fuente"}) + "\n";
    for (const CheckLine& line : data.checks) {
        text += tab_row({line.label, line.value, line.unit, line.source}) + "\n";
    }

    text += "\n" + std::string(TANKS_HEADING) + "\n";
    text += tab_row({"Nº", "Volumen (l)", "Potencia (kW)", "Potencia (kcal/h)",
                     "Recalentamiento (min)", "Según los límites recomendados"}) +
            "\n";
    for (const TankRow& tank : data.tanks) {
        // Tank positions are shown counting from 1.
        text += tab_row({std::to_string(tank.position + 1), litres_text(tank.litres),
                         kw_text(tank.power_kcal_per_h), kcal_text(tank.power_kcal_per_h),
                         minutes(tank), verdict_text(tank)}) +
                "\n";
    }
    if (data.storage_below_legionella_minimum()) text += "\n" + legionella_note(data) + "\n";
    return text;
}

}  // namespace zoltera::report
