// Plays a script of bar moves and unit choices on a harness and checks, after
// each, the warnings it gave and what the bar and the result boxes show.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "zoltera/sizing/conventions.h"

namespace zoltera::test_support {

struct Move {
    int to;  // the user's new position (a click or a drag)
    std::vector<std::string> warnings;
    int bar_after;
    const char* volume_box;
    const char* power_box;
    std::optional<PowerUnit> choose = std::nullopt;  // a unit choice instead of a move
};

// Makes the move of a script line: a unit choice, or the user's move of
// the bar.
template <class Harness, class Line>
void make_move(Harness& h, const Line& m) {
    h.clear_records();
    if (m.choose) {
        h.choose_unit(*m.choose);
    } else {
        h.user_moves_bar(m.to);
    }
}

// What every move must leave: its warnings, the bar, the boxes, and the
// volume held at the bar's position.
template <class Harness, class Line>
void check_move(const Harness& h, const Line& m) {
    EXPECT_EQ(h.view.warnings, m.warnings);
    EXPECT_EQ(h.view.bar, m.bar_after);
    EXPECT_EQ(h.model.position(), m.bar_after);
    EXPECT_EQ(h.volume_box(), m.volume_box);
    EXPECT_EQ(h.power_box(), m.power_box);
    EXPECT_EQ(h.model.volume(), h.model.series()[h.model.position()]);
    EXPECT_FALSE(h.view.bar_left_range);
}

template <class Harness>
void play(Harness& h, const std::vector<Move>& moves) {
    for (const Move& m : moves) {
        make_move(h, m);
        SCOPED_TRACE("move to " + std::to_string(m.to));
        check_move(h, m);
    }
}

}  // namespace zoltera::test_support
