// The checks of today's rules as every front end shows them (the desktop's
// "Comprobaciones" window, the browser's section): the title, the sentence
// on the calculation checked, the check's own input of each building (the
// one the classic screens do not ask for) with its range, its value and the
// sentence that says its default, and the figures and verdicts as texts
// with their sources numbered.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/sizing/calculation_record.h"
#include "zoltera/rules/cte_demand.h"
#include "zoltera/rules/record_checks.h"

namespace zoltera {

// Bedrooms the CTE's table a tells apart: 1 to 6, and 7 for more.
inline constexpr int MOST_BEDROOMS = 7;
// Users a day a sports centre may be given.
inline constexpr int MOST_PERSONS_PER_DAY = 100000;

// Table c-Anejo F's hotel rows, in the order a list shows them.
inline constexpr std::array<cte::HotelCategory, 5> HOTEL_CATEGORY_ROWS = {
    cte::HotelCategory::five_stars, cte::HotelCategory::four_stars,
    cte::HotelCategory::three_stars, cte::HotelCategory::two_stars,
    cte::HotelCategory::one_star};

// "Hotel **** (55 l/día·persona)".
std::string hotel_category_text(cte::HotelCategory category);
// The row of HOTEL_CATEGORY_ROWS.
int hotel_category_row(cte::HotelCategory category);

// "Comprobaciones con la normativa actual · Hotel".
std::string checks_title(BuildingKind building);

// The calculation checked ("Cálculo mostrado: acumulación de 750 l y
// potencia de 47 kW. …"), or "Sin cálculo." without one.
std::string checks_summary(const CalculationRecord* record);

// The check's own input of a building: bedrooms per dwelling, the CTE row
// of a hotel, users a day of a sports centre.
struct CheckInput {
    std::string label;        // "Dormitorios por vivienda"
    std::string description;  // what it is, for a screen reader
    int min = 0;
    int max = 0;
    // What the check takes now: a number, or a row of HOTEL_CATEGORY_ROWS.
    int value = 0;
    std::string default_text;  // "Por defecto, 3 dormitorios (…)"
};
CheckInput check_input(BuildingKind building, const CalculationRecord* record,
                       const CheckOptions& options);

// A figure or a verdict as shown: its label, its text (a figure's value
// with its unit, "—" where it cannot be computed), the number of its
// source among ShownChecks::sources, from 1.
struct ShownCheck {
    std::string label;
    std::string text;
    int source = 0;
    bool holds = true;  // a verdict's; figures always hold
};

struct ShownChecks {
    std::vector<ShownCheck> figures;
    std::vector<ShownCheck> verdicts;
    std::vector<std::string> sources;  // in the order first cited
    std::string remark;                // "Método clásico: …", or empty
};
ShownChecks shown_checks(const CalculationRecord& record, const CheckOptions& options);

}  // namespace zoltera
