/*
 * Lays out the core's current-rule checks for the page. The user's check inputs are clamped into
 * CheckOptions, and typed check input is read and either taken as a whole number or refused with a
 * Spanish sentence. page_checks() fills the title, summary and input fields in every case, and the
 * figures, verdicts, remark and sources only when a record is shown.
 */
#include "page_checks.h"

#include <algorithm>
#include <cmath>

#include "page_files.h"
#include "zoltera/numbers/strict_number.h"
#include "zoltera/rules/checks_display.h"

namespace zoltera::web {

std::vector<std::string> hotel_category_texts() {
    std::vector<std::string> texts;
    for (const cte::HotelCategory category : HOTEL_CATEGORY_ROWS)
        texts.push_back(hotel_category_text(category));
    return texts;
}

CheckOptions check_options(const PageCheckInputs& inputs) {
    CheckOptions options;
    if (inputs.bedrooms_per_dwelling)
        options.bedrooms_per_dwelling = std::clamp(*inputs.bedrooms_per_dwelling, 1, MOST_BEDROOMS);
    if (inputs.hotel_category) {
        const int row = std::clamp(*inputs.hotel_category, 0, static_cast<int>(HOTEL_CATEGORY_ROWS.size()) - 1);
        options.hotel_category = HOTEL_CATEGORY_ROWS[static_cast<std::size_t>(row)];
    }
    if (inputs.persons_per_day)
        options.persons_per_day = std::clamp(*inputs.persons_per_day, 0, MOST_PERSONS_PER_DAY);
    return options;
}

PageCheckEntry read_check_entry(Building building, std::string_view text) {
    // The label and range come from check_input() with no record and default options, so the
    // accepted range does not depend on the shown calculation.
    const CheckInput input = check_input(kind_of(building), nullptr, CheckOptions{});
    const StrictNumber number = read_strict_number(text);
    // The number must be whole and within range: with a range of 1 to 10, "3" gives 3, while "3.5"
    // and "11" are refused.
    if (number.ok() && number.value == std::floor(number.value) && number.value >= input.min &&
        number.value <= input.max) {
        return {static_cast<int>(number.value), {}};
    }
    const std::string range =
        "un número entero de " + std::to_string(input.min) + " a " + std::to_string(input.max);
    // An empty text gets the "escriba" sentence; any other refused text is quoted back with the
    // blanks and tabs around it removed.
    if (number.problem == NumberProblem::empty)
        return {std::nullopt, input.label + ": escriba " + range + "."};
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return {std::nullopt, input.label + ": «" + std::string(text.substr(first, last - first + 1)) +
                              "» no es " + range + "."};
}

PageChecks page_checks(Building building, const std::optional<CalculationRecord>& record,
                       const PageCheckInputs& inputs) {
    const CheckOptions options = check_options(inputs);
    const BuildingKind kind = kind_of(building);
    // A null pointer stands for no calculation, so the title, summary and input are built either
    // way.
    const CalculationRecord* checked = record ? &*record : nullptr;
    PageChecks out;
    out.title = checks_title(kind);
    out.summary = checks_summary(checked);
    const CheckInput input = check_input(kind, checked, options);
    out.input_label = input.label;
    out.input_value = input.value;
    out.input_min = input.min;
    out.input_max = input.max;
    out.input_default = input.default_text;
    // Without a record, has_result stays false and the lists stay empty.
    if (!record) return out;
    out.has_result = true;
    ShownChecks shown = shown_checks(*record, options);
    out.figures = std::move(shown.figures);
    out.verdicts = std::move(shown.verdicts);
    out.remark = std::move(shown.remark);
    out.sources = std::move(shown.sources);
    return out;
}

}  // namespace zoltera::web
