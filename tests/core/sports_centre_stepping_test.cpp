#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "bar_script.h"
#include "expected_texts.h"
#include "sports_centre_harness.h"

using namespace zoltera;
using zoltera::test_support::SportsCentreHarness;

// Its own names apart from the other test files' (one unity source).
namespace sports_centre_stepping_test {
namespace {

using test_support::MAX_WARNING;
using test_support::MIN_WARNING;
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

// The user moves the bar from the worked example to each position. A move
// up to 3600 litres or beyond is refused and the bar steps back one place,
// where the nested step, a move down, is judged against the minimum only
// and accepts. A move down under 360 litres is refused and the bar climbs
// one place at a time, each refused place warning once, to 500 litres.
struct StepRow {
    int position;
    const char* litres;  // the volume at the position, as its box shows it
    StepOutcome outcome;
    int bar_after;
    int refusals;       // warnings, each of the outcome's limit
    double peak_power;  // of the volume accepted at bar_after, kcal/h
    double heat_up_power;
    const char* kw_box;    // what txtp shows after the move, in kW
    const char* kcal_box;  // and in kcal/h
};

void PrintTo(const StepRow& r, std::ostream* out) { *out << "position " << r.position; }

// clang-format off
const StepRow STEP_ROWS[] = {
    // #  litres   outcome   bar refusals peak_power heat_up    kW     kcal/h
    {0,  "200",   BELOW,    2,  2,       121625.00, 12500.00,  "156", "133788"},
    {1,  "300",   BELOW,    2,  1,       121625.00, 12500.00,  "156", "133788"},
    {2,  "500",   ACCEPTED, 2,  0,       121625.00, 12500.00,  "156", "133788"},
    {3,  "750",   ACCEPTED, 3,  0,       119437.50, 18750.00,  "153", "131381"},
    {4,  "1000",  ACCEPTED, 4,  0,       117250.00, 25000.00,  "150", "128975"},
    {5,  "1500",  ACCEPTED, 5,  0,       112875.00, 37500.00,  "144", "124163"},
    {6,  "2000",  ACCEPTED, 6,  0,       108500.00, 50000.00,  "139", "119350"},
    {7,  "2500",  ACCEPTED, 7,  0,       104125.00, 62500.00,  "133", "114538"},
    {8,  "3000",  ACCEPTED, 8,  0,       99750.00,  75000.00,  "128", "109725"},
    {9,  "4000",  ABOVE,    8,  1,       99750.00,  75000.00,  "128", "109725"},
    {10, "5000",  ABOVE,    9,  1,       91000.00,  100000.00, "128", "110000"},
    {11, "6000",  ABOVE,    10, 1,       82250.00,  125000.00, "160", "137500"},
    {12, "7000",  ABOVE,    11, 1,       73500.00,  150000.00, "192", "165000"},
    {13, "8000",  ABOVE,    12, 1,       64750.00,  175000.00, "224", "192500"},
    {14, "9000",  ABOVE,    13, 1,       56000.00,  200000.00, "256", "220000"},
    {15, "10000", ABOVE,    14, 1,       47250.00,  225000.00, "288", "247500"},
    {16, "11000", ABOVE,    15, 1,       38500.00,  250000.00, "320", "275000"},
    {17, "12000", ABOVE,    16, 1,       29750.00,  275000.00, "352", "302500"},
    {18, "13000", ABOVE,    17, 1,       21000.00,  300000.00, "384", "330000"},
    {19, "14000", ABOVE,    18, 1,       12250.00,  325000.00, "416", "357500"},
    {20, "15000", ABOVE,    19, 1,       3500.00,   350000.00, "448", "385000"},
};
// clang-format on

class SportsCentreStepTable : public ::testing::TestWithParam<std::tuple<StepRow, PowerUnit>> {};

TEST_P(SportsCentreStepTable, MoveFromTheWorkedExample) {
    const auto& [row, unit] = GetParam();
    WorkedExample h;
    ASSERT_EQ(h.model.position(), 3);
    h.choose_unit(unit);
    // The bar already stands at 3: step away first so that the move runs.
    if (row.position == 3) h.user_moves_bar(4);
    h.clear_records();
    h.user_moves_bar(row.position);

    ASSERT_FALSE(h.outcomes.empty());
    EXPECT_EQ(h.outcomes.front(), row.outcome) << "the step for the user's move begins first";
    EXPECT_EQ(h.view.log.front(), "txtva=" + std::string(row.litres)) << "the new volume first";
    const std::string& warning = row.outcome == BELOW ? MIN_WARNING : MAX_WARNING;
    EXPECT_EQ(h.view.warnings,
              std::vector<std::string>(static_cast<std::size_t>(row.refusals), warning));
    EXPECT_EQ(h.view.bar, row.bar_after);
    EXPECT_EQ(h.model.position(), row.bar_after);
    EXPECT_EQ(h.model.volume(), h.model.series()[row.bar_after]);
    EXPECT_EQ(h.volume_box(), STEP_ROWS[row.bar_after].litres);
    EXPECT_EQ(h.power_box(), unit == PowerUnit::kW ? row.kw_box : row.kcal_box);
    EXPECT_EQ(h.model.current_unit(), unit);
    EXPECT_NEAR(h.model.peak_power(), row.peak_power, 5e-3);
    EXPECT_NEAR(h.model.heat_up_power(), row.heat_up_power, 5e-3);
}

std::string step_case_name(const ::testing::TestParamInfo<std::tuple<StepRow, PowerUnit>>& info) {
    const StepRow& row = std::get<0>(info.param);
    const PowerUnit unit = std::get<1>(info.param);
    return "position_" + std::to_string(row.position) +
           (unit == PowerUnit::kW ? "_kW" : "_kcal_per_h");
}

INSTANTIATE_TEST_SUITE_P(Rows, SportsCentreStepTable,
                         ::testing::Combine(::testing::ValuesIn(STEP_ROWS),
                                            ::testing::Values(PowerUnit::kW,
                                                              PowerUnit::kcal_per_h)),
                         step_case_name);

TEST(SportsCentreStepping, OnePlaceDownThenUnderTheMinimum) {
    WorkedExample h;
    play(h, {{2, {}, 2, "500", "156", {ACCEPTED}},
             {1, {MIN_WARNING}, 2, "500", "156", {BELOW, std::nullopt}},
             {3, {}, 3, "750", "153", {ACCEPTED}}});
    EXPECT_EQ(h.model.power(), 1.1 * 119437.5 / 860);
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
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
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
        {8,
         9,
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
    const double power = h.model.power();
    play(h, {{19, {MIN_WARNING, MIN_WARNING}, 20, "15000", "1179", {BELOW, BELOW}},
             {15,
              {MIN_WARNING, MIN_WARNING, MIN_WARNING, MIN_WARNING, MIN_WARNING, MIN_WARNING},
              20,
              "15000",
              "1179",
              {BELOW, BELOW, BELOW, BELOW, BELOW, BELOW}}});
    EXPECT_EQ(h.model.power(), power);
    EXPECT_EQ(h.view.log.back(), "txtva=15000");
}

TEST(SportsCentreStepping, NoPressBeyondTheEndsRunsAStep) {
    for (const char* count : {"3", "250"}) {
        SportsCentreHarness h;
        h.calculate_for(count, count);
        const int end = h.model.position();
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
    ASSERT_EQ(h.model.position(), 0);
    h.model.reset();
    h.clear_records();
    EXPECT_EQ(h.model.step_volume(0, PowerUnit::kW, h.view), std::nullopt);
    EXPECT_TRUE(h.view.log.empty());
    EXPECT_EQ(h.view.bar, 0);
    EXPECT_EQ(h.model.position(), 0);
    EXPECT_EQ(h.model.volume(), 0);
    EXPECT_FALSE(h.view.bar_left_range);
}

}  // namespace
}  // namespace sports_centre_stepping_test
