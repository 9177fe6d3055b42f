// The regulation checks of a calculation the screens made: the inputs of
// check_regulations read from its record, together with the inputs the
// classic screens do not ask for, and the method's own remark where its
// coefficient grows with the block.
#pragma once

#include <optional>
#include <string>

#include "zoltera/sizing/calculation_record.h"
#include "zoltera/rules/regulation_checks.h"

namespace zoltera {

// What the checks need besides the calculation. Each has a stated default.
struct CheckOptions {
    // Housing: bedrooms of each dwelling (table a-Anejo F).
    int bedrooms_per_dwelling = DEFAULT_BEDROOMS_PER_DWELLING;
    // Housing: dwellings of several sizes ("10x4+40x3+20x2"); when not
    // empty, it takes the place of the block's dwellings and
    // `bedrooms_per_dwelling` for the CTE demand.
    cte::DwellingMix dwelling_mix;
    // Hotel: the row of table c-Anejo F; none, the row of the hotel's stars
    // (default_hotel_category).
    std::optional<cte::HotelCategory> hotel_category;
    // Sports centre: users a day; none, persons per hour × hours of the peak
    // (default_sports_centre_persons_per_day).
    std::optional<double> persons_per_day;
};

// The default of each option for this calculation, as the checks take it.
cte::HotelCategory hotel_category_for(const HotelRecord& hotel, const CheckOptions& options);
double persons_per_day_for(const SportsCentreRecord& sports, const CheckOptions& options);

// The checks' inputs: the building's counts, the temperatures, the tank
// chosen and its power in kW (whichever unit the screen shows).
RegulationInputs regulation_inputs(const CalculationRecord& record, const CheckOptions& options);

// check_regulations(regulation_inputs(record, options)).
RegulationChecks check_regulations(const CalculationRecord& record, const CheckOptions& options);

// A figure as the checks window and the report write it: Spanish decimals
// (to the tenth for persons, kWh and percentages, whole litres, hundredths
// for hours, ratios and the SCOP) and its unit; "—" where it cannot be
// computed.
std::string check_value_text(const CheckFigure& figure);
// The same figure as a plain number, without its unit ("117,2"), for a
// table; empty where it cannot be computed.
std::string check_number_text(const CheckFigure& figure);

// The remark of a housing block whose peak coefficient grows with its size
// (method_range::housing_growing_coefficient_note); none for other blocks
// and buildings.
std::optional<std::string> growing_coefficient_note(const CalculationRecord& record);

}  // namespace zoltera
