// A sizing model wired to a recording view as a calculator screen wires it:
// a change of the bar runs step_volume with the unit that cboun shows, and
// a choice in cboun runs set_power_unit. The building's harness adds its
// count boxes and its inputs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "recording_view.h"
#include "zoltera/sizing/sizing_model.h"

namespace zoltera {

// A power no calculation can give, put into a model for a test.
struct SizingModelProbe {
    static void set_power(SizingModel& model, double power) { model.power_ = power; }
};

}  // namespace zoltera

namespace zoltera::test_support {

using Outcomes = std::vector<std::optional<StepOutcome>>;

template <class Model, class View = RecordingView>
struct SizingHarness {
    Model model;
    View view;
    // The outcome of every step run, in the order the steps began (an outer
    // step before the steps nested in it); none for a silent step.
    Outcomes outcomes;

    SizingHarness() {
        view.on_bar_changed = [this](int position) {
            const std::size_t slot = outcomes.size();
            outcomes.emplace_back();
            outcomes[slot] = model.bar_changed(position, view.shown_unit(), view);
        };
    }
    SizingHarness(const SizingHarness&) = delete;
    SizingHarness& operator=(const SizingHarness&) = delete;

    void user_moves_bar(int position) { view.move_bar(position); }

    // The bar as an earlier result left it.
    void place_bar(int position) {
        view.bar = position;
        model.bar_changed(position, view.shown_unit(), view);  // no result: no step
    }

    void choose_unit(PowerUnit unit) {
        view.choices[ComboBox::cboun] = std::string(unit_text(unit));
        model.set_power_unit(unit, view);
    }

    std::string volume_box() const { return view.text(TextBox::txtva); }
    std::string power_box() const { return view.text(TextBox::txtp); }

    void clear_records() {
        view.clear_log();
        outcomes.clear();
    }
};

}  // namespace zoltera::test_support
