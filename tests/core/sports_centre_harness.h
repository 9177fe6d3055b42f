// A sports-centre model wired to a recording view as the sports-centre
// screen wires it.
#pragma once

#include <optional>
#include <vector>

#include "recording_sports_centre_view.h"
#include "zoltera/entry_number.h"
#include "zoltera/sports_centre_sizing.h"

namespace zoltera::test_support {

struct SportsCentreHarness {
    SportsCentreSizing model;
    RecordingSportsCentreView view;
    SportsCentreInputs inputs;
    std::string flow_entry = "12 ";  // Combo4 as the screen first shows it
    // The outcome of every step run, in the order the steps began (an outer
    // step before the steps nested in it).
    std::vector<std::optional<StepOutcome>> step_outcomes;

    SportsCentreHarness() {
        view.on_text_changed = [this](TextBox box, const std::string& text) {
            if (box == TextBox::txtnd || box == TextBox::txtmdh) {
                model.validate_count_text(box, text, view);
            }
        };
        view.on_bar_changed = [this](int position) {
            const std::size_t slot = step_outcomes.size();
            step_outcomes.emplace_back();
            model.position = static_cast<std::int16_t>(position);
            step_outcomes[slot] = model.step_volume(position, view.shown_unit(), view);
        };
    }

    void type(TextBox box, const std::string& text) { view.set_text(box, text); }

    SportsCentreOutcome press_calculate() {
        inputs.showers_text = view.text(TextBox::txtnd);
        inputs.persons_text = view.text(TextBox::txtmdh);
        inputs.shower_flow = read_entry_number(flow_entry).value();
        return model.calculate(inputs, view);
    }

    // Both counts pasted as a whole, past the keystroke check, then CALCULAR.
    SportsCentreOutcome calculate_for(const std::string& showers, const std::string& persons) {
        view.texts[TextBox::txtnd] = showers;
        view.texts[TextBox::txtmdh] = persons;
        return press_calculate();
    }

    void user_moves_bar(int position) { view.move_bar(position); }

    // The bar as an earlier result left it.
    void place_bar(int position) {
        view.bar = position;
        model.position = static_cast<std::int16_t>(position);
    }

    void clear_records() {
        view.clear_log();
        step_outcomes.clear();
    }

    void choose_unit(PowerUnit unit) {
        view.choices[ComboBox::cboun] = std::string(unit_text(unit));
        model.set_power_unit(unit, view);
    }

    std::string volume_box() const { return view.text(TextBox::txtva); }
    std::string power_box() const { return view.text(TextBox::txtp); }
};

}  // namespace zoltera::test_support
