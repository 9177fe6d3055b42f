// A housing model wired to a recording view as the housing screen wires it.
#pragma once

#include "recording_view.h"
#include "zoltera/housing_sizing.h"

namespace zoltera::test_support {

struct HousingHarness {
    HousingSizing model;
    RecordingView view;
    HousingInputs inputs;

    HousingHarness() {
        view.on_text_changed = [this](TextBox box, const std::string& text) {
            if (box == TextBox::txtnv) model.validate_count_text(text, view);
        };
        view.on_bar_changed = [this](int position) {
            model.position = static_cast<std::int16_t>(position);
            model.step_volume(position, view.shown_unit(), view);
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

    void user_moves_bar(int position) { view.move_bar(position); }

    void choose_unit(PowerUnit unit) {
        view.choices[ComboBox::cboun] = std::string(unit_text(unit));
        model.set_power_unit(unit, view);
    }

    std::string volume_box() const { return view.text(TextBox::txtva); }
    std::string power_box() const { return view.text(TextBox::txtp); }
};

}  // namespace zoltera::test_support
