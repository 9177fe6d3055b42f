// The three calculator screens as the fuzz sessions play them: the
// building's calculator (zoltera/calculator.h), shown on a display that
// notes what each operation wrote.
#pragma once

#include <string>
#include <vector>

#include "zoltera/calculator/building_calculators.h"

namespace zoltera::fuzz {

// Notes whether an operation wrote the power box, and counts the bar's
// moves, which a runaway of refused steps would multiply.
class FuzzDisplay final : public CalculatorDisplay {
public:
    bool wrote_power = false;
    int bar_moves = 0;

    void warn(std::string_view) override {}
    void show_text(TextBox box, std::string_view) override {
        if (box == TextBox::txtp) wrote_power = true;
    }
    void show_choice(ComboBox, std::string_view) override {}
    void show_position(int) override { ++bar_moves; }
    void enable_bar(bool) override {}
    void show_notice(std::span<const std::string_view>) override {}
    void hide_notice() override {}
    void move_focus(TextBox) override {}

    void start_operation() {
        wrote_power = false;
        bar_moves = 0;
    }
};

template <class BuildingCalculator>
struct Screen {
    FuzzDisplay display;
    BuildingCalculator calculator{display};

    int count_boxes() const { return static_cast<int>(calculator.count_boxes().size()); }
    TextBox box(int index) const {
        const auto boxes = calculator.count_boxes();
        return boxes[static_cast<std::size_t>(index) % boxes.size()];
    }
    // The lists the user can choose from, the unit list aside.
    std::vector<ComboBox> input_lists() const {
        std::vector<ComboBox> lists;
        for (const ScreenList& l : calculator.lists()) {
            if (l.id != ComboBox::cboun) lists.push_back(l.id);
        }
        return lists;
    }
    ComboBox list(int index) const {
        const auto lists = input_lists();
        return lists[static_cast<std::size_t>(index) % lists.size()];
    }
    // The count boxes, then the lists: what moving into an input reaches.
    InputControl input(int index) const {
        const int boxes = count_boxes();
        const int lists = static_cast<int>(input_lists().size());
        const int at = index % (boxes + lists);
        if (at < boxes) return box(at);
        return list(at - boxes);
    }
};

using HousingScreen = Screen<HousingCalculator>;
using HotelScreen = Screen<HotelCalculator>;
using SportsCentreScreen = Screen<SportsCentreCalculator>;

}  // namespace zoltera::fuzz
