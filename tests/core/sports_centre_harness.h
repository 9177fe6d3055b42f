// A sports-centre model wired to a recording view as the sports-centre
// screen wires it.
#pragma once

#include <string>

#include "recording_sports_centre_view.h"
#include "sizing_harness.h"
#include "zoltera/numbers/entry_number.h"
#include "zoltera/sizing/sports_centre_sizing.h"

namespace zoltera::test_support {

struct SportsCentreHarness : SizingHarness<SportsCentreSizing, RecordingSportsCentreView> {
    SportsCentreInputs inputs;
    std::string flow_entry = "12 ";  // Combo4 as the screen first shows it

    SportsCentreHarness() {
        view.on_text_changed = [this](TextBox box, const std::string& text) {
            if (box == TextBox::txtnd || box == TextBox::txtmdh) {
                model.validate_count_text(box, text, view);
            }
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
};

}  // namespace zoltera::test_support
