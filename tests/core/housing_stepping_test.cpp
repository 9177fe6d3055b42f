#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "bar_script.h"
#include "expected_texts.h"
#include "housing_harness.h"

using namespace zoltera;
using zoltera::test_support::HousingHarness;
using zoltera::test_support::play;

// Its own names apart from the other test files' (one unity source).
namespace housing_stepping_test {
namespace {

using test_support::MAX_WARNING;
using test_support::MIN_WARNING;

// From the worked example (20 dwellings, bar at 3, 750 litres, 47 kW) the
// user moves the bar to each position. The maximum is 3000 litres (20 baths
// of 150 litres): a larger volume is refused and the bar steps back one
// place, where the nested step accepts the smaller volume. The minimum (95 %
// of 180 litres) refuses no volume of the series.
struct StepRow {
    int position;
    const char* litres;  // the volume at the position, as its box shows it
    StepOutcome outcome;
    int bar_after;
    double peak_power;  // of the volume accepted at bar_after, kcal/h
    double heat_up_power;
    const char* kw_box;    // what txtp shows after the move, in kW
    const char* kcal_box;  // and in kcal/h
};

void PrintTo(const StepRow& r, std::ostream* out) { *out << "position " << r.position; }

constexpr auto ACCEPTED = StepOutcome::accepted;
constexpr auto ABOVE = StepOutcome::above_maximum;

// clang-format off
const StepRow STEP_ROWS[] = {
    // #  litres   outcome   bar  peak_power  heat_up    kW     kcal/h
    {0,  "200",   ACCEPTED, 0,   47515.65,   3333.33,   "61",  "52267"},
    {1,  "300",   ACCEPTED, 1,   45571.20,   5000.00,   "58",  "50128"},
    {2,  "500",   ACCEPTED, 2,   41682.31,   8333.33,   "53",  "45851"},
    {3,  "750",   ACCEPTED, 3,   36821.20,   12500.00,  "47",  "40503"},
    {4,  "1000",  ACCEPTED, 4,   31960.09,   16666.67,  "41",  "35156"},
    {5,  "1500",  ACCEPTED, 5,   22237.87,   25000.00,  "32",  "27500"},
    {6,  "2000",  ACCEPTED, 6,   12515.65,   33333.33,  "43",  "36667"},
    {7,  "2500",  ACCEPTED, 7,   2793.42,    41666.67,  "53",  "45833"},
    {8,  "3000",  ACCEPTED, 8,   -6928.80,   50000.00,  "64",  "55000"},
    {9,  "4000",  ABOVE,    8,   -6928.80,   50000.00,  "64",  "55000"},
    {10, "5000",  ABOVE,    9,   -26373.24,  66666.67,  "85",  "73333"},
    {11, "6000",  ABOVE,    10,  -45817.69,  83333.33,  "107", "91667"},
    {12, "7000",  ABOVE,    11,  -65262.13,  100000.00, "128", "110000"},
    {13, "8000",  ABOVE,    12,  -84706.58,  116666.67, "149", "128333"},
    {14, "9000",  ABOVE,    13,  -104151.02, 133333.33, "171", "146667"},
    {15, "10000", ABOVE,    14,  -123595.46, 150000.00, "192", "165000"},
    {16, "11000", ABOVE,    15,  -143039.91, 166666.67, "213", "183333"},
    {17, "12000", ABOVE,    16,  -162484.35, 183333.33, "234", "201667"},
    {18, "13000", ABOVE,    17,  -181928.80, 200000.00, "256", "220000"},
    {19, "14000", ABOVE,    18,  -201373.24, 216666.67, "277", "238333"},
    {20, "15000", ABOVE,    19,  -220817.69, 233333.33, "298", "256667"},
};
// clang-format on

class HousingStepTable : public ::testing::TestWithParam<std::tuple<StepRow, PowerUnit>> {};

TEST_P(HousingStepTable, MoveFromTheWorkedExample) {
    const auto& [row, unit] = GetParam();
    HousingHarness h;
    h.calculate_for("20");
    ASSERT_EQ(h.model.position(), 3);
    h.choose_unit(unit);
    // The bar already stands at 3: step away first so that the move runs.
    if (row.position == 3) h.user_moves_bar(4);
    h.clear_records();
    h.user_moves_bar(row.position);

    const bool refused = row.outcome != ACCEPTED;
    ASSERT_FALSE(h.outcomes.empty());
    EXPECT_EQ(h.outcomes.front(), row.outcome) << "the step for the user's move begins first";
    EXPECT_EQ(h.view.log.front(), "txtva=" + std::string(row.litres)) << "the new volume first";
    EXPECT_EQ(h.view.warnings,
              refused ? std::vector<std::string>{MAX_WARNING} : std::vector<std::string>{});
    EXPECT_EQ(h.view.bar, row.bar_after);
    EXPECT_EQ(h.model.position(), row.bar_after);
    EXPECT_EQ(h.model.volume(), h.model.series()[row.bar_after]);
    EXPECT_EQ(h.volume_box(), refused ? STEP_ROWS[row.bar_after].litres : row.litres);
    EXPECT_EQ(h.power_box(), unit == PowerUnit::kW ? row.kw_box : row.kcal_box);
    EXPECT_EQ(h.model.current_unit(), unit);
    EXPECT_NEAR(h.model.peak_power(), row.peak_power, 5e-3);
    EXPECT_NEAR(h.model.heat_up_power(), row.heat_up_power, 5e-3);
    EXPECT_EQ(h.model.recommended_min, 180);
    EXPECT_EQ(h.model.recommended_max, 3000);
}

std::string step_case_name(const ::testing::TestParamInfo<std::tuple<StepRow, PowerUnit>>& info) {
    const StepRow& row = std::get<0>(info.param);
    const PowerUnit unit = std::get<1>(info.param);
    return "position_" + std::to_string(row.position) +
           (unit == PowerUnit::kW ? "_kW" : "_kcal_per_h");
}

INSTANTIATE_TEST_SUITE_P(Rows, HousingStepTable,
                         ::testing::Combine(::testing::ValuesIn(STEP_ROWS),
                                            ::testing::Values(PowerUnit::kW,
                                                              PowerUnit::kcal_per_h)),
                         step_case_name);

TEST(HousingStepping, HundredDwellingsRefusesBelowTheMinimum) {
    HousingHarness h;
    h.calculate_for("100");
    ASSERT_EQ(h.volume_box(), "1500");
    ASSERT_EQ(h.power_box(), "211");
    ASSERT_EQ(h.model.position(), 5);
    play(h, {{4, {}, 4, "1000", "218"},
             {3, {MIN_WARNING}, 4, "1000", "218"},
             {1, {MIN_WARNING}, 2, "500", "225"},
             {5, {}, 5, "1500", "211"}});
    EXPECT_NEAR(h.model.recommended_min, 900, 1e-9);
    EXPECT_EQ(h.model.recommended_max, 15000);
}

TEST(HousingStepping, TwentyDwellingsRefusesAboveTheMaximumAndFollowsTheUnit) {
    HousingHarness h;
    h.calculate_for("20");
    ASSERT_EQ(h.model.position(), 3);
    play(h, {{4, {}, 4, "1000", "41"},
             {8, {}, 8, "3000", "64"},
             {9, {MAX_WARNING}, 8, "3000", "64"},
             {12, {MAX_WARNING}, 11, "6000", "128"},
             {0, {}, 0, "200", "61"},
             {0, {}, 0, "200", "52267", PowerUnit::kcal_per_h},
             {1, {}, 1, "300", "50128"},
             {1, {}, 1, "300", "58", PowerUnit::kW}});
}

TEST(HousingStepping, RefusedVolumeIsShownWhileTheWarningIsUp) {
    HousingHarness h;
    h.calculate_for("100");
    h.user_moves_bar(4);
    h.view.clear_log();
    h.user_moves_bar(3);
    // The refused 750 is in the box when the warning comes; the power box is
    // written only by the nested step that accepts 1000.
    EXPECT_EQ(h.view.log,
              (std::vector<std::string>{"txtva=750", "warn: " + MIN_WARNING, "bar=4", "txtva=1000",
                                        "txtva=1000", "txtp=218", "txtva=1000"}));
}

TEST(HousingStepping, OneDwellingInsideCalculateStepsBackToZero) {
    HousingHarness h;
    h.calculate_for("1");
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MAX_WARNING});
    EXPECT_EQ(h.model.position(), 0);
    EXPECT_EQ(h.volume_box(), "200");
    EXPECT_EQ(h.power_box(), "4");
    EXPECT_NEAR(h.model.peak_hours, 1.42, 1e-12);
    EXPECT_NEAR(h.model.peak_power(), 2373.297, 1e-3);
}

// A volume at position 0 above the maximum (1 dwelling, 1 shower, no bath,
// after a result elsewhere): there is no place below, so after the warning
// the bar stays at 0 and 200 litres is taken with its power.
TEST(HousingStepping, RefusalAboveTheMaximumAtZeroKeepsTheBarAtZero) {
    HousingHarness h;
    h.calculate_for("20");
    ASSERT_EQ(h.model.position(), 3);
    h.inputs.baths_per_dwelling = 0;
    h.view.clear_log();
    h.calculate_for("1");
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MAX_WARNING});
    EXPECT_EQ(h.view.bar, 0);
    EXPECT_EQ(h.model.volume(), 200);
    EXPECT_EQ(h.volume_box(), "200");
    EXPECT_EQ(h.power_box(), "4");
    EXPECT_FALSE(h.view.bar_left_range);
}

TEST(HousingStepping, NoStepRunsWhenTheBarDoesNotMove) {
    HousingHarness h;
    h.calculate_for("20");
    h.view.clear_log();
    h.user_moves_bar(3);
    EXPECT_TRUE(h.view.log.empty());
}

}  // namespace
}  // namespace housing_stepping_test
