/*
 * Tests the hotel sizing model through HotelHarness. Each test types or pastes counts into the
 * four room boxes, presses calculate, and then checks the model's fields and what the recording
 * view logged: box texts, warnings, the bar and the unit box. A worked example pins every
 * intermediate value. Two parameterised tables cover reference hotels that size and counts that
 * give no result. Separate tests cover keystroke validation, reset and unit switching. Every test
 * builds its own harness, so no model or view state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>

#include "expected_texts.h"
#include "hotel_harness.h"

using namespace zoltera;
using zoltera::test_support::HotelHarness;

namespace {

using Rooms = std::array<std::string, 4>;  // double bath, single bath, double shower, single shower

using test_support::MIN_WARNING;
using test_support::ROOMS_WARNING;
// NaN marks a table column that a case does not check. Since NaN never compares near anything,
// expect_near_if_given skips it through std::isnan instead of asserting.
constexpr double NOT_GIVEN = std::numeric_limits<double>::quiet_NaN();

// 40 double and 10 single rooms with bath, four stars, defaults otherwise.
const Rooms WORKED_ROOMS{"40", "10", "", ""};

// Traced from the figures asserted below: 40 double rooms hold 80 people and 10 single rooms hold
// 10, so rooms per person is 50 / 90 = 0.5556. The use volume is 25 bath uses × 150 litres plus 25
// shower uses × 50 litres = 5000. The peak flow is 5000 × 0.788566 = 3942.83. The kcal/h power is
// 1.1 × 102999.03 = 113298.93, which the power box then shows in kW as 132.
TEST(HotelCalculate, WorkedExample) {
    HotelHarness h;
    h.inputs.stars = StarRating::four;
    h.calculate_for(WORKED_ROOMS);

    const HotelSizing& m = h.model;
    EXPECT_EQ(m.total_rooms, 50);
    EXPECT_NEAR(m.rooms_per_person, 0.5556, 5e-5);
    EXPECT_EQ(m.shower_litres, 50);
    EXPECT_EQ(m.bath_uses, 25);
    EXPECT_EQ(m.shower_uses, 25);
    EXPECT_NEAR(m.peak_coefficient, 0.788566, 5e-7);
    EXPECT_NEAR(m.volume_coefficient, 0.304611, 5e-7);
    EXPECT_EQ(m.use_volume, 5000);
    EXPECT_NEAR(m.peak_flow, 3942.83, 5e-3);
    EXPECT_NEAR(m.required_volume, 1751.51, 5e-3);
    EXPECT_EQ(m.position(), 6);
    EXPECT_EQ(m.volume(), 2000);
    EXPECT_NEAR(m.peak_power(), 102999.03, 5e-3);
    EXPECT_NEAR(m.heat_up_power(), 33333.33, 5e-3);
    EXPECT_NEAR(m.power() * KCALH_PER_KW, 113298.93, 5e-3);
    EXPECT_NEAR(m.power(), 131.743, 5e-4);
    EXPECT_EQ(m.current_unit(), PowerUnit::kW);
    EXPECT_EQ(m.bath_litres, 150);
    EXPECT_EQ(m.temperatures().mains_temp, 10);
    EXPECT_EQ(m.temperatures().use_temp, 45);
    EXPECT_EQ(m.temperatures().storage_temp, 60);

    // The boxes are echoed in their order; the nested step (bar 0 -> 6)
    // shows the volume and its power before calculate writes both again.
    EXPECT_EQ(h.view.log, (std::vector<std::string>{"cboun=kW", "txtnhd=40", "txtnhi=10",
                                                    "txtnhcdd=", "txtnhcdi=", "bar=6", "txtva=2000",
                                                    "txtva=2000", "txtp=132", "txtva=2000",
                                                    "txtp=132", "bar enabled"}));
    // A result that sizes leaves no warning, the bar enabled at position 6, and the unit box on
    // kW.
    EXPECT_TRUE(h.view.warnings.empty());
    EXPECT_EQ(h.view.bar, 6);
    EXPECT_TRUE(h.view.bar_enabled);
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
}

// One reference hotel per row. Columns holding NOT_GIVEN are skipped. volume_box, power_box and
// first_box are compared as the exact texts the boxes show after calculate.
struct VariantCase {
    const char* name;
    Rooms rooms;
    StarRating stars;
    double shower_litres;
    double rooms_per_person;  // to 4 places, or NOT_GIVEN
    double peak_coefficient;  // to 6 places, or NOT_GIVEN
    double volume_coefficient;
    double required_volume;  // to 2 places, or NOT_GIVEN
    const char* volume_box;
    const char* power_box;
    const char* first_box;  // what txtnhd shows afterwards
};

// gtest finds this overload by argument-dependent lookup, so a failing case is printed by its name
// rather than as raw bytes.
void PrintTo(const VariantCase& c, std::ostream* out) { *out << c.name; }

// Short aliases keep the star column of the table narrow enough to stay aligned.
const auto FIVE = StarRating::five;
const auto FOUR = StarRating::four;
const auto THREE = StarRating::three;
const auto TWO_OR_ONE = StarRating::two_or_one;

// clang-format off
const VariantCase VARIANT_CASES[] = {
    // name                       rooms                 stars       shower_l  rooms/person  peak_coef  volume_coef  required   txtva    txtp    txtnhd
    {"worked_example_four_stars", WORKED_ROOMS,         FOUR,       50,       0.5556,       0.788566,  0.304611,    1751.51,   "2000",  "132",  "40"},
    {"five_stars",                WORKED_ROOMS,         FIVE,       50,       0.5556,       0.788566,  0.304611,    2189.39,   "2500",  "165",  "40"},
    // 21 / 40 is 0.525 exactly: the upper end of the first band.
    {"q_on_the_0_525_bound",      {"19", "2", "", ""},  FIVE,       50,       0.525,        0.867143,  0.364753,    1101.10,   "1500",  "68",   "19"},
    {"all_double_five_stars",     {"50", "", "", ""},   FIVE,       50,       0.5,          NOT_GIVEN, NOT_GIVEN,   2474.93,   "2500",  "187",  "50"},
    {"three_stars_50_rooms",      {"20", "", "", "30"}, THREE,      60,       0.7143,       NOT_GIVEN, NOT_GIVEN,   712.76,    "750",   "55",   "20"},
    {"three_stars_51_rooms",      {"21", "", "", "30"}, THREE,      70,       NOT_GIVEN,    NOT_GIVEN, NOT_GIVEN,   1021.28,   "1000",  "78",   "21"},
    {"three_stars_61_rooms",      {"31", "", "", "30"}, THREE,      50,       NOT_GIVEN,    NOT_GIVEN, NOT_GIVEN,   966.09,    "1000",  "74",   "31"},
    {"three_stars_60_all_double", {"", "", "60", ""},   THREE,      70,       0.5,          NOT_GIVEN, NOT_GIVEN,   1409.18,   "1500",  "100",  ""},
    // Above 50 rooms the first band still takes curves 3 and 4.
    {"three_stars_60_first_band", {"", "", "55", "5"},  THREE,      70,       0.5217,       0.494260,  0.190313,    919.21,    "1000",  "71",   ""},
    {"three_stars_60_curve_4",    {"", "", "50", "10"}, THREE,      70,       0.5455,       NOT_GIVEN, NOT_GIVEN,   1022.54,   "1000",  "80",   ""},
    {"one_single_with_shower",    {"", "", "", "1"},    FIVE,       50,       1,            0.9781,    0.400059,    23.00,     "200",   "4",    ""},
    {"two_or_one_star",           {"40", "10", "", ""}, TWO_OR_ONE, 60,       0.5556,       0.454650,  0.175082,    785.24,    "750",   "63",   "40"},
    {"half_a_room",               {"0,5", "", "", ""},  FIVE,       50,       0.5,          NOT_GIVEN, NOT_GIVEN,   NOT_GIVEN, "200",   "4",    "0"},
    {"half_a_room_with_point",    {"0.5", "", "", ""},  FIVE,       50,       0.5,          NOT_GIVEN, NOT_GIVEN,   NOT_GIVEN, "200",   "4",    "0"},
    {"880_double_rooms",          {"880", "", "", ""},  FIVE,       50,       0.5,          NOT_GIVEN, NOT_GIVEN,   32297.85,  "15000", "3367", "880"},
};
// clang-format on

void expect_near_if_given(double actual, double expected, double tolerance, const char* what) {
    // NaN is the marker for "not given", and EXPECT_NEAR against NaN would always fail, so the
    // check must be skipped rather than run.
    if (!std::isnan(expected)) {
        // The label names the field in the failure message, because several near-checks share one
        // call site.
        EXPECT_NEAR(actual, expected, tolerance) << what;
    }
}

// The fixture carries no setup; each case builds its own HotelHarness inside the test body.
class HotelVariants : public ::testing::TestWithParam<VariantCase> {};

// For every row, the same steps run: set the stars, type the rooms, calculate, and compare. The
// last checks hold for every row whatever its volume: the model's volume is the series entry at
// its position, and the bar stands at that position.
TEST_P(HotelVariants, SizeAsTheReferenceCases) {
    const VariantCase& c = GetParam();
    HotelHarness h;
    h.inputs.stars = c.stars;
    h.calculate_for(c.rooms);

    // Compared exactly, because shower_litres is picked from a few whole values. The three-star
    // rows show 60 at 50 rooms, 70 at 51 rooms and 50 at 61 rooms.
    EXPECT_EQ(h.model.shower_litres, c.shower_litres);
    expect_near_if_given(h.model.rooms_per_person, c.rooms_per_person, 5e-5, "rooms per person");
    expect_near_if_given(h.model.peak_coefficient, c.peak_coefficient, 5e-7, "peak coefficient");
    expect_near_if_given(h.model.volume_coefficient, c.volume_coefficient, 5e-7,
                         "volume coefficient");
    expect_near_if_given(h.model.required_volume, c.required_volume, 5e-3, "required volume");
    // The shown volume can sit far from the required one. For 880 rooms, 32297.85 litres are
    // required but the box shows 15000.
    EXPECT_EQ(h.volume_box(), c.volume_box);
    EXPECT_EQ(h.power_box(), c.power_box);
    // The box shows the echo of the count, not the text that was typed. "0,5" and "0.5" both come
    // back as "0", while the count stays 0.5.
    EXPECT_EQ(h.room_text(RoomType::double_bath), c.first_box);
    EXPECT_TRUE(h.view.warnings.empty());
    EXPECT_TRUE(h.view.bar_enabled);
    EXPECT_EQ(h.model.volume(), h.model.series()[h.model.position()]);
    EXPECT_EQ(h.view.bar, h.model.position());
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
}

// gtest names each case after VariantCase::name. The names must be unique and use only letters,
// digits and underscores, which every row's name does.
INSTANTIATE_TEST_SUITE_P(Cases, HotelVariants, ::testing::ValuesIn(VARIANT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HotelCalculate, CoefficientsOfTheSmallestHotel) {
    // N = 1: every curve gives c and (a·b + k) / (b + 1).
    HotelHarness h;
    h.calculate_for({"", "", "", "1"});
    // EXPECT_EQ rather than EXPECT_NEAR, since with one room the coefficient is returned without
    // any arithmetic that could round it.
    EXPECT_EQ(h.model.peak_coefficient, 0.9781);
    EXPECT_EQ(h.model.use_volume, 50);
    // The peak power is negative here, and the kcal/h power, 3666.67, is 1.1 × the heat-up power
    // of 3333.33.
    EXPECT_NEAR(h.model.peak_power(), -1788.33, 5e-3);
    EXPECT_NEAR(h.model.heat_up_power(), 3333.33, 5e-3);
    EXPECT_NEAR(h.model.power() * KCALH_PER_KW, 3666.67, 5e-3);
}

// The first calculate sizes 0.5 rooms and echoes "0" into the box. A second calculate then reads
// that "0" back: all four counts are now zero, so it warns and the count drops to 0.
TEST(HotelCalculate, HalfARoomIsSizedThenReadBackAsItsEcho) {
    HotelHarness h;
    h.calculate_for({"0,5", "", "", ""});
    EXPECT_EQ(h.model.double_bath_rooms, 0.5);
    EXPECT_EQ(h.room_text(RoomType::double_bath), "0");
    ASSERT_EQ(h.power_box(), "4");
    // Empties the recorded log, warnings and outcomes, so that the single warning checked next
    // comes only from the second calculate.
    h.clear_records();
    h.press_calculate();
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{ROOMS_WARNING});
    EXPECT_EQ(h.model.double_bath_rooms, 0);
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
}

// With counts of very different sizes the two sums behind rooms per person
// round apart and give a ratio an ulp above 1, in no band. Such a hotel is
// still all single rooms: it sizes as it would without the sliver of a room.
TEST(HotelCalculate, RoomsPerPersonRoundedAboveOneReadsAsOne) {
    // Two harnesses are compared: one with the sliver of a double room with shower, and one
    // without it.
    HotelHarness sliver;
    sliver.calculate_for({"", "73351225", "0,000000030892563929647214", "215386549,21033666"});
    HotelHarness plain;
    plain.calculate_for({"", "73351225", "", "215386549,21033666"});
    // The fixture: rooms and persons summed in the order of their formulas.
    const double single_bath = 73351225, double_shower = 0.000000030892563929647214,
                 single_shower = 215386549.21033666;
    // Guards the fixture itself: if these sums stopped rounding above 1, the test would pass
    // without exercising the clamp. ASSERT stops the test at that point.
    ASSERT_GT((single_bath + single_shower + double_shower) /
                  (single_bath + 2 * double_shower + single_shower),
              1.0);
    // Exactly 1, not an ulp above it, so the ratio falls into a band and sizes like the plain
    // hotel.
    EXPECT_EQ(sliver.model.rooms_per_person, 1);
    EXPECT_DOUBLE_EQ(sliver.model.peak_coefficient, plain.model.peak_coefficient);
    EXPECT_DOUBLE_EQ(sliver.model.volume_coefficient, plain.model.volume_coefficient);
    EXPECT_EQ(sliver.volume_box(), plain.volume_box());
    EXPECT_EQ(sliver.power_box(), plain.power_box());
    EXPECT_EQ(sliver.view.warnings, plain.view.warnings);  // 15000 litres, below the minimum
}

// 2147483647 is the largest 32-bit signed integer. With all four boxes at that count, the power,
// 9340668296 kW, needs more than 32 bits.
TEST(HotelCalculate, PowerBeyond32BitsShowsAllItsDigits) {
    HotelHarness h;
    h.calculate_for({"2147483647", "2147483647", "2147483647", "2147483647"});
    // 15000 litres is far below its minimum, and there is no larger volume.
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MIN_WARNING});
    // A count at exactly the 32-bit limit is echoed unchanged. The no-result table shows that
    // "3000000000" and "2147483647,5" are refused.
    EXPECT_EQ(h.room_text(RoomType::single_shower), "2147483647");
    EXPECT_EQ(h.power_box(), "9340668296");  // 9340668296.20 kW
    EXPECT_EQ(h.volume_box(), "15000");
}

// Counts that give no result: one warning for all the boxes, each refused
// box emptied with its count 0, and no formula run.
struct NoResultCase {
    // The typed texts are pasted, which bypasses the keystroke check, so texts such as "abc" or
    // "1,2,3" reach calculate.
    const char* name;
    Rooms typed;
    Rooms boxes_after;
    // A refused box holds 0 here. An accepted fraction keeps its value: ",3" is echoed as "0" but
    // its count stays 0.3.
    std::array<double, 4> counts_after;
};

void PrintTo(const NoResultCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const NoResultCase NO_RESULT_CASES[] = {
    // name               typed                                        boxes_after           counts_after
    {"every_box_empty",   {"", "", "", ""},                            {"", "", "", ""},     {0, 0, 0, 0}},
    {"every_box_zero",    {"0", "0", "0", "0"},                        {"0", "0", "0", "0"}, {0, 0, 0, 0}},
    {"fraction_negative", {",3", "-0,4", "", ""},                      {"0", "", "", ""},    {0.3, 0, 0, 0}},
    {"not_numeric",       {"abc", "1,2,3", "", ""},                    {"", "", "", ""},     {0, 0, 0, 0}},
    {"negative",          {"-3", "", "", ""},                          {"", "", "", ""},     {0, 0, 0, 0}},
    {"negative_among",    {"40", "-3", "", "5"},                       {"40", "", "", "5"},  {40, 0, 0, 5}},
    {"two_negatives",     {"-1", "8", "-2,5", ""},                     {"", "8", "", ""},    {0, 8, 0, 0}},
    {"negative_echo_0",   {"-0,3", "", "", ""},                        {"", "", "", ""},     {0, 0, 0, 0}},
    {"echo_beyond_32bit", {"", "3000000000", "", "7"},                 {"", "", "", "7"},    {0, 0, 0, 7}},
    {"just_beyond_32bit", {"2147483647,5", "", "", ""},                {"", "", "", ""},     {0, 0, 0, 0}},
    {"too_many_digits",   {std::string(400, '9'), "", "", ""},         {"", "", "", ""},     {0, 0, 0, 0}},
    // Beyond the range of a real among counts that alone would size.
    {"beyond_a_real",     {"1" + std::string(309, '0'), "10", "", ""}, {"", "10", "", ""},   {0, 10, 0, 0}},
};
// clang-format on

class HotelNoResult : public ::testing::TestWithParam<NoResultCase> {};

// Pastes the texts and calculates. The test then expects exactly one warning, logged after all the
// echoes, each box and count as in its row, and nothing sized.
TEST_P(HotelNoResult, WarnsOnceAndShowsNothing) {
    const NoResultCase& c = GetParam();
    HotelHarness h;
    h.paste_rooms(c.typed);
    h.press_calculate();

    EXPECT_EQ(h.view.warnings, std::vector<std::string>{ROOMS_WARNING});
    // log.back() checks order: the warning follows every box echo.
    EXPECT_EQ(h.view.log.back(), "warn: " + ROOMS_WARNING) << "the warning comes last";
    for (const RoomType room : ROOM_TYPES) {
        const auto i = static_cast<std::size_t>(room);
        // The control name labels which box failed.
        EXPECT_EQ(h.room_text(room), c.boxes_after[i]) << control_name(room_box(room));
        EXPECT_EQ(h.count(room), c.counts_after[i]) << control_name(room_box(room));
    }
    EXPECT_EQ(h.volume_box(), "");
    EXPECT_EQ(h.power_box(), "");
    EXPECT_FALSE(h.view.bar_enabled);
    EXPECT_EQ(h.view.bar, 0);
    // required_volume stays at 0, its value before any calculation.
    EXPECT_EQ(h.model.required_volume, 0) << "no formula ran";
    EXPECT_EQ(h.model.total_rooms, 0);
    EXPECT_EQ(h.model.volume(), 0);
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
}

INSTANTIATE_TEST_SUITE_P(Cases, HotelNoResult, ::testing::ValuesIn(NO_RESULT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A calculation that stops at the count check changes the unit and the
// counts only: the last result stays on the screen; the power held follows
// the unit into kW, and the power box shows it in kW, as the unit box does.
TEST(HotelCalculate, RefusedCountsKeepTheLastResult) {
    // Three refusals: all boxes empty, a negative count, and a count beyond 32 bits. Each runs in
    // a fresh harness after the worked example.
    for (const Rooms& refused :
         {Rooms{"", "", "", ""}, Rooms{"-3", "", "", ""}, Rooms{"3000000000", "", "", ""}}) {
        SCOPED_TRACE(refused[0]);
        HotelHarness h;
        h.inputs.stars = StarRating::four;
        h.calculate_for(WORKED_ROOMS);
        // The unit is switched to kcal/h first, so the test can see the refused calculate put the
        // unit back to kW.
        h.choose_unit(PowerUnit::kcal_per_h);
        const double required = h.model.required_volume;
        h.paste_rooms(refused);
        h.press_calculate();

        EXPECT_EQ(h.view.warnings.size(), 1u);
        EXPECT_EQ(h.volume_box(), "2000");
        EXPECT_EQ(h.power_box(), "132");
        EXPECT_TRUE(h.view.bar_enabled);
        EXPECT_EQ(h.model.position(), 6);
        EXPECT_EQ(h.model.required_volume, required);
        // The power held is back in kW, 131.743, rather than 113298.93 kcal/h.
        EXPECT_NEAR(h.model.power(), 131.743, 5e-4);
        EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
        EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
    }
}

// Keystrokes accept "-3" and " 7 " even though calculate later refuses a negative count. So the
// keystroke check is looser than the count check at calculate.
TEST(HotelValidate, ChecksEachKeystroke) {
    const struct {
        const char* text;
        bool refused;
    } cases[] = {{"x", true},   {"-", true},   {",", true},   {"12a", true},  {"1,2,3", true},
                 {"1e3", true}, {"0", false},  {"12", false}, {"12,", false}, {"12.", false},
                 {",5", false}, {"-3", false}, {" 7 ", false}};
    // The counts left by calculate_for. An accepted keystroke must leave its count at this value.
    const std::array<double, 4> calculated{40, 10, 5, 5};
    for (const RoomType room : ROOM_TYPES) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(control_name(room_box(room))) + " '" + c.text + "'");
            // A fresh harness per case, so that a refused box from one case does not leak into the
            // next.
            HotelHarness h;
            h.calculate_for({"40", "10", "5", "5"});
            h.clear_records();
            h.type_rooms(room, c.text);
            if (c.refused) {
                // A refusal logs the warning first and then the echo that empties the box.
                EXPECT_EQ(h.view.log, (std::vector<std::string>{
                                          "warn: " + ROOMS_WARNING,
                                          std::string(control_name(room_box(room))) + "="}));
                EXPECT_EQ(h.room_text(room), "");
            } else {
                EXPECT_TRUE(h.view.log.empty());
                EXPECT_EQ(h.room_text(room), c.text);
            }
            // A count changes only with CALCULAR, or to 0 when its box empties.
            EXPECT_EQ(h.count(room), c.refused ? 0.0 : calculated[static_cast<std::size_t>(room)]);
        }
    }
}

// Only the emptied box's count becomes 0; the other counts keep their values, and no warning is
// raised.
TEST(HotelValidate, EmptyingABoxZeroesItsCount) {
    HotelHarness h;
    h.calculate_for({"40", "10", "", ""});
    h.clear_records();
    h.type_rooms(RoomType::single_bath, "");
    EXPECT_EQ(h.model.single_bath_rooms, 0);
    EXPECT_EQ(h.model.double_bath_rooms, 40);
    EXPECT_TRUE(h.view.warnings.empty());
}

// reset zeroes the counts, the volume and all powers. It keeps the bar position, the required
// volume, the peak flow, the shower litres and the temperatures, and it puts the unit on kW.
TEST(HotelReset, ClearsCountsAndResultKeepsTheRest) {
    HotelHarness h;
    h.inputs.stars = StarRating::four;
    h.calculate_for(WORKED_ROOMS);
    const double required = h.model.required_volume;
    const double peak_flow = h.model.peak_flow;
    h.model.reset();

    EXPECT_EQ(h.model.double_bath_rooms, 0);
    EXPECT_EQ(h.model.single_bath_rooms, 0);
    EXPECT_EQ(h.model.volume(), 0);
    EXPECT_EQ(h.model.power(), 0);
    EXPECT_EQ(h.model.peak_power(), 0);
    EXPECT_EQ(h.model.heat_up_power(), 0);
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
    // The position stays at 6 even though volume() now reads 0.
    EXPECT_EQ(h.model.position(), 6);
    EXPECT_EQ(h.model.required_volume, required);
    EXPECT_EQ(h.model.peak_flow, peak_flow);
    EXPECT_EQ(h.model.shower_litres, 50);
    EXPECT_EQ(h.model.temperatures().use_temp, 45);

    // A unit choice after it converts a power of 0.
    h.choose_unit(PowerUnit::kcal_per_h);
    // Choosing kcal/h converts the zeroed power, so the power box shows "0".
    EXPECT_EQ(h.power_box(), "0");

    // The same rooms again give the same result; the bar already stands at
    // 6, so no step runs.
    h.clear_records();
    // The room boxes still show 40 and 10, so calculate reads them back and reaches the same
    // result. The bar is already at 6, so no step runs.
    h.press_calculate();
    EXPECT_EQ(h.volume_box(), "2000");
    EXPECT_EQ(h.power_box(), "132");
    EXPECT_TRUE(h.outcomes.empty());
}

// A unit choice converts the power only when the unit changes. Choosing the current unit again
// logs nothing.
TEST(HotelSetPowerUnit, ConvertsOnlyOnAChange) {
    HotelHarness h;
    h.choose_unit(PowerUnit::kW);  // before any result: converts 0
    EXPECT_EQ(h.power_box(), "0");
    h.inputs.stars = StarRating::four;
    h.calculate_for(WORKED_ROOMS);
    h.choose_unit(PowerUnit::kcal_per_h);
    // 113298.93 kcal/h, rounded to a whole number for the box.
    EXPECT_EQ(h.power_box(), "113299");
    h.clear_records();
    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_TRUE(h.view.log.empty());
    h.choose_unit(PowerUnit::kW);
    EXPECT_EQ(h.power_box(), "132");
}

}  // namespace
