// The "Comprobaciones" of the page: the current rules' checks of the
// calculation a calculator shows (zoltera/record_checks.h), with the
// inputs the desktop's checks window asks for, as plain texts to show.
// Every figure comes from the core; this only lays them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page_screens.h"
#include "zoltera/sizing/calculation_record.h"
#include "zoltera/rules/checks_display.h"
#include "zoltera/rules/record_checks.h"

namespace zoltera::web {

// What the user gave for the checks; none for the default.
struct PageCheckInputs {
    std::optional<int> bedrooms_per_dwelling;
    std::optional<int> hotel_category;  // a row of hotel_category_texts()
    std::optional<int> persons_per_day;
};

// The options the checks take from the inputs, each held in its range.
CheckOptions check_options(const PageCheckInputs& inputs);

// What the user typed into a building's check input (bedrooms, users a
// day), taken as the desktop's checks window takes it: a whole number
// within the input's range (check_input), written as a plain number. The
// value, or the Spanish sentence that says why the text is refused.
struct PageCheckEntry {
    std::optional<int> value;
    std::string refusal;  // empty when taken
};
PageCheckEntry read_check_entry(Building building, std::string_view text);

// Table c-Anejo F's hotel rows as the list shows them, with their litres.
std::vector<std::string> hotel_category_texts();

struct PageChecks {
    std::string title;    // "Comprobaciones con la normativa actual · Hotel"
    std::string summary;  // the calculation checked, or "Sin cálculo."
    bool has_result = false;
    // The check's own input: its label, what it holds now (a number, or a
    // row of hotel_category_texts()) and what it takes by default.
    std::string input_label;
    int input_value = 0;
    int input_min = 0, input_max = 0;
    std::string input_default;
    std::vector<ShownCheck> figures;   // the value with its unit in `text`
    std::vector<ShownCheck> verdicts;
    std::string remark;  // the method's own remark, or empty
    std::vector<std::string> sources;
};

// The checks of `record` (none: nothing shown) of a `building`.
PageChecks page_checks(Building building, const std::optional<CalculationRecord>& record,
                       const PageCheckInputs& inputs);

}  // namespace zoltera::web
