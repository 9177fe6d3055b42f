// The power held and its unit always agree: a calculation that stops at its
// count check still puts the power into kW with the unit, and a unit choice
// never writes a figure that cannot be shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"

using namespace zoltera;
using namespace zoltera::test_support;

namespace {

// Enough cycles to pass the 104th, where a power multiplied by 860 on every
// cycle would have left the range of a real.
constexpr int CYCLES = 110;

// After a result shown in kW, cycles of a calculation refused at its count
// check followed by a choice of kcal/h: every cycle shows the same power.
template <class Harness, class Refuse>
void expect_the_same_power_every_cycle(Harness& h, Refuse refused_calculation, double kw,
                                       const char* kcal_box) {
    for (int cycle = 1; cycle <= CYCLES; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        refused_calculation();
        EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
        EXPECT_NEAR(h.model.power(), kw, 5e-4);
        h.choose_unit(PowerUnit::kcal_per_h);
        ASSERT_EQ(h.power_box(), kcal_box);
        ASSERT_TRUE(std::isfinite(h.model.power()));
    }
}

TEST(PowerAndUnitAgree, HousingRefusedCountThenKcal) {
    HousingHarness h;
    h.calculate_for("20");
    ASSERT_EQ(h.power_box(), "47");
    expect_the_same_power_every_cycle(
        h, [&] { h.calculate_for(""); }, 47.0969, "40503");
}

TEST(PowerAndUnitAgree, HotelRefusedCountsThenKcal) {
    HotelHarness h;
    h.inputs.stars = StarRating::four;
    h.calculate_for({"40", "10", "", ""});
    ASSERT_EQ(h.power_box(), "132");
    expect_the_same_power_every_cycle(
        h,
        [&] {
            h.calculate_for({"", "", "", ""});
        },
        131.743, "113299");
}

TEST(PowerAndUnitAgree, SportsCentreRefusedCountsThenKcal) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    ASSERT_EQ(h.power_box(), "153");
    expect_the_same_power_every_cycle(
        h, [&] { h.calculate_for("12", ""); }, 152.769, "131381");
}

TEST(PowerAndUnitAgree, SportsCentreOccupancyNoticeThenKcal) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    expect_the_same_power_every_cycle(
        h, [&] { h.calculate_for("10", "61"); }, 152.769, "131381");
}

// The refused calculation writes what it wrote before, in the same order,
// and then the power in the unit it turned to: the power box never shows a
// kcal/h figure beside "kW".
TEST(PowerAndUnitAgree, RefusedCalculationShowsThePowerInTheUnitItTurnedTo) {
    HousingHarness h;
    h.calculate_for("20");
    h.choose_unit(PowerUnit::kcal_per_h);
    h.clear_records();
    h.calculate_for("");
    EXPECT_EQ(h.view.log,
              (std::vector<std::string>{"cboun=kW", "warn: " + DWELLINGS_WARNING, "txtnv=",
                                        "txtp=47"}));
    EXPECT_EQ(h.power_box(), "47");
}

// A power whose figure in kcal/h is beyond the range of a real: the choice
// warns as every figure too large to compute does, and the result goes.
TEST(PowerAndUnitAgree, UnitChoiceNeverWritesAFigureThatCannotBeShown) {
    HousingHarness h;
    h.calculate_for("20");
    SizingModelProbe::set_power(h.model, 1e306);  // kW; 8.6e308 kcal/h is beyond the largest real
    h.clear_records();
    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_EQ(h.view.log, (std::vector<std::string>{"warn: " + OUT_OF_RANGE_WARNING,
                                                    "txtva=", "txtp=", "bar disabled"}));
    EXPECT_EQ(h.model.power(), 0);
    EXPECT_EQ(h.model.volume(), 0);
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kcal_per_h);
    EXPECT_FALSE(h.model.has_result());

    // Nothing left to step on; a new calculation gives the result again.
    h.clear_records();
    h.user_moves_bar(5);
    EXPECT_TRUE(h.view.log.empty());
    h.press_calculate();
    EXPECT_EQ(h.volume_box(), "750");
    EXPECT_EQ(h.power_box(), "47");
    EXPECT_TRUE(h.model.has_result());
}

}  // namespace
