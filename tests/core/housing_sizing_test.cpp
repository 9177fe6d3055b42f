#include <gtest/gtest.h>

#include <algorithm>

#include "expected_texts.h"
#include "housing_harness.h"

using namespace zoltera;
using zoltera::test_support::HousingHarness;

// Its own names apart from the other test files' (one unity source).
namespace housing_sizing_test {
namespace {

const std::string& COUNT_WARNING = test_support::DWELLINGS_WARNING;
const std::string& APPLIANCE_WARNING = test_support::APPLIANCES_WARNING;
using test_support::MAX_WARNING;

TEST(HousingCalculate, WorkedExampleTwentyDwellings) {
    HousingHarness h;
    h.calculate_for("20");

    EXPECT_DOUBLE_EQ(h.model.appliance_count, 40);
    EXPECT_NEAR(h.model.peak_coefficient, 0.367175258, 1e-9);
    EXPECT_NEAR(h.model.volume_coefficient, 0.156549777, 1e-9);
    EXPECT_EQ(h.model.occupancy_factor, 1.0);
    EXPECT_NEAR(h.model.peak_flow, 1468.70103, 1e-5);
    EXPECT_NEAR(h.model.required_volume, 720.128976, 1e-6);
    EXPECT_EQ(h.model.volume(), 750);
    EXPECT_EQ(h.model.position(), 3);
    EXPECT_NEAR(h.model.peak_hours, 1.8, 1e-12);
    EXPECT_NEAR(h.model.peak_power(), 36821.2027, 1e-4);
    EXPECT_NEAR(h.model.heat_up_power(), 12500, 1e-9);
    EXPECT_NEAR(h.model.power(), 47.0968872, 1e-7);
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);

    // The nested step (bar 0 -> 3) shows the volume and its power first;
    // calculate then writes both again and enables the bar.
    EXPECT_EQ(h.view.log,
              (std::vector<std::string>{"cboun=kW", "txtnv=20", "bar=3", "txtva=750", "txtva=750",
                                        "txtp=47", "txtva=750", "txtp=47", "bar enabled"}));
    EXPECT_TRUE(h.view.warnings.empty());

    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_EQ(h.power_box(), "40503");
    h.choose_unit(PowerUnit::kW);
    EXPECT_EQ(h.power_box(), "47");
}

struct CalculateCase {
    const char* name;
    const char* count;
    double baths, showers, bath_litres;
    RoomsPerDwelling rooms;
    WaterTemperatures temperatures;
    int start_position;
    const char* count_box;  // what txtnv shows afterwards
    const char* volume_box;
    const char* power_box;
    int position;
    std::vector<std::string> warnings;
};

void PrintTo(const CalculateCase& c, std::ostream* out) { *out << c.name; }

const WaterTemperatures DEFAULT_TEMPS{10, 45, 60};
const WaterTemperatures OTHER_TEMPS{12, 50, 58};
const auto BY_DEFAULT = RoomsPerDwelling::by_default;
const auto FIVE = RoomsPerDwelling::five;
const auto SIX = RoomsPerDwelling::six;
const auto MORE_THAN_SIX = RoomsPerDwelling::more_than_six;

// clang-format off
const CalculateCase CALCULATE_CASES[] = {
    // name                    count         baths  showers  bath_l  rooms          temps          start  txtnv  txtva   txtp   bar  warnings
    {"worked_example",         "20",         1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "20",  "750",  "47",  3,   {}},
    {"factor_two_rooms_six",   "20",         1,     0,       180,    SIX,           OTHER_TEMPS,   0,     "20",  "2000", "107", 6,   {}},
    {"more_than_six_as_six",   "20",         1,     0,       180,    MORE_THAN_SIX, OTHER_TEMPS,   0,     "20",  "2000", "107", 6,   {}},
    {"factor_one_and_half",    "20",         1,     0,       150,    FIVE,          DEFAULT_TEMPS, 0,     "20",  "1500", "55",  5,   {}},
    {"one_dwelling_refused",   "1",          1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "1",   "200",  "4",   0,   {MAX_WARNING}},
    {"one_dwelling_bar_at_1",  "1",          1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 1,     "1",   "300",  "6",   1,   {}},
    {"fraction_comma",         "2,5",        1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "2",   "300",  "7",   1,   {}},
    {"fraction_point",         "2.5",        1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "2",   "300",  "7",   1,   {}},
    {"echo_zero",              ",3",         1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING}},
    {"not_numeric",            "abc",        1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING}},
    {"empty_count",            "",           1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING}},
    {"too_many_appliances",    "20",         3,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "20",  "",     "",    0,   {APPLIANCE_WARNING}},
    {"no_appliances",          "20",         0,     0,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "20",  "",     "",    0,   {APPLIANCE_WARNING}},
    {"both_warnings_in_order", "abc",        0,     0,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING, APPLIANCE_WARNING}},
    // A negative count is refused like a text that is not a number, once.
    {"negative_count",         "-5",         1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING}},
    {"negative_echo_zero",     "-0,3",       1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING}},
    // So is a count whose echo does not fit 32 bits.
    {"echo_too_large",         "3000000000", 1,     1,       150,    BY_DEFAULT,    DEFAULT_TEMPS, 0,     "",    "",     "",    0,   {COUNT_WARNING}},
};
// clang-format on

class HousingCalculateTable : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(HousingCalculateTable, ShowsTheBoxesAndWarningsOfTheCase) {
    const CalculateCase& c = GetParam();
    HousingHarness h;
    h.place_bar(c.start_position);
    h.inputs.baths_per_dwelling = c.baths;
    h.inputs.showers_per_dwelling = c.showers;
    h.inputs.bath_litres = c.bath_litres;
    h.inputs.rooms = c.rooms;
    h.inputs.temperatures = c.temperatures;
    // Pasted as a whole, past the keystroke check, as a user could.
    h.view.texts[TextBox::txtnv] = c.count;
    h.press_calculate();

    EXPECT_EQ(h.view.text(TextBox::txtnv), c.count_box);
    EXPECT_EQ(h.volume_box(), c.volume_box);
    EXPECT_EQ(h.power_box(), c.power_box);
    EXPECT_EQ(h.view.bar, c.position);
    EXPECT_EQ(h.model.position(), c.position);
    EXPECT_EQ(h.view.warnings, c.warnings);
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
    EXPECT_EQ(h.view.bar_enabled, std::string(c.volume_box) != "");
    if (std::string(c.volume_box).empty()) {
        EXPECT_EQ(h.model.volume(), 0) << "no result";
    }
    if (c.warnings == std::vector<std::string>{APPLIANCE_WARNING} ||
        c.warnings == std::vector<std::string>{COUNT_WARNING, APPLIANCE_WARNING}) {
        EXPECT_EQ(h.view.choice(ComboBox::Combo5), "1");
        EXPECT_EQ(h.view.choice(ComboBox::Combo6), "1");
    }
    EXPECT_FALSE(h.view.bar_left_range);
}

INSTANTIATE_TEST_SUITE_P(Cases, HousingCalculateTable, ::testing::ValuesIn(CALCULATE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HousingCalculate, SecondFactorCaseFigures) {
    HousingHarness h;
    h.inputs = {"", 1, 0, 180, RoomsPerDwelling::six, {12, 50, 58}};
    h.calculate_for("20");
    EXPECT_EQ(h.model.occupancy_factor, 2.0);
    EXPECT_NEAR(h.model.peak_coefficient, 0.459740710, 1e-9);
    EXPECT_NEAR(h.model.volume_coefficient, 0.227572949, 1e-9);
    EXPECT_NEAR(h.model.peak_flow, 3310.13311, 1e-5);
    EXPECT_NEAR(h.model.required_volume, 1884.30402, 1e-5);
    EXPECT_NEAR(h.model.peak_power(), 83562.836, 1e-3);
    EXPECT_NEAR(h.model.heat_up_power(), 30666.667, 1e-3);
    EXPECT_NEAR(h.model.power() * KCALH_PER_KW, 91919.12, 1e-2);
}

TEST(HousingCalculate, FractionSizesTheTypedValueThenTheEcho) {
    HousingHarness h;
    h.calculate_for("2,5");
    EXPECT_NEAR(h.model.required_volume, 294.080001, 1e-6);
    EXPECT_EQ(h.view.text(TextBox::txtnv), "2");
    h.press_calculate();  // reads the 2 now in the box
    EXPECT_EQ(h.model.dwellings, 2);
    h.calculate_for(",7");
    EXPECT_EQ(h.view.text(TextBox::txtnv), "1");
    EXPECT_DOUBLE_EQ(h.model.dwellings, 0.7);
}

// The power held follows the unit into kW, and the power box shows it in kW
// beside the unit box's "kW" (never "40503 kW"); a later choice of kcal/h
// shows the kcal/h figure again.
TEST(HousingCalculate, FailedCalculateAfterKcalPutsThePowerHeldIntoKw) {
    HousingHarness h;
    h.calculate_for("20");
    h.choose_unit(PowerUnit::kcal_per_h);
    h.view.texts[TextBox::txtnv] = "abc";
    h.press_calculate();
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
    EXPECT_EQ(h.power_box(), "47");
    EXPECT_NEAR(h.model.power(), 47.0968872, 1e-7);
    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_NEAR(h.model.power(), 40503.323, 1e-3);
    EXPECT_EQ(h.power_box(), "40503");
}

TEST(HousingCalculate, ResetThenCalculateGivesTheSameResult) {
    HousingHarness h;
    h.calculate_for("20");
    h.model.reset();
    EXPECT_EQ(h.model.volume(), 0);
    EXPECT_EQ(h.model.power(), 0);
    EXPECT_EQ(h.model.position(), 3);
    h.view.clear_log();
    h.press_calculate();
    EXPECT_EQ(h.volume_box(), "750");
    EXPECT_EQ(h.power_box(), "47");
    // The bar already stands at 3, so no nested step ran.
    EXPECT_EQ(std::count(h.view.log.begin(), h.view.log.end(), "bar=3"), 1);
}

// 5000 dwellings with a bath and a shower once got 10000 litres and
// 6574323792,73 kW from a peak coefficient of 5,4: out of the method's
// range, they are refused now (housing_range_refusal_test.cpp), and so is a
// block whose figures would overflow. The power of an in-range block fits.
TEST(HousingCalculate, BlocksPastTheMethodsRangeGetNoResult) {
    for (const char* count : {"5000", "2000000000"}) {
        HousingHarness h;
        h.calculate_for("20");
        ASSERT_TRUE(h.view.bar_enabled);
        h.calculate_for(count);
        ASSERT_EQ(h.view.warnings.size(), 1u) << count;
        EXPECT_NE(h.view.warnings[0].find("fuera del campo de aplicación del método"),
                  std::string::npos);
        EXPECT_EQ(h.volume_box(), "750") << "the result shown before stays";
        EXPECT_EQ(h.power_box(), "47");
    }
}

TEST(HousingValidate, RefusesAtTheKeystroke) {
    const struct {
        const char* text;
        bool refused;
    } cases[] = {{"-", true},   {"a", true},    {"0", true},    {"12a", true},
                 {"1", false},  {"12,", false}, {"12.", false}, {",5", false},
                 {"00", false}, {"0,0", false}, {" 0 ", false}, {"-5", false}};
    for (const auto& c : cases) {
        HousingHarness h;
        h.type_count(c.text);
        if (c.refused) {
            EXPECT_EQ(h.view.warnings, std::vector<std::string>{COUNT_WARNING}) << c.text;
            EXPECT_EQ(h.view.text(TextBox::txtnv), "") << c.text;
            EXPECT_FALSE(h.model.count_ok) << c.text;
        } else {
            EXPECT_TRUE(h.view.warnings.empty()) << c.text;
            EXPECT_TRUE(h.model.count_ok) << c.text;
        }
    }
}

TEST(HousingValidate, WarnsWhileTheBoxStillHoldsTheText) {
    HousingHarness h;
    h.type_count("x");
    EXPECT_EQ(h.view.log, (std::vector<std::string>{"warn: " + COUNT_WARNING, "txtnv="}));
}

}  // namespace
}  // namespace housing_sizing_test
