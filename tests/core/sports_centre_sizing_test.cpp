/*
 * Drives the sports-centre sizing model through SportsCentreHarness. Counts are pasted into txtnd
 * and txtmdh, and CALCULAR echoes them, refuses more than six persons per shower with a notice, or
 * sizes a volume from the tank series and a power. The recording view logs every write in order,
 * and moving the bar runs a nested step whose outcome the harness stores, so tests can check both
 * the boxes and the order they were written in. A table covers counts from ordinary ones up to
 * 32-bit limits. The other tests pin the warning order, the notice, the unit, reset and the
 * keystroke check.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "expected_texts.h"
#include "sports_centre_harness.h"

using namespace zoltera;
using zoltera::test_support::SportsCentreHarness;

// Its own names apart from the other test files' (one unity source).
namespace sports_centre_sizing_test {
namespace {

// A reference to the shared warning text, under the shorter name the table uses.
const std::string& INPUT_WARNING = test_support::INPUT_DATA_WARNING;
using test_support::MAX_WARNING;
using test_support::MIN_WARNING;
using Outcome = SportsCentreOutcome;

TEST(SportsCentreCalculate, WorkedExampleTwelveShowersSixtyPersons) {
    SportsCentreHarness h;
    EXPECT_EQ(h.calculate_for("12", "60"), Outcome::sized);

    EXPECT_EQ(h.model.showers, 12);
    EXPECT_EQ(h.model.persons_per_hour, 60);
    EXPECT_EQ(h.model.peak_hours, 4);
    EXPECT_EQ(h.model.shower_flow, 12);
    // From these figures the peak term is 119437,5 kcal/h and the heat-up term 18750. The power
    // takes 1,1 times the larger and divides by 860 to give about 152,77 kW, shown rounded as 153.
    EXPECT_EQ(h.model.peak_consumption, 14400);
    EXPECT_EQ(h.model.required_volume, 720);
    EXPECT_EQ(h.model.recommended_max, 3600);
    EXPECT_EQ(h.model.recommended_min(), 360);
    EXPECT_EQ(h.model.volume(), 750);
    EXPECT_EQ(h.model.position(), 3);
    EXPECT_EQ(h.model.peak_power(), 119437.5);
    EXPECT_EQ(h.model.heat_up_power(), 18750);
    EXPECT_NEAR(h.model.power(), 152.7689, 1e-4);
    EXPECT_EQ(h.model.power(), 1.1 * 119437.5 / 860);
    // The unit is kW after calculate even though nothing chose it.
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);

    // The bar moves 0 -> 3: the nested step finds the volume it already holds
    // and only writes it; calculate then shows both results.
    EXPECT_EQ(h.view.log, (std::vector<std::string>{"cboun=kW", "txtnd=12", "txtmdh=60",
                                                    "notice hidden", "bar=3", "txtva=750",
                                                    "txtva=750", "txtp=153", "bar enabled"}));
    // One bar step ran, and it recorded no outcome because it raised no warning.
    EXPECT_EQ(h.outcomes, (std::vector<std::optional<StepOutcome>>{std::nullopt}));

    // In kcal/h the box shows 1,1 × 119437,5 = 131381,25 without its decimals.
    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_EQ(h.power_box(), "131381");
}

// One row of the table: the pasted counts, peak hours, flow entry and starting bar position, then
// what the boxes, bar and warnings must show afterwards. Counts are echoed rounded half to even
// and made positive: 12,5 gives 12, 13,5 gives 14 and -12 gives 12.
struct CalculateCase {
    const char* name;
    const char* showers;  // pasted into txtnd
    const char* persons;  // pasted into txtmdh
    double peak_hours;
    const char* flow_entry;
    int start_position;
    Outcome outcome;
    const char* showers_box;  // what the count boxes show afterwards
    const char* persons_box;
    const char* volume_box;
    const char* power_box;
    int position;
    std::vector<std::string> warnings;
    // Left null in rows that skip the kcal/h check.
    const char* power_box_in_kcal = nullptr;  // after choosing kcal/h
};

constexpr auto SIZED = Outcome::sized;
// NOTICE rows exceed six persons per shower, as 61 over 10 does. So does the 9 echoed for 9,4,
// giving 60 over 9.
constexpr auto NOTICE = Outcome::occupancy_exceeded;
// REJECTED rows warn once after both boxes. They warn once more for each echo of zero, which the
// keystroke check refuses as the echo is written, so "0,4" and "-0,3" give three warnings.
constexpr auto REJECTED = Outcome::counts_rejected;

// clang-format off
const CalculateCase CALCULATE_CASES[] = {
    // name                          showers       persons       hours  flow   start  outcome   txtnd         txtmdh        txtva    txtp          bar  warnings                                      kcal/h
    {"worked_example",               "12",         "60",         4,     "12 ", 0,     SIZED,    "12",         "60",         "750",   "153",        3,   {},                                           "131381"},
    {"ratio_exactly_six",            "10",         "60",         4,     "12 ", 0,     SIZED,    "10",         "60",         "750",   "153",        3,   {}},
    {"ratio_above_six",              "10",         "61",         4,     "12 ", 0,     NOTICE,   "10",         "61",         "",      "",           0,   {}},
    {"persons_the_smaller",          "20",         "10",         4,     "12 ", 0,     SIZED,    "20",         "10",         "750",   "24",         3,   {},                                           "20625"},
    {"bound_550_is_index_2",         "11",         "20",         4,     "10 ", 0,     SIZED,    "11",         "20",         "500",   "39",         2,   {},                                           "33688"},
    {"negative_peak_term",           "1",          "1",          2,     "15 ", 0,     SIZED,    "1",          "1",          "200",   "6",          0,   {},                                           "5500"},
    {"smallest_bar_at_zero",         "3",          "3",          4,     "12 ", 0,     SIZED,    "3",          "3",          "200",   "6",          0,   {}},
    {"smallest_from_5",              "3",          "3",          4,     "12 ", 5,     SIZED,    "3",          "3",          "200",   "6",          0,   {MIN_WARNING}},
    {"largest_from_3",               "250",        "250",        4,     "12 ", 3,     SIZED,    "250",        "250",        "15000", "504",        20,  {MAX_WARNING}},
    {"largest_bar_at_20",            "250",        "250",        4,     "12 ", 20,    SIZED,    "250",        "250",        "15000", "504",        20,  {}},
    // The calculation works with the echoes, not with the typed values.
    {"echo_point",                   "12.4",       "60",         4,     "12 ", 0,     SIZED,    "12",         "60",         "750",   "153",        3,   {}},
    {"echo_half_down",               "12,5",       "60",         4,     "12 ", 0,     SIZED,    "12",         "60",         "750",   "153",        3,   {}},
    {"echo_half_up",                 "13,5",       "60",         4,     "12 ", 0,     SIZED,    "14",         "60",         "1000",  "150",        4,   {}},
    {"echo_rounds_up",               "12,6",       "60",         4,     "12 ", 0,     SIZED,    "13",         "60",         "750",   "153",        3,   {}},
    {"echo_negative",                "-12",        "-60",        4,     "12 ", 0,     SIZED,    "12",         "60",         "750",   "153",        3,   {}},
    // 60 / 9.5 and 60.5 / 10 are above 6; their echoes give exactly 6.
    {"typed_ratio_above_six",        "9,5",        "60",         4,     "12 ", 0,     SIZED,    "10",         "60",         "750",   "153",        3,   {}},
    {"persons_half_to_even",         "10",         "60,5",       4,     "12 ", 0,     SIZED,    "10",         "60",         "750",   "153",        3,   {}},
    {"echo_ratio_above_six",         "9,4",        "60",         4,     "12 ", 0,     NOTICE,   "9",          "60",         "",      "",           0,   {}},
    // Counts that are not acceptable: one warning after both boxes.
    {"showers_empty",                "",           "60",         4,     "12 ", 0,     REJECTED, "",           "60",         "",      "",           0,   {INPUT_WARNING}},
    {"showers_empty_persons_echoed", "",           "60,4",       4,     "12 ", 0,     REJECTED, "",           "60",         "",      "",           0,   {INPUT_WARNING}},
    {"persons_not_numeric",          "12",         "abc",        4,     "12 ", 0,     REJECTED, "12",         "",           "",      "",           0,   {INPUT_WARNING}},
    {"both_bad_warn_once",           "x",          "",           4,     "12 ", 0,     REJECTED, "",           "",           "",      "",           0,   {INPUT_WARNING}},
    {"echo_zero_warns_twice",        "00",         "60",         4,     "12 ", 0,     REJECTED, "",           "60",         "",      "",           0,   {INPUT_WARNING, INPUT_WARNING}},
    {"two_echoes_zero",              "0,4",        "-0,3",       4,     "12 ", 0,     REJECTED, "",           "",           "",      "",           0,   {INPUT_WARNING, INPUT_WARNING, INPUT_WARNING}},
    {"zero_then_empty",              "00",         "",           4,     "12 ", 0,     REJECTED, "",           "",           "",      "",           0,   {INPUT_WARNING, INPUT_WARNING}},
    // An echo beyond 32 bits cannot be written back: not acceptable.
    {"echo_too_large",               "3000000000", "60",         4,     "12 ", 0,     REJECTED, "",           "60",         "",      "",           0,   {INPUT_WARNING}},
    // The largest counts that echo: the power is beyond 32 bits and shows
    // all its digits; the required volume is far above twice 15000 litres.
    {"power_beyond_32_bits",         "2000000000", "2000000000", 4,     "12 ", 3,     SIZED,    "2000000000", "2000000000", "15000", "5372092855", 20,  {MIN_WARNING},                                "4619999855625"},
};
// clang-format on

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CalculateCase& c, std::ostream* os) { *os << c.name; }

// Parameterised over CALCULATE_CASES; the instantiation below names each test after its row.
class SportsCentreCalculateTable : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(SportsCentreCalculateTable, ShowsTheBoxesWarningsAndNoticeOfTheCase) {
    const CalculateCase& c = GetParam();
    SportsCentreHarness h;
    // Placing the bar first lets each row start from any position. That start decides whether a
    // warning fires when calculate moves the bar to an end of the series.
    h.place_bar(c.start_position);
    h.inputs.peak_hours = c.peak_hours;
    h.flow_entry = c.flow_entry;

    EXPECT_EQ(h.calculate_for(c.showers, c.persons), c.outcome);
    EXPECT_EQ(h.view.text(TextBox::txtnd), c.showers_box);
    EXPECT_EQ(h.view.text(TextBox::txtmdh), c.persons_box);
    EXPECT_EQ(h.volume_box(), c.volume_box);
    EXPECT_EQ(h.power_box(), c.power_box);
    EXPECT_EQ(h.view.bar, c.position);
    EXPECT_EQ(h.model.position(), c.position);
    EXPECT_EQ(h.view.warnings, c.warnings);
    // Every row, refused or not, leaves both the unit combo and the model at kW.
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
    // Only a sized result enables the bar, and only an exceeded occupancy shows the notice. A
    // fresh harness with refused counts leaves both off.
    EXPECT_EQ(h.view.bar_enabled, c.outcome == Outcome::sized);
    EXPECT_EQ(h.view.notice_visible, c.outcome == Outcome::occupancy_exceeded);
    EXPECT_FALSE(h.view.bar_left_range);
    if (c.outcome == Outcome::sized) {
        // A sized result holds the series volume at the bar's position, at most six persons per
        // shower, and a required volume no greater than the recommended maximum.
        EXPECT_EQ(h.model.volume(), h.model.series()[c.position]);
        EXPECT_LE(h.model.persons_per_hour / h.model.showers, 6);
        EXPECT_LE(h.model.required_volume, h.model.recommended_max);
    } else {
        // A fresh harness has computed nothing, so refused and noticed rows leave both volumes at
        // zero.
        EXPECT_EQ(h.model.volume(), 0) << "nothing computed";
        EXPECT_EQ(h.model.required_volume, 0);
    }
    // The unit change comes last so that it cannot affect the kW boxes compared above.
    if (c.power_box_in_kcal) {
        h.choose_unit(PowerUnit::kcal_per_h);
        EXPECT_EQ(h.power_box(), c.power_box_in_kcal);
    }
}

// The lambda turns each row's name into its test's name.
INSTANTIATE_TEST_SUITE_P(Cases, SportsCentreCalculateTable, ::testing::ValuesIn(CALCULATE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// At either end of the series the warning falls between the nested step's two volume writes. It
// comes before calculate writes the volume again and then the power, and the stored outcome names
// which end was reached.
TEST(SportsCentreCalculate, EndsOfTheSeriesWarnBeforeThePowerIsWritten) {
    const struct {
        const char* count;
        int start_position;
        std::vector<std::string> log;
        StepOutcome outcome;
    } cases[] = {
        {"3",
         5,
         {"cboun=kW", "txtnd=3", "txtmdh=3", "notice hidden", "bar=0", "txtva=200",
          "warn: " + MIN_WARNING, "txtva=200", "txtva=200", "txtp=6", "bar enabled"},
         StepOutcome::below_minimum},
        {"250",
         3,
         {"cboun=kW", "txtnd=250", "txtmdh=250", "notice hidden", "bar=20", "txtva=15000",
          "warn: " + MAX_WARNING, "txtva=15000", "txtva=15000", "txtp=504", "bar enabled"},
         StepOutcome::above_maximum},
    };
    for (const auto& c : cases) {
        SportsCentreHarness h;
        h.place_bar(c.start_position);
        h.calculate_for(c.count, c.count);
        EXPECT_EQ(h.view.log, c.log) << c.count;
        EXPECT_EQ(h.outcomes, (std::vector<std::optional<StepOutcome>>{c.outcome})) << c.count;
    }
}

TEST(SportsCentreCalculate, OccupancyNoticeAloneAndItsLines) {
    SportsCentreHarness h;
    // Above six persons per shower only the echoes and the notice are written: no volume, no power
    // and no bar.
    EXPECT_EQ(h.calculate_for("10", "61"), Outcome::occupancy_exceeded);
    EXPECT_EQ(h.view.log,
              (std::vector<std::string>{"cboun=kW", "txtnd=10", "txtmdh=61", "notice shown"}));
    // The lines keep their leading and trailing spaces exactly.
    EXPECT_EQ(h.view.notice_lines, (std::vector<std::string>{
                                       " ATENCIÓN !!! Modificar datos de entrada: ",
                                       " · El número de personas por ducha y hora ",
                                       " excede del máximo permitido. Se considera  ",
                                       " un tiempo de ocupación de 10 minutos por ",
                                       " persona y ducha (el tiempo de consumo de ",
                                       " agua por ducha es inferior). ",
                                   }));
}

TEST(SportsCentreCalculate, OccupancyLeavesTheEarlierResultAndTheBar) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    // peak_hours changes before the refused calculation, which shows that the model takes none of
    // the new inputs when the ratio check fails.
    h.inputs.peak_hours = 3;
    h.clear_records();
    EXPECT_EQ(h.calculate_for("10", "61"), Outcome::occupancy_exceeded);
    // Nothing of the refused calculation is taken: the steps that follow
    // work on the figures of the result shown.
    EXPECT_EQ(h.model.showers, 12);
    EXPECT_EQ(h.model.persons_per_hour, 60);
    EXPECT_EQ(h.model.peak_hours, 4);
    EXPECT_EQ(h.model.required_volume, 720);
    EXPECT_EQ(h.model.peak_consumption, 14400);
    EXPECT_EQ(h.model.volume(), 750);
    EXPECT_EQ(h.volume_box(), "750");
    EXPECT_EQ(h.power_box(), "153");
    EXPECT_EQ(h.view.bar, 3);
    EXPECT_TRUE(h.view.bar_enabled) << "neither moved nor enabled nor disabled";
    // No bar step ran, so nothing was recorded after clear_records.
    EXPECT_TRUE(h.outcomes.empty());
}

TEST(SportsCentreCalculate, NoticeStaysUntilACalculationPassesTheCheck) {
    SportsCentreHarness h;
    h.calculate_for("10", "61");
    // Rejected counts leave the notice as it stands; only a sized result hides it.
    EXPECT_EQ(h.calculate_for("", "61"), Outcome::counts_rejected);
    EXPECT_TRUE(h.view.notice_visible);
    EXPECT_EQ(h.calculate_for("10", "60"), Outcome::sized);
    EXPECT_FALSE(h.view.notice_visible);
    EXPECT_EQ(h.view.notice_lines.size(), 6u) << "hiding keeps the lines";
}

TEST(SportsCentreCalculate, EchoZeroWarnsInTheCheckThenInTheCalculation) {
    SportsCentreHarness h;
    h.calculate_for("00", "60");
    // The echoed 0 reaches the keystroke check, which warns and empties txtnd. Calculate then
    // warns again after echoing txtmdh.
    EXPECT_EQ(h.view.log,
              (std::vector<std::string>{"cboun=kW", "txtnd=0", "warn: " + INPUT_WARNING,
                                        "txtnd=", "txtmdh=60", "warn: " + INPUT_WARNING}));
}

TEST(SportsCentreCalculate, KcalChosenBeforeIsPutBackToKw) {
    SportsCentreHarness h;
    h.choose_unit(PowerUnit::kcal_per_h);
    // Before any calculation the power is zero in either unit.
    EXPECT_EQ(h.power_box(), "0");
    h.calculate_for("12", "60");
    EXPECT_EQ(h.view.choice(ComboBox::cboun), "kW");
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
    EXPECT_EQ(h.power_box(), "153");
}

// Only the unit changes, and the power held with it; the power box shows
// that power in kW.
TEST(SportsCentreCalculate, RejectedCountsChangeOnlyTheUnitAndThePowerHeldWithIt) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    h.choose_unit(PowerUnit::kcal_per_h);
    h.clear_records();
    // The empty persons box rejects the counts after the unit has been put back to kW.
    EXPECT_EQ(h.calculate_for("12", ""), Outcome::counts_rejected);
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
    EXPECT_NEAR(h.model.power(), 152.7689, 1e-4) << "converted with the unit";
    EXPECT_EQ(h.power_box(), "153");
    // Only the power box is rewritten, converted back to kW. The volume box and the bar get no
    // write.
    EXPECT_EQ(h.view.log, (std::vector<std::string>{"cboun=kW", "txtnd=12", "txtmdh=",
                                                    "warn: " + INPUT_WARNING, "txtp=153"}));
}

TEST(SportsCentreCalculate, ResetZeroesVolumeAndPowerOnly) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    // reset() clears only the result. The bar position, the unit and the figures behind the volume
    // all stay.
    h.model.reset();
    EXPECT_EQ(h.model.volume(), 0);
    EXPECT_EQ(h.model.power(), 0);
    EXPECT_EQ(h.model.position(), 3);
    EXPECT_EQ(h.model.current_unit(), PowerUnit::kW);
    EXPECT_EQ(h.model.required_volume, 720);
    EXPECT_EQ(h.model.peak_power(), 119437.5);
    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_EQ(h.power_box(), "0");

    h.clear_records();
    // With the bar still at 3, recalculating runs no bar step, yet calculate itself rewrites both
    // boxes.
    h.calculate_for("12", "60");
    EXPECT_EQ(h.volume_box(), "750");
    EXPECT_EQ(h.power_box(), "153");
    EXPECT_TRUE(h.outcomes.empty()) << "the bar already stood at 3";
}

// A required volume above twice the largest tank (401 showers and persons at
// 15 litres a minute: 30075 litres) still gets 15000 litres at position 20;
// coming from elsewhere the minimum warning is shown and the bar stays.
TEST(SportsCentreCalculate, RequiredAboveTwiceTheLargestKeepsTheBarAt20) {
    // Starting at 20, the bar does not move and no step warns.
    for (int start : {3, 19, 20}) {
        SportsCentreHarness h;
        h.place_bar(start);
        h.flow_entry = "15 ";
        EXPECT_EQ(h.calculate_for("401", "401"), Outcome::sized);
        // 30075 l is more than twice the last tank's 15000 l.
        EXPECT_EQ(h.model.required_volume, 30075);
        EXPECT_EQ(h.view.warnings,
                  start == 20 ? std::vector<std::string>{} : std::vector<std::string>{MIN_WARNING});
        EXPECT_EQ(h.view.bar, 20);
        EXPECT_EQ(h.model.volume(), 15000);
        EXPECT_EQ(h.volume_box(), "15000");
        // The 1179 kW power is the same whichever position the bar came from.
        EXPECT_EQ(h.power_box(), "1179");
        EXPECT_TRUE(h.view.bar_enabled);
        EXPECT_FALSE(h.view.bar_left_range);
    }
}

// The check refuses a lone 0, a lone sign or separator, letters and two separators. It accepts
// empty text, zeros written with more characters, a sign, either separator at either end, and
// surrounding spaces.
TEST(SportsCentreValidate, RefusesAtTheKeystroke) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"", true},     {"00", true},   {"0,0", true},  {"-5", true},
                 {"12,5", true}, {"12.5", true}, {"12,", true},  {"12.", true},
                 {",5", true},   {" 7 ", true},  {"0", false},   {"-", false},
                 {",", false},   {"a", false},   {"12a", false}, {"1,2,3", false}};
    for (TextBox box : {TextBox::txtnd, TextBox::txtmdh}) {
        for (const auto& c : cases) {
            SportsCentreHarness h;
            // The text is stored directly, so the harness's on_text_changed hook does not run the
            // check a second time.
            h.view.texts[box] = c.text;  // the change the screen reports
            const bool verdict = h.model.validate_count_text(box, c.text, h.view);
            SCOPED_TRACE(std::string(control_name(box)) + " '" + c.text + "'");
            EXPECT_EQ(verdict, c.accepted);
            // An accepted text writes nothing and leaves the box as typed.
            if (c.accepted) {
                EXPECT_TRUE(h.view.log.empty());
                EXPECT_EQ(h.view.text(box), c.text);
            } else {
                // Warned while the box still holds the text, then emptied;
                // the nested check accepts the empty text silently.
                EXPECT_EQ(h.view.log,
                          (std::vector<std::string>{"warn: " + INPUT_WARNING,
                                                    std::string(control_name(box)) + "="}));
                EXPECT_EQ(h.view.text(box), "");
            }
        }
    }
}

TEST(SportsCentreValidate, LeavesNothingInTheModel) {
    SportsCentreHarness h;
    // type() goes through the view, so each refused text warns and is emptied by the keystroke
    // check.
    h.type(TextBox::txtnd, "0");
    h.type(TextBox::txtmdh, "abc");
    EXPECT_EQ(h.view.warnings, (std::vector<std::string>{INPUT_WARNING, INPUT_WARNING}));
    h.type(TextBox::txtnd, "12");
    h.type(TextBox::txtmdh, "60");
    // The refused keystrokes left no trace, so valid counts typed afterwards size as in the worked
    // example.
    EXPECT_EQ(h.press_calculate(), Outcome::sized);
    EXPECT_EQ(h.power_box(), "153");
}

}  // namespace
}  // namespace sports_centre_sizing_test
