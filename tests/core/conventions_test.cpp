/*
 * Pins down the sizing conventions that the calculators share. It checks which entry of the
 * standard volume series a required volume falls to and how a figure is rounded and printed for
 * the display. It also checks how boiler power comes from its two terms, and when the model
 * converts the shown power between units. Most tests call the free functions directly with
 * hand-picked edge values. The last one drives a minimal SizingModel subclass through a recording
 * view, so only the base class's unit handling writes anything.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "recording_view.h"
#include "zoltera/sizing/conventions.h"
#include "zoltera/sizing/sizing_model.h"

using namespace zoltera;

namespace {

// A required volume equal to a bound maps to the lower index: 220 gives 0 and 220.0001 gives 1.
// Zero and negative volumes give 0. Anything past 14200, including NaN and infinity, stays at the
// last index, 20.
TEST(SelectNominalVolume, BoundsBelongToTheLowerIndex) {
    const struct {
        double required;
        int index;
    } cases[] = {{0, 0},
                 {-50, 0},
                 {220, 0},
                 {220.0001, 1},
                 {340, 1},
                 {550, 2},
                 {720.13, 3},
                 {800, 3},
                 {1100, 4},
                 {5200, 10},
                 {14200, 19},
                 {14200.5, 20},
                 {1e9, 20},
                 {std::numeric_limits<double>::quiet_NaN(), 20},
                 {std::numeric_limits<double>::infinity(), 20}};
    for (const auto& c : cases) EXPECT_EQ(select_nominal_volume(c.required), c.index) << c.required;
}

// Ties go to the even neighbour, so 46.5 shows as 46 and 47.5 as 48. Negative ties behave the same
// way, and -0.5 shows as "0", not "-0".
TEST(RoundForDisplay, HalfToEvenPlainDigits) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{0.5, "0"},
                 {1.5, "2"},
                 {-0.5, "0"},
                 {-1.5, "-2"},
                 {2.5, "2"},
                 {46.5, "46"},
                 {47.5, "48"},
                 {40503.323, "40503"},
                 {2147483647.0, "2147483647"},
                 {-2147483648.0, "-2147483648"},
                 // Beyond 32 bits every whole-number digit is still shown.
                 {4294967296.0, "4294967296"},
                 {1e20, "100000000000000000000"}};
    for (const auto& c : cases) EXPECT_EQ(round_for_display(c.value), c.shown) << c.value;
    EXPECT_FALSE(is_displayable(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(is_displayable(std::numeric_limits<double>::quiet_NaN()));
    // A value that is not displayable rounds to an empty text, never to a digit string.
    EXPECT_EQ(round_for_display(std::numeric_limits<double>::quiet_NaN()), "");
}

// All 21 series entries print the same through general_format and round_for_display, because each
// one is a whole number.
TEST(GeneralFormat, SeriesEntriesArePlainWholeNumbers) {
    const char* shown[] = {"200",  "300",   "500",   "750",   "1000",  "1500",  "2000",
                           "2500", "3000",  "4000",  "5000",  "6000",  "7000",  "8000",
                           "9000", "10000", "11000", "12000", "13000", "14000", "15000"};
    for (std::size_t index = 0; index < STANDARD_VOLUMES_LITRES.size(); ++index) {
        EXPECT_EQ(general_format(STANDARD_VOLUMES_LITRES[index]), shown[index]);
        EXPECT_EQ(round_for_display(STANDARD_VOLUMES_LITRES[index]), shown[index]);
    }
    // A fraction keeps its decimals under general_format, unlike round_for_display.
    EXPECT_EQ(general_format(750.5), "750.5");
}

TEST(BoilerPower, LargerTermTimesOnePointOne) {
    // The larger term times 1.1: 36821.2027 × 1.1 = 40503.32297, and the 12500 term is ignored.
    EXPECT_DOUBLE_EQ(boiler_power({36821.2027, 12500}), 40503.32297);
    // A negative term loses to the positive one: 5000 × 1.1 = 5500.
    EXPECT_DOUBLE_EQ(boiler_power({-875, 5000}), 5500);
    EXPECT_DOUBLE_EQ(boiler_power({100, 100}), 110);
}

// A model with no figures of its own: only the power the test gives it.
struct PlainModel : SizingModel {
    // Every override returns a neutral value, so set_power_unit's own logic is the only thing
    // under test.
    PowerTerms power_terms_for(double) const override { return {}; }
    StepOutcome verdict_for_move(double, double) const override { return StepOutcome::accepted; }
    std::optional<StepOutcome> step_with_result(int, PowerUnit, SizingView&) override {
        return std::nullopt;
    }
    void describe(CalculationRecord&) const override {}
};

TEST(SetPowerUnit, ConvertsOnlyOnAChangeOfUnit) {
    PlainModel model;
    test_support::RecordingView view;
    // Before any result every choice converts a power of 0.
    model.set_power_unit(PowerUnit::kW, view);
    EXPECT_EQ(view.text(TextBox::txtp), "0");
    EXPECT_EQ(model.current_unit(), PowerUnit::kW);

    // Gives the model a power to show. From here on, a change of unit writes that power in the new
    // unit.
    express_power(model, 40503.323, PowerUnit::kW);
    view.clear_log();
    model.set_power_unit(PowerUnit::kcal_per_h, view);
    EXPECT_EQ(view.log, (std::vector<std::string>{"txtp=40503"}));
    // Asking again for the unit already held must not write the power box a second time.
    model.set_power_unit(PowerUnit::kcal_per_h, view);
    EXPECT_EQ(view.log.size(), 1u) << "the unit already held writes nothing";
    // Going back to kW writes the same power again, now shown as 47.
    model.set_power_unit(PowerUnit::kW, view);
    EXPECT_EQ(view.text(TextBox::txtp), "47");
    EXPECT_EQ(model.current_unit(), PowerUnit::kW);
}

}  // namespace
