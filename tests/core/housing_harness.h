// A housing model wired to a recording view as the housing screen wires it.
#pragma once

#include "sizing_harness.h"
#include "zoltera/sizing/housing_sizing.h"

namespace zoltera::test_support {

struct HousingHarness : SizingHarness<HousingSizing> {
    HousingInputs inputs;

    HousingHarness() {
        view.on_text_changed = [this](TextBox box, const std::string& text) {
            if (box == TextBox::txtnv) model.validate_count_text(text, view);
        };
    }

    void type_count(const std::string& text) { view.set_text(TextBox::txtnv, text); }

    void press_calculate() {
        inputs.count_text = view.text(TextBox::txtnv);
        model.calculate(inputs, view);
    }

    void calculate_for(const std::string& count) {
        type_count(count);
        press_calculate();
    }
};

}  // namespace zoltera::test_support
