#include "zoltera/rules/checks_display.h"

#include <algorithm>
#include <variant>

#include "zoltera/sizing/power.h"
#include "zoltera/rules/regulation_checks.h"
#include "zoltera/numbers/result_display.h"

namespace zoltera {

namespace {

std::string category_name(cte::HotelCategory category) {
    switch (category) {
        case cte::HotelCategory::five_stars: return "Hotel *****";
        case cte::HotelCategory::four_stars: return "Hotel ****";
        case cte::HotelCategory::three_stars: return "Hotel ***";
        case cte::HotelCategory::two_stars: return "Hotel/hostal **";
        case cte::HotelCategory::one_star: return "Hostal/pensión *";
    }
    return {};
}

std::string building_name(BuildingKind building) {
    switch (building) {
        case BuildingKind::housing: return "Bloque de viviendas";
        case BuildingKind::hotel: return "Hotel";
        case BuildingKind::sports_centre: return "Polideportivo";
    }
    return {};
}

}  // namespace

std::string hotel_category_text(cte::HotelCategory category) {
    return category_name(category) + " (" + general_format(cte::hotel_litres_per_person(category)) +
           " l/día·persona)";
}

int hotel_category_row(cte::HotelCategory category) {
    const auto* found = std::find(HOTEL_CATEGORY_ROWS.begin(), HOTEL_CATEGORY_ROWS.end(), category);
    return found == HOTEL_CATEGORY_ROWS.end() ? 0
                                              : static_cast<int>(found - HOTEL_CATEGORY_ROWS.begin());
}

std::string checks_title(BuildingKind building) {
    return "Comprobaciones con la normativa actual · " + building_name(building);
}

std::string checks_summary(const CalculationRecord* record) {
    if (!record) return "Sin cálculo.";
    return "Cálculo mostrado: acumulación de " + round_for_display(record->volume) +
           " l y potencia de " + round_for_display(record->power) + " " +
           std::string(unit_text(record->unit)) +
           ". La demanda del CTE es la de referencia, sin las pérdidas térmicas que añade.";
}

CheckInput check_input(BuildingKind building, const CalculationRecord* record,
                       const CheckOptions& options) {
    CheckInput input;
    switch (building) {
        case BuildingKind::housing:
            input.label = "Dormitorios por vivienda";
            input.description =
                "Dormitorios de cada vivienda para la ocupación de la tabla a-Anejo F del CTE; 7 "
                "cuenta siete o más. No son las habitaciones de la pantalla.";
            input.min = 1;
            input.max = MOST_BEDROOMS;
            input.value = options.bedrooms_per_dwelling;
            input.default_text =
                "Por defecto, " + std::to_string(DEFAULT_BEDROOMS_PER_DWELLING) +
                " dormitorios (tabla a-Anejo F: " +
                general_format(cte::persons_per_dwelling(DEFAULT_BEDROOMS_PER_DWELLING)) +
                " personas)";
            break;
        case BuildingKind::hotel: {
            const auto* hotel = record ? std::get_if<HotelRecord>(&record->building) : nullptr;
            input.label = "Categoría del CTE";
            input.description = "Fila de la tabla c-Anejo F del CTE con la que se comprueba el hotel";
            input.max = static_cast<int>(HOTEL_CATEGORY_ROWS.size()) - 1;
            input.value = hotel_category_row(
                hotel ? hotel_category_for(*hotel, options)
                      : options.hotel_category.value_or(cte::HotelCategory::four_stars));
            input.default_text = "Por defecto, la de las estrellas del hotel";
            if (hotel) input.default_text += ": " + hotel_category_text(default_hotel_category(hotel->stars));
            break;
        }
        case BuildingKind::sports_centre: {
            const auto* sports = record ? std::get_if<SportsCentreRecord>(&record->building) : nullptr;
            input.label = "Usuarios por día";
            input.description =
                "Usuarios del polideportivo en un día, para la demanda de vestuarios y duchas "
                "colectivas del CTE";
            input.max = MOST_PERSONS_PER_DAY;
            const double persons =
                sports ? persons_per_day_for(*sports, options) : options.persons_per_day.value_or(0);
            input.value = static_cast<int>(std::clamp<double>(persons, 0, MOST_PERSONS_PER_DAY));
            input.default_text = "Por defecto, personas por hora × horas de punta";
            if (sports) {
                input.default_text +=
                    ": " + check_value_text({"",
                                             default_sports_centre_persons_per_day(
                                                 sports->persons_per_hour.value, sports->peak_hours),
                                             "personas/día", ""});
            }
            break;
        }
    }
    return input;
}

namespace {

int source_number(std::vector<std::string>& sources, const std::string& source) {
    auto found = std::find(sources.begin(), sources.end(), source);
    if (found == sources.end()) found = sources.insert(sources.end(), source);
    return static_cast<int>(found - sources.begin()) + 1;
}

}  // namespace

ShownChecks shown_checks(const CalculationRecord& record, const CheckOptions& options) {
    const RegulationChecks checks = check_regulations(record, options);
    ShownChecks shown;
    for (const CheckFigure* figure : checks.figures()) {
        shown.figures.push_back({figure->label, check_value_text(*figure),
                                 source_number(shown.sources, figure->source), true});
    }
    for (const CheckVerdict* verdict : {&checks.legionella_scope, &checks.storage_temperature}) {
        shown.verdicts.push_back({verdict->label, verdict->text,
                                  source_number(shown.sources, verdict->source), verdict->holds});
    }
    if (const auto remark = growing_coefficient_note(record)) shown.remark = "Método clásico: " + *remark;
    return shown;
}

}  // namespace zoltera
