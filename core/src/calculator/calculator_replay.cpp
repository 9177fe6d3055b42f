// Opening a saved calculation on a calculator, and checking off any screen
// that a saved calculation gives a result at all.
#include <algorithm>
#include <array>
#include <deque>

#include "zoltera/files/calculation_replay.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/sizing/volume_series.h"

namespace zoltera {

// The saved texts and entries written into the controls, as the user's
// typing and choices would leave them: each count box's check runs.
void Calculator::enter_inputs(const SavedCalculation& saved) {
    for (const auto& [box, text] : saved.typed) show_text(box, text);
    for (const auto& [list, entry] : saved.chosen) {
        const ScreenList& l = this->list(list);
        if (std::find(l.items.begin(), l.items.end(), entry) == l.items.end()) continue;
        show_choice(list, entry);
        if (list == ComboBox::cboun) sizing_model().set_power_unit(shown_unit(), view());
    }
}

void Calculator::open(const SavedCalculation& saved, std::string_view file) {
    enter_inputs(saved);
    calculate();
    if (bar_enabled_ && bar_ != saved.position) {
        // Moved straight there, the model may refuse a tank the user reached
        // by another way (a drag past it that the model sent back).
        // Where no way leads there, the move straight there gives the
        // model's own verdict.
        if (const auto moves = moves_to(saved.position)) {
            for (const int position : *moves) show_position(position);
        } else {
            show_position(saved.position);
        }
    }
    const std::string unit(unit_text(saved.unit));
    if (choice(ComboBox::cboun) != unit) {
        show_choice(ComboBox::cboun, unit);
        sizing_model().set_power_unit(saved.unit, view());
    }
    if (text(TextBox::txtva) != saved_figure_text(saved.volume) ||
        text(TextBox::txtp) != saved_figure_text(saved.power) || choice(ComboBox::cboun) != unit) {
        warn(figures_differ_text(file, saved, text(TextBox::txtva), text(TextBox::txtp),
                                 choice(ComboBox::cboun)));
    }
}

// Where the bar lands after a move depends only on the place it moved from
// (the figures of the calculation stay), so the places it can reach form a
// small graph: the shortest way through it, found on copies that show
// nothing.
std::optional<std::vector<int>> Calculator::moves_to(int position) const {
    NoDisplay none;
    std::array<std::unique_ptr<Calculator>, VOLUME_POSITIONS> at;
    // For each place reached: the place it was reached from, and the move.
    std::array<std::pair<int, int>, VOLUME_POSITIONS> came_from{};
    at[static_cast<std::size_t>(bar_)] = clone(none);
    std::deque<int> to_visit{bar_};
    while (!to_visit.empty()) {
        const int from = to_visit.front();
        to_visit.pop_front();
        if (from == position) {
            std::vector<int> moves;
            for (int place = position; place != bar_;) {
                const auto [previous, move] = came_from[static_cast<std::size_t>(place)];
                moves.insert(moves.begin(), move);
                place = previous;
            }
            return moves;
        }
        for (int move = 0; move < VOLUME_POSITIONS; ++move) {
            if (move == from) continue;
            auto next = at[static_cast<std::size_t>(from)]->clone(none);
            next->move_bar(move);
            const int landed = next->bar();
            if (!next->model().has_result() || at[static_cast<std::size_t>(landed)]) continue;
            came_from[static_cast<std::size_t>(landed)] = {from, move};
            at[static_cast<std::size_t>(landed)] = std::move(next);
            to_visit.push_back(landed);
        }
    }
    return std::nullopt;
}

std::optional<std::string> calculation_refusal(const SavedCalculation& saved) {
    NoDisplay none;
    const auto calculator = Calculator::make(saved.kind, none);
    calculator->enter_inputs(saved);
    calculator->calculate();
    if (calculator->model().has_result()) return std::nullopt;
    std::string said;
    const auto say = [&said](std::string_view text) {
        if (!said.empty()) said += " ";
        said += text;
    };
    for (const std::string& warning : calculator->warnings()) say(warning);
    if (calculator->notice_shown()) {
        for (const std::string& line : calculator->notice()) say(line);
    }
    if (said.empty()) return "el cálculo no da ningún resultado";
    return said;
}

}  // namespace zoltera
