#include <gtest/gtest.h>

#include <optional>

#include "bar_script.h"
#include "sports_centre_harness.h"

using namespace zoltera;
using zoltera::test_support::SportsCentreHarness;

namespace {

const std::string MIN_WARNING(MSG_MIN_VOLUME);
const std::string MAX_WARNING(MSG_MAX_VOLUME);
using test_support::Outcomes;
constexpr auto ACCEPTED = StepOutcome::accepted;
constexpr auto BELOW = StepOutcome::below_minimum;
constexpr auto ABOVE = StepOutcome::above_maximum;

struct Move {
    int to;  // the user's new position (an arrow, a click or a drag)
    std::vector<std::string> warnings;
    int bar_after;
    const char* volume_box;
    const char* power_box;
    Outcomes outcomes;  // of the user's step, then of the steps nested in it
    std::optional<PowerUnit> choose = std::nullopt;  // a unit choice instead of a move
};

void play(SportsCentreHarness& h, const std::vector<Move>& moves) {
    for (const Move& m : moves) {
        test_support::make_move(h, m);
        SCOPED_TRACE("move to " + std::to_string(m.to));
        test_support::check_move(h, m);
        EXPECT_EQ(h.outcomes, m.outcomes);
    }
}

// From the worked example (12 showers, 60 persons): position 3, 750 l,
// 153 kW, minimum 360 l, maximum 3600 l.
struct WorkedExample : SportsCentreHarness {
    WorkedExample() { calculate_for("12", "60"); }
};

TEST(SportsCentreStepping, OnePlaceDownThenUnderTheMinimum) {
    WorkedExample h;
    play(h, {{2, {}, 2, "500", "156", {ACCEPTED}},
             {1, {MIN_WARNING}, 2, "500", "156", {BELOW, std::nullopt}},
             {3, {}, 3, "750", "153", {ACCEPTED}}});
    EXPECT_EQ(h.model.power, 1.1 * 119437.5 / 860);
}

TEST(SportsCentreStepping, OnePlaceUpAtATimeToTheMaximum) {
    WorkedExample h;
    play(h, {{4, {}, 4, "1000", "150", {ACCEPTED}},
             {5, {}, 5, "1500", "144", {ACCEPTED}},
             {6, {}, 6, "2000", "139", {ACCEPTED}},
             {7, {}, 7, "2500", "133", {ACCEPTED}},
             {8, {}, 8, "3000", "128", {ACCEPTED}},
             {9, {MAX_WARNING}, 8, "3000", "128", {ABOVE, ACCEPTED}},
             // From 3000 l a drag to 0: two refusals below 360 l, then 500 l.
             {0, {MIN_WARNING, MIN_WARNING}, 2, "500", "156", {BELOW, BELOW, ACCEPTED}}});
}

TEST(SportsCentreStepping, DragsPastTheMaximumEndOnePlaceBelow) {
    WorkedExample h;
    play(h, {{12, {MAX_WARNING}, 11, "6000", "192", {ABOVE, ACCEPTED}},
             {12, {MAX_WARNING}, 11, "6000", "192", {ABOVE, ACCEPTED}},
             {13, {MAX_WARNING}, 12, "7000", "224", {ABOVE, ACCEPTED}},
             // A move down is judged against the minimum only.
             {10, {}, 10, "5000", "160", {ACCEPTED}}});
}

TEST(SportsCentreStepping, AcceptedStepShowsThePowerInTheUnitShown) {
    WorkedExample h;
    play(h, {{3, {}, 3, "750", "131381", {}, PowerUnit::kcal_per_h},
             {4, {}, 4, "1000", "128975", {ACCEPTED}},
             {9, {MAX_WARNING}, 8, "3000", "109725", {ABOVE, ACCEPTED}},
             {8, {}, 8, "3000", "128", {}, PowerUnit::kW}});
    EXPECT_EQ(h.model.current_unit, "kW");
}

// 20 showers and 20 persons at 10 l/min need 1000 l: the minimum 500 l and
// the maximum 1000 l are both series volumes. The minimum is acceptable, the
// maximum is not.
TEST(SportsCentreStepping, MinimumIsInclusiveMaximumExclusive) {
    SportsCentreHarness h;
    h.flow_entry = "10 ";
    h.calculate_for("20", "20");
    ASSERT_EQ(h.volume_box(), "1000");
    ASSERT_EQ(h.power_box(), "34");
    play(h, {{2, {}, 2, "500", "39", {ACCEPTED}},
             {1, {MIN_WARNING}, 2, "500", "39", {BELOW, std::nullopt}},
             {3, {}, 3, "750", "36", {ACCEPTED}},
             {4, {MAX_WARNING}, 3, "750", "36", {ABOVE, ACCEPTED}}});
}

TEST(SportsCentreStepping, RefusedVolumeIsShownWhileTheWarningIsUp) {
    const struct {
        int from, to;
        std::vector<std::string> log;
    } cases[] = {
        // Up: the refused 4000 stands in the box during the warning; the
        // power is written by the nested step that accepts 3000.
        {8, 9,
         {"txtva=4000", "txtva=4000", "warn: " + MAX_WARNING, "bar=8", "txtva=3000", "txtva=3000",
          "txtp=128", "txtva=3000"}},
        // Down: the nested step at the old place is silent; no power write.
        {2, 1, {"txtva=300", "warn: " + MIN_WARNING, "bar=2", "txtva=500", "txtva=500"}},
    };
    for (const auto& c : cases) {
        WorkedExample h;
        h.user_moves_bar(c.from);
        h.clear_records();
        h.user_moves_bar(c.to);
        EXPECT_EQ(h.view.log, c.log) << c.to;
    }
}

// 480 showers and persons at 12 l/min need 28800 l: 15000 l at position 20,
// minimum 14400 l, maximum 28800 l.
TEST(SportsCentreStepping, RefusedMoveDownReturnsToTheLargest) {
    SportsCentreHarness h;
    h.place_bar(3);
    h.calculate_for("480", "480");
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MAX_WARNING});
    EXPECT_EQ(h.outcomes, (Outcomes{ABOVE}));
    ASSERT_EQ(h.volume_box(), "15000");
    ASSERT_EQ(h.power_box(), "1121");
    play(h, {{19, {MIN_WARNING, MAX_WARNING}, 20, "15000", "1121", {BELOW, ABOVE}}});
}

// Twice the largest tank exceeded (401 and 401 at 15 l/min, minimum
// 15037.5 l): the refused move down returns to 20 with both minimum
// warnings, and the bar stays there with 15000 l and its power unchanged.
TEST(SportsCentreStepping, RequiredAboveTwiceTheLargestRefusedMoveDownStaysAt20) {
    SportsCentreHarness h;
    h.flow_entry = "15 ";
    h.calculate_for("401", "401");
    ASSERT_EQ(h.power_box(), "1179");
    const double power = h.model.power;
    play(h, {{19, {MIN_WARNING, MIN_WARNING}, 20, "15000", "1179", {BELOW, BELOW}},
             {15, {MIN_WARNING, MIN_WARNING, MIN_WARNING, MIN_WARNING, MIN_WARNING, MIN_WARNING},
              20, "15000", "1179", {BELOW, BELOW, BELOW, BELOW, BELOW, BELOW}}});
    EXPECT_EQ(h.model.power, power);
    EXPECT_EQ(h.view.log.back(), "txtva=15000");
}

TEST(SportsCentreStepping, NoPressBeyondTheEndsRunsAStep) {
    for (const char* count : {"3", "250"}) {
        SportsCentreHarness h;
        h.calculate_for(count, count);
        const int end = h.model.position;
        ASSERT_TRUE(end == 0 || end == LAST_POSITION) << count;
        h.clear_records();
        h.user_moves_bar(end);
        EXPECT_TRUE(h.view.log.empty()) << count;
        EXPECT_TRUE(h.outcomes.empty()) << count;
    }
}

// After a reset the model holds no volume; a step run on it anyway (the
// screen keeps the bar disabled then) does nothing and keeps the bar in
// range.
TEST(SportsCentreStepping, StepOnAResetModelDoesNothing) {
    SportsCentreHarness h;
    h.calculate_for("1", "1");  // maximum 60 l: even 200 l is above it
    ASSERT_EQ(h.model.position, 0);
    h.model.reset();
    h.clear_records();
    EXPECT_EQ(h.model.step_volume(0, PowerUnit::kW, h.view), std::nullopt);
    EXPECT_TRUE(h.view.log.empty());
    EXPECT_EQ(h.view.bar, 0);
    EXPECT_EQ(h.model.position, 0);
    EXPECT_EQ(h.model.volume, 0);
    EXPECT_FALSE(h.view.bar_left_range);
}

}  // namespace
