#include <gtest/gtest.h>

#include "bar_script.h"
#include "housing_harness.h"

using namespace zoltera;
using zoltera::test_support::HousingHarness;
using zoltera::test_support::play;

namespace {

const std::string MIN_WARNING(MSG_MIN_VOLUME);
const std::string MAX_WARNING(MSG_MAX_VOLUME);

TEST(HousingStepping, HundredDwellingsRefusesBelowTheMinimum) {
    HousingHarness h;
    h.calculate_for("100");
    ASSERT_EQ(h.volume_box(), "1500");
    ASSERT_EQ(h.power_box(), "211");
    ASSERT_EQ(h.model.position, 5);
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
    ASSERT_EQ(h.model.position, 3);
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
    EXPECT_EQ(h.model.position, 0);
    EXPECT_EQ(h.volume_box(), "200");
    EXPECT_EQ(h.power_box(), "4");
    EXPECT_NEAR(h.model.peak_hours, 1.42, 1e-12);
    EXPECT_NEAR(h.model.peak_power, 2373.297, 1e-3);
}

// A volume at position 0 above the maximum (1 dwelling, 1 shower, no bath,
// after a result elsewhere): there is no place below, so after the warning
// the bar stays at 0 and 200 litres is taken with its power.
TEST(HousingStepping, RefusalAboveTheMaximumAtZeroKeepsTheBarAtZero) {
    HousingHarness h;
    h.calculate_for("20");
    ASSERT_EQ(h.model.position, 3);
    h.inputs.baths_per_dwelling = 0;
    h.view.clear_log();
    h.calculate_for("1");
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MAX_WARNING});
    EXPECT_EQ(h.view.bar, 0);
    EXPECT_EQ(h.model.volume, 200);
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
