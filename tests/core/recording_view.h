// A test screen: implements the sizing view over plain fields, reproduces
// the nesting rules (a changed count box runs its validator, a moved bar
// runs step_volume, a combo write runs nothing of the model) and records
// every call in order. It also counts how deep those runs nest, and stops a
// model that nests without end before it overflows the stack.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "zoltera/sizing/conventions.h"
#include "zoltera/sizing/sizing_view.h"

namespace zoltera::test_support {

template <class ViewBase = SizingView>
class BasicRecordingView : public ViewBase {
public:
    std::map<TextBox, std::string> texts;
    std::map<ComboBox, std::string> choices{{ComboBox::cboun, "kW"}};
    int bar = 0;
    bool bar_enabled = false;
    std::vector<std::string> log;       // every call: "warn: ...", "txtva=750", ...
    std::vector<std::string> warnings;  // the warning texts alone
    bool bar_left_range = false;        // set if anything asked for a position outside 0..20

    // Runs the view started (validators, steps) that are under way now, one
    // inside the other; the most at once since the last clear_log.
    int nesting = 0;
    int deepest_nesting = 0;
    // Beyond this many the view runs nothing more and records a runaway.
    static constexpr int NESTING_CAP = 200;
    bool runaway = false;

    // Run by a change of a count box's text (N1).
    std::function<void(TextBox, const std::string&)> on_text_changed;
    // Run by a change of the bar's position (N2).
    std::function<void(int)> on_bar_changed;

    void warn(std::string_view message) override {
        log.push_back("warn: " + std::string(message));
        warnings.emplace_back(message);
    }

    void show_text(TextBox box, std::string_view text) override {
        log.push_back(std::string(control_name(box)) + "=" + std::string(text));
        set_text(box, std::string(text));
    }

    void show_choice(ComboBox combo, std::string_view text) override {
        log.push_back(std::string(control_name(combo)) + "=" + std::string(text));
        choices[combo] = std::string(text);
    }

    void show_position(int position) override {
        log.push_back("bar=" + std::to_string(position));
        move_bar(position);
    }

    void enable_bar(bool enabled) override {
        log.push_back(enabled ? "bar enabled" : "bar disabled");
        bar_enabled = enabled;
    }

    // What the user or the code does to a box: a different text in a count
    // box runs the box's validator at once.
    void set_text(TextBox box, const std::string& text) {
        if (texts[box] == text) return;
        texts[box] = text;
        const bool result_box = box == TextBox::txtva || box == TextBox::txtp;
        if (on_text_changed && !result_box) run_nested([&] { on_text_changed(box, text); });
    }

    // A change of the bar's value, by the user or by code.
    void move_bar(int position) {
        if (position < 0 || position > 20) bar_left_range = true;
        if (position < 0) position = 0;
        if (position > 20) position = 20;
        if (position == bar) return;
        bar = position;
        if (on_bar_changed) run_nested([&] { on_bar_changed(position); });
    }

    std::string text(TextBox box) const {
        auto it = texts.find(box);
        return it == texts.end() ? std::string() : it->second;
    }
    std::string choice(ComboBox combo) const {
        auto it = choices.find(combo);
        return it == choices.end() ? std::string() : it->second;
    }
    PowerUnit shown_unit() const {
        return choice(ComboBox::cboun) == "kcal/h" ? PowerUnit::kcal_per_h : PowerUnit::kW;
    }

    void clear_log() {
        log.clear();
        warnings.clear();
        deepest_nesting = 0;
    }

private:
    template <class Run>
    void run_nested(Run run) {
        if (nesting >= NESTING_CAP) {
            runaway = true;
            return;
        }
        ++nesting;
        if (nesting > deepest_nesting) deepest_nesting = nesting;
        run();
        --nesting;
    }
};

using RecordingView = BasicRecordingView<>;

}  // namespace zoltera::test_support
