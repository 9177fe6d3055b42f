#include "page_checks.h"

#include <algorithm>
#include <array>
#include <variant>

#include "zoltera/cte_demand.h"
#include "zoltera/power.h"
#include "zoltera/regulation_checks.h"
#include "zoltera/result_display.h"

namespace zoltera::web {

namespace {

struct CategoryChoice {
    cte::HotelCategory category;
    const char* text;
};

// Table c-Anejo F's hotel rows, in the list's order.
constexpr std::array<CategoryChoice, 5> HOTEL_CATEGORIES = {{
    {cte::HotelCategory::five_stars, "Hotel *****"},
    {cte::HotelCategory::four_stars, "Hotel ****"},
    {cte::HotelCategory::three_stars, "Hotel ***"},
    {cte::HotelCategory::two_stars, "Hotel/hostal **"},
    {cte::HotelCategory::one_star, "Hostal/pensión *"},
}};

int category_row(cte::HotelCategory category) {
    for (std::size_t i = 0; i < HOTEL_CATEGORIES.size(); ++i) {
        if (HOTEL_CATEGORIES[i].category == category) return static_cast<int>(i);
    }
    return 0;
}

std::string category_text(cte::HotelCategory category) {
    return std::string(HOTEL_CATEGORIES[static_cast<std::size_t>(category_row(category))].text) +
           " (" + general_format(cte::hotel_litres_per_person(category)) + " l/día·persona)";
}

std::string building_text(Building building) {
    switch (building) {
        case Building::housing: return "Bloque de viviendas";
        case Building::hotel: return "Hotel";
        case Building::sports_centre: return "Polideportivo";
    }
    return {};
}

int source_number(std::vector<std::string>& sources, const std::string& source) {
    auto found = std::find(sources.begin(), sources.end(), source);
    if (found == sources.end()) found = sources.insert(sources.end(), source);
    return static_cast<int>(found - sources.begin()) + 1;
}

}  // namespace

std::vector<std::string> hotel_category_texts() {
    std::vector<std::string> texts;
    for (const CategoryChoice& choice : HOTEL_CATEGORIES) texts.push_back(category_text(choice.category));
    return texts;
}

CheckOptions check_options(const PageCheckInputs& inputs) {
    CheckOptions options;
    if (inputs.bedrooms_per_dwelling)
        options.bedrooms_per_dwelling = std::clamp(*inputs.bedrooms_per_dwelling, 1, MOST_BEDROOMS);
    if (inputs.hotel_category) {
        const int row = std::clamp(*inputs.hotel_category, 0, static_cast<int>(HOTEL_CATEGORIES.size()) - 1);
        options.hotel_category = HOTEL_CATEGORIES[static_cast<std::size_t>(row)].category;
    }
    if (inputs.persons_per_day)
        options.persons_per_day = std::clamp(*inputs.persons_per_day, 0, MOST_PERSONS_PER_DAY);
    return options;
}

PageChecks page_checks(Building building, const std::optional<CalculationRecord>& record,
                       const PageCheckInputs& inputs) {
    const CheckOptions options = check_options(inputs);
    PageChecks out;
    out.title = "Comprobaciones con la normativa actual · " + building_text(building);
    switch (building) {
        case Building::housing:
            out.input_label = "Dormitorios por vivienda";
            out.input_value = options.bedrooms_per_dwelling;
            out.input_min = 1;
            out.input_max = MOST_BEDROOMS;
            out.input_default =
                "Por defecto, " + std::to_string(DEFAULT_BEDROOMS_PER_DWELLING) +
                " dormitorios (tabla a-Anejo F: " +
                std::to_string(static_cast<int>(cte::persons_per_dwelling(DEFAULT_BEDROOMS_PER_DWELLING))) +
                " personas)";
            break;
        case Building::hotel: {
            const auto* hotel = record ? std::get_if<HotelRecord>(&record->building) : nullptr;
            out.input_label = "Categoría del CTE";
            out.input_value = category_row(hotel ? hotel_category_for(*hotel, options)
                                                 : options.hotel_category.value_or(cte::HotelCategory::four_stars));
            out.input_max = static_cast<int>(HOTEL_CATEGORIES.size()) - 1;
            out.input_default = hotel ? "Por defecto, la de las estrellas del hotel: " +
                                            category_text(default_hotel_category(hotel->stars))
                                      : "Por defecto, la de las estrellas del hotel";
            break;
        }
        case Building::sports_centre: {
            const auto* sports = record ? std::get_if<SportsCentreRecord>(&record->building) : nullptr;
            const double persons = sports ? persons_per_day_for(*sports, options)
                                          : options.persons_per_day.value_or(0);
            out.input_label = "Usuarios por día";
            out.input_value = static_cast<int>(std::min<double>(persons, MOST_PERSONS_PER_DAY));
            out.input_max = MOST_PERSONS_PER_DAY;
            out.input_default =
                sports ? "Por defecto, personas por hora × horas de punta: " +
                             check_value_text({"",
                                               default_sports_centre_persons_per_day(
                                                   sports->persons_per_hour.value, sports->peak_hours),
                                               "personas/día", ""})
                       : "Por defecto, personas por hora × horas de punta";
            break;
        }
    }
    if (!record) {
        out.summary = "Sin cálculo.";
        return out;
    }
    out.has_result = true;
    out.summary = "Cálculo mostrado: acumulación de " + round_for_display(record->volume) +
                  " l y potencia de " + round_for_display(record->power) + " " +
                  std::string(unit_text(record->unit)) +
                  ". La demanda del CTE es la de referencia, sin las pérdidas térmicas que añade.";
    const RegulationChecks checks = check_regulations(*record, options);
    for (const CheckFigure* figure : checks.figures()) {
        out.figures.push_back(
            {figure->label, check_value_text(*figure), source_number(out.sources, figure->source)});
    }
    for (const CheckVerdict* verdict : {&checks.legionella_scope, &checks.storage_temperature}) {
        out.verdicts.push_back({verdict->label, verdict->text, verdict->holds,
                                source_number(out.sources, verdict->source)});
    }
    if (const auto remark = growing_coefficient_note(*record)) out.remark = "Método clásico: " + *remark;
    return out;
}

}  // namespace zoltera::web
