/*
 * Tests moving the volume bar after a calculation. Each move runs a step that either accepts the
 * volume at the new position and shows its power, or refuses it as below the minimum. A refusal
 * warns and sets the bar one position higher, which runs a nested step, so refusals climb until a
 * position is accepted or the last position is reached. The step table is crossed with both power
 * units, and play replays scripted sequences of moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "bar_script.h"
#include "expected_texts.h"
#include "hotel_harness.h"

using namespace zoltera;
using zoltera::test_support::HotelHarness;
using zoltera::test_support::play;

namespace {

using test_support::MIN_WARNING;
// Marks the power columns of refused rows, which the test reads only for accepted rows.
constexpr double REFUSED = std::numeric_limits<double>::quiet_NaN();

// The worked example: 40 double and 10 single rooms with bath, four stars,
// defaults otherwise; bar at 6 (2000 litres), unit kW.
void calculate_worked_example(HotelHarness& h) {
    h.inputs.stars = StarRating::four;
    h.calculate_for({"40", "10", "", ""});
    ASSERT_EQ(h.model.position(), 6);
    ASSERT_EQ(h.power_box(), "132");
}

// One row per bar position. kw_box and kcal_box are the power the box shows after the move, in
// each unit.
struct StepRow {
    int position;
    const char* litres;  // the volume at the position, as its box shows it
    StepOutcome outcome;
    double peak_power;  // of the accepted volume, or REFUSED
    double heat_up_power;
    const char* kw_box;    // what txtp shows after the move, in kW
    const char* kcal_box;  // and in kcal/h
};

// Failing cases are printed as their position rather than as raw bytes.
void PrintTo(const StepRow& r, std::ostream* out) { *out << "position " << r.position; }

const auto ACCEPTED = StepOutcome::accepted;
const auto BELOW = StepOutcome::below_minimum;

// A refused position climbs to 4 (1000 litres), whose power stays shown.
// clang-format off
const StepRow STEP_ROWS[] = {
    // #  litres   outcome   peak_power  heat_up    kW     kcal/h
    {0,  "200",   BELOW,    REFUSED,    REFUSED,   "154", "132549"},
    {1,  "300",   BELOW,    REFUSED,    REFUSED,   "154", "132549"},
    {2,  "500",   BELOW,    REFUSED,    REFUSED,   "154", "132549"},
    {3,  "750",   BELOW,    REFUSED,    REFUSED,   "154", "132549"},
    {4,  "1000",  ACCEPTED, 120499.03,  16666.67,  "154", "132549"},
    {5,  "1500",  ACCEPTED, 111749.03,  25000.00,  "143", "122924"},
    {6,  "2000",  ACCEPTED, 102999.03,  33333.33,  "132", "113299"},
    {7,  "2500",  ACCEPTED, 94249.03,   41666.67,  "121", "103674"},
    {8,  "3000",  ACCEPTED, 85499.03,   50000.00,  "109", "94049"},
    {9,  "4000",  ACCEPTED, 67999.03,   66666.67,  "87",  "74799"},
    {10, "5000",  ACCEPTED, 50499.03,   83333.33,  "107", "91667"},
    {11, "6000",  ACCEPTED, 32999.03,   100000.00, "128", "110000"},
    {12, "7000",  ACCEPTED, 15499.03,   116666.67, "149", "128333"},
    {13, "8000",  ACCEPTED, -2000.97,   133333.33, "171", "146667"},
    {14, "9000",  ACCEPTED, -19500.97,  150000.00, "192", "165000"},
    {15, "10000", ACCEPTED, -37000.97,  166666.67, "213", "183333"},
    {16, "11000", ACCEPTED, -54500.97,  183333.33, "234", "201667"},
    {17, "12000", ACCEPTED, -72000.97,  200000.00, "256", "220000"},
    {18, "13000", ACCEPTED, -89500.97,  216666.67, "277", "238333"},
    {19, "14000", ACCEPTED, -107000.97, 233333.33, "298", "256667"},
    {20, "15000", ACCEPTED, -124500.97, 250000.00, "320", "275000"},
};
// clang-format on

class HotelStepTable : public ::testing::TestWithParam<std::tuple<StepRow, PowerUnit>> {};

// Starts every row from the worked example, with the bar at 6 and the chosen unit, then moves the
// bar to the row's position.
TEST_P(HotelStepTable, MoveFromTheWorkedExample) {
    const auto& [row, unit] = GetParam();
    HotelHarness h;
    calculate_worked_example(h);
    h.choose_unit(unit);
    // The bar already stands at 6: step away first so that the move runs.
    if (row.position == 6) h.user_moves_bar(7);
    // Only the records of the move under test are kept.
    h.clear_records();
    h.user_moves_bar(row.position);

    const bool refused = row.outcome == BELOW;
    const int bar_after = refused ? 4 : row.position;
    ASSERT_FALSE(h.outcomes.empty());
    // Outcomes are recorded in the order the steps begin, so the user's step is first even though
    // the nested steps finish before it.
    EXPECT_EQ(h.outcomes.front(), row.outcome) << "the step for the user's move begins first";
    EXPECT_EQ(h.view.log.front(), "txtva=" + std::string(row.litres)) << "the new volume first";
    // Counts one warning per refused position. From 0, positions 0 to 3 refuse, giving 4 warnings;
    // from 3 there is one.
    const std::size_t refusals = refused ? 4 - row.position : 0;  // one per refused position
    EXPECT_EQ(h.view.warnings, std::vector<std::string>(refusals, MIN_WARNING));
    EXPECT_EQ(h.view.bar, bar_after);
    EXPECT_EQ(h.model.position(), bar_after);
    EXPECT_EQ(h.model.volume(), h.model.series()[bar_after]);
    EXPECT_EQ(h.volume_box(), refused ? "1000" : row.litres);
    EXPECT_EQ(h.power_box(), unit == PowerUnit::kW ? row.kw_box : row.kcal_box);
    EXPECT_EQ(h.model.current_unit(), unit);
    if (!refused) {
        EXPECT_NEAR(h.model.peak_power(), row.peak_power, 5e-3);
        EXPECT_NEAR(h.model.heat_up_power(), row.heat_up_power, 5e-3);
    }
    // The minima come from the calculation and do not change with the move. 750 litres lies below
    // 831.97 and 1000 lies above it, which matches the table's split between positions 3 and 4.
    EXPECT_NEAR(h.model.min_by_half_volume, 831.97, 5e-3);
    EXPECT_NEAR(h.model.min_by_demand, 1226.06, 5e-3);
    EXPECT_EQ(h.model.recommended_min, h.model.min_by_half_volume);
}

// Builds names such as position_6_kW and position_0_kcal_per_h, which are unique across the 21 × 2
// cases.
std::string step_case_name(const ::testing::TestParamInfo<std::tuple<StepRow, PowerUnit>>& info) {
    const StepRow& row = std::get<0>(info.param);
    const PowerUnit unit = std::get<1>(info.param);
    return "position_" + std::to_string(row.position) +
           (unit == PowerUnit::kW ? "_kW" : "_kcal_per_h");
}

INSTANTIATE_TEST_SUITE_P(Rows, HotelStepTable,
                         ::testing::Combine(::testing::ValuesIn(STEP_ROWS),
                                            ::testing::Values(PowerUnit::kW,
                                                              PowerUnit::kcal_per_h)),
                         step_case_name);

// Each row is a move, the warnings it should raise, then the bar, volume box and power box
// expected afterwards.
TEST(HotelStepping, OnePositionLeftAtATime) {
    HotelHarness h;
    calculate_worked_example(h);
    play(h, {{5, {}, 5, "1500", "143"},
             {4, {}, 4, "1000", "154"},
             {3, {MIN_WARNING}, 4, "1000", "154"}});
}

// The log shows each refusal nesting the next: every refusal writes bar=N+1 before the inner step
// shows its volume.
TEST(HotelStepping, DragToZeroRefusesFourTimesOneInsideTheOther) {
    HotelHarness h;
    calculate_worked_example(h);
    h.clear_records();
    h.user_moves_bar(0);
    const std::string warn = "warn: " + MIN_WARNING;
    EXPECT_EQ(h.view.log,
              (std::vector<std::string>{"txtva=200", warn, "bar=1", "txtva=300", warn, "bar=2",
                                        "txtva=500", warn, "bar=3", "txtva=750", warn, "bar=4",
                                        "txtva=1000", "txtva=1000", "txtp=154",
                                        // each refused step, as it returns, shows the bar's volume
                                        "txtva=1000", "txtva=1000", "txtva=1000", "txtva=1000"}));
    // Four refusals at positions 0 to 3, then the acceptance at 4.
    EXPECT_EQ(h.outcomes, (test_support::Outcomes{BELOW, BELOW, BELOW, BELOW, ACCEPTED}));
    EXPECT_EQ(h.view.bar, 4);
    EXPECT_EQ(h.model.volume(), 1000);
}

// In the table, the peak power falls as the volume grows while the heat-up power rises. The kcal/h
// figure is 1.1 × the larger of the two: 1.1 × 67999.03 at 4000 litres, but 1.1 × 83333.33 at
// 5000. That is why the shown power dips to 87 kW and then climbs.
TEST(HotelStepping, RightToTheEndNeverWarnsAndThePowerTurnsAtFourThousand) {
    HotelHarness h;
    calculate_worked_example(h);
    h.clear_records();
    std::vector<std::string> shown;
    for (int p = 7; p <= LAST_POSITION; ++p) {
        h.user_moves_bar(p);
        shown.push_back(h.power_box());
    }
    EXPECT_TRUE(h.view.warnings.empty());
    EXPECT_EQ(shown, (std::vector<std::string>{"121", "109", "87", "107", "128", "149", "171",
                                               "192", "213", "234", "256", "277", "298", "320"}));
    EXPECT_EQ(h.volume_box(), "15000");
}

TEST(HotelStepping, StepsKeepTheUnitShown) {
    HotelHarness h;
    calculate_worked_example(h);
    // The trailing unit in a row is chosen as part of that row. A later step keeps kcal/h until kW
    // is chosen again.
    play(h, {{6, {}, 6, "2000", "113299", PowerUnit::kcal_per_h},
             {7, {}, 7, "2500", "103674"},
             {7, {}, 7, "2500", "121", PowerUnit::kW}});
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
}

TEST(HotelStepping, NoStepRunsWhenTheBarDoesNotMove) {
    HotelHarness h;
    calculate_worked_example(h);
    h.clear_records();
    h.user_moves_bar(6);
    EXPECT_TRUE(h.view.log.empty());
}

// Above about 33241 litres required, even 15000 litres is below the
// minimum. With no larger volume, the step at 20 warns once, keeps the bar
// at 20 and takes 15000 litres with its power.
TEST(HotelStepping, RefusalAtTheLastPositionKeepsFifteenThousand) {
    // Five stars by default. This count requires more than 15000 litres, so the calculation itself
    // ends with a refusal at position 20.
    HotelHarness h;
    h.calculate_for({"907", "", "", ""});  // five stars: 33249.31 litres required
    ASSERT_NEAR(h.model.required_volume, 33249.31, 5e-3);
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MIN_WARNING});
    EXPECT_EQ(h.outcomes, test_support::Outcomes{BELOW});
    EXPECT_EQ(h.view.bar, 20);
    EXPECT_EQ(h.model.volume(), 15000);
    EXPECT_EQ(h.volume_box(), "15000");
    EXPECT_EQ(h.power_box(), "3475");
    EXPECT_TRUE(h.view.bar_enabled);
    EXPECT_FALSE(h.view.bar_left_range);

    // Refusals from below climb back to 20, one warning per position.
    play(h, {{19, {MIN_WARNING, MIN_WARNING}, 20, "15000", "3475"},
             {0, std::vector<std::string>(21, MIN_WARNING), 20, "15000", "3475"},
             {20, {}, 20, "15000", "2988234", PowerUnit::kcal_per_h},
             {18, std::vector<std::string>(3, MIN_WARNING), 20, "15000", "2988234"}});

    // The bar already at 20: calculate runs no step, so no warning.
    h.clear_records();
    // The bar already stands at 20, so calculate runs no step and raises no warning.
    h.press_calculate();
    EXPECT_TRUE(h.view.warnings.empty());
    EXPECT_EQ(h.power_box(), "3475");
}

// 880 rooms need 32297.85 litres: 15000 is still above the minimum.
TEST(HotelStepping, LastPositionAcceptedBelowTheLimit) {
    // Moving to 14000 litres refuses once and climbs back to 20, where 15000 is accepted.
    HotelHarness h;
    h.calculate_for({"880", "", "", ""});
    EXPECT_TRUE(h.view.warnings.empty());
    EXPECT_EQ(h.outcomes, test_support::Outcomes{ACCEPTED});
    play(h, {{19, {MIN_WARNING}, 20, "15000", "3367"}});
}

}  // namespace
