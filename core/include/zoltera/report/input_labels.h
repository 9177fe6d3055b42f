// The inputs of each calculator screen, one row per control: its object
// name (the TextBox or ComboBox), the name a screen reader announces, the
// description that goes with it, and the label and unit under which the
// calculation report lists what the calculation read from it.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/sizing/sizing_view.h"

namespace zoltera {

struct InputLabel {
    InputControl control;
    std::string_view accessible_name;
    std::string_view description;
    std::string_view report_label;  // empty: not in the report
    std::string_view unit;
};

// The building's own inputs, in the report's order.
std::span<const InputLabel> own_input_labels(BuildingKind kind);
// The temperatures and the unit, the same on the three screens.
std::span<const InputLabel> shared_input_labels();

}  // namespace zoltera
