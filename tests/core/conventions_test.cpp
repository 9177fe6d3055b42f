#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "recording_view.h"
#include "zoltera/count_entry.h"
#include "zoltera/conventions.h"
#include "zoltera/sizing_model.h"

using namespace zoltera;

namespace {

struct CountCase {
    const char* name;
    const char* text;
    bool numeric;
    double value;
    const char* echo;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << '\'' << c.text << '\''; }

// clang-format off
const CountCase COUNT_CASES[] = {
    {"point",            "2.5",    true,  2.5,  "2"},
    {"comma",            "2,5",    true,  2.5,  "2"},
    {"half_up_to_even",  "3,5",    true,  3.5,  "4"},
    {"negative_half",    "-2,5",   true, -2.5,  "2"},
    {"point_not_group",  "1.000",  true,  1.0,  "1"},
    {"trailing_comma",   "2,",     true,  2.0,  "2"},
    {"leading_comma",    ",5",     true,  0.5,  "0"},
    {"blanks_around",    "  12 ",  true,  12,   "12"},
    {"plus_sign",        "+7",     true,  7,    "7"},
    {"round_up",         "12,6",   true,  12.6, "13"},
    {"empty",            "",       false, 0,    ""},
    {"letters",          "abc",    false, 0,    ""},
    {"lone_sign",        "-",      false, 0,    ""},
    {"lone_comma",       ",",      false, 0,    ""},
    {"two_commas",       "1,2,3",  false, 0,    ""},
    {"point_and_comma",  "1.2,3",  false, 0,    ""},
    {"inner_blank",      "1 2",    false, 0,    ""},
    {"exponent",         "1e3",    false, 0,    ""},
    {"sign_after",       "5-",     false, 0,    ""},
};
// clang-format on

class CountEntryTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountEntryTest, ReadsTheSpanishDecimalWhateverTheLocale) {
    const CountCase& c = GetParam();
    const CountEntry entry = parse_count_entry(c.text);
    EXPECT_EQ(entry.numeric, c.numeric);
    if (c.numeric) {
        EXPECT_EQ(entry.value, c.value);
        EXPECT_EQ(entry.echo, c.echo);
        EXPECT_TRUE(entry.echo_fits);
    }
    // The validators' test reads points as commas, so it agrees on every case.
    EXPECT_EQ(passes_count_test(c.text), c.numeric);
}

INSTANTIATE_TEST_SUITE_P(Texts, CountEntryTest, ::testing::ValuesIn(COUNT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountEntry, TextsMetWhileTypingPassTheValidatorsTest) {
    for (const char* text : {"12.", "12,", ",5", ".5", "-5", "00", "0,0", " 0 "}) {
        EXPECT_TRUE(passes_count_test(text)) << text;
    }
}

TEST(CountEntry, EchoBeyondThe32BitRangeIsFlagged) {
    const CountEntry fits = parse_count_entry("2147483647");
    EXPECT_TRUE(fits.echo_fits);
    EXPECT_EQ(fits.echo, "2147483647");
    const CountEntry too_big = parse_count_entry("2147483648");
    EXPECT_TRUE(too_big.numeric);
    EXPECT_FALSE(too_big.echo_fits);
    // The largest power of ten a real holds: a number, far beyond 32 bits.
    const CountEntry huge = parse_count_entry("1" + std::string(308, '0'));
    EXPECT_TRUE(huge.numeric);
    EXPECT_EQ(huge.value, 1e308);
    EXPECT_FALSE(huge.echo_fits);
    const CountEntry tiny = parse_count_entry("0," + std::string(400, '0') + "1");
    EXPECT_TRUE(tiny.numeric);
    EXPECT_EQ(tiny.echo, "0");
}

// Digits beyond the range of a real (about 1.8e308) stand for no number:
// written as a decimal, but not numeric.
TEST(CountEntry, ValueBeyondTheRangeOfARealIsNotANumber) {
    for (const std::string& text :
         {"1" + std::string(309, '0'), "-1" + std::string(309, '0'), std::string(400, '9'),
          std::string(400, '9') + ",5", "2" + std::string(308, '0')}) {
        SCOPED_TRACE(text.substr(0, 3) + "... (" + std::to_string(text.size()) + " characters)");
        const CountEntry entry = parse_count_entry(text);
        EXPECT_FALSE(entry.numeric);
        EXPECT_FALSE(entry.echo_fits);
        EXPECT_EQ(entry.echo, "");
        EXPECT_TRUE(passes_count_test(text)) << "the validators judge the form alone";
    }
}

TEST(CountEntry, CommaLocaleIsInForceWhenAsked) {
    if (std::getenv("ZOLTERA_EXPECT_COMMA_LOCALE") == nullptr) GTEST_SKIP() << "run in the C locale";
    // The process really reads commas now; our reading must not care.
    EXPECT_EQ(std::strtod("2,5", nullptr), 2.5);
    EXPECT_EQ(parse_count_entry("2.5").value, 2.5);
}

TEST(SelectNominalVolume, BoundsBelongToTheLowerIndex) {
    const struct {
        double required;
        int index;
    } cases[] = {{0, 0},       {-50, 0},      {220, 0},          {220.0001, 1},  {340, 1},
                 {550, 2},     {720.13, 3},   {800, 3},          {1100, 4},      {5200, 10},
                 {14200, 19},  {14200.5, 20}, {1e9, 20},
                 {std::numeric_limits<double>::quiet_NaN(), 20},
                 {std::numeric_limits<double>::infinity(), 20}};
    for (const auto& c : cases) EXPECT_EQ(select_nominal_volume(c.required), c.index) << c.required;
}

TEST(RoundForDisplay, HalfToEvenPlainDigits) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{0.5, "0"},   {1.5, "2"},   {-0.5, "0"},       {-1.5, "-2"},       {2.5, "2"},
                 {46.5, "46"}, {47.5, "48"}, {40503.323, "40503"}, {2147483647.0, "2147483647"},
                 {-2147483648.0, "-2147483648"},
                 // Beyond 32 bits every whole-number digit is still shown.
                 {4294967296.0, "4294967296"}, {1e20, "100000000000000000000"}};
    for (const auto& c : cases) EXPECT_EQ(round_for_display(c.value), c.shown) << c.value;
    EXPECT_FALSE(is_displayable(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(is_displayable(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(round_for_display(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(GeneralFormat, SeriesEntriesArePlainWholeNumbers) {
    for (double litres : STANDARD_VOLUMES_LITRES) {
        EXPECT_EQ(general_format(litres), round_for_display(litres));
    }
}

TEST(BoilerPower, LargerTermTimesOnePointOne) {
    EXPECT_DOUBLE_EQ(boiler_power(36821.2027, 12500), 1.1 * 36821.2027);
    EXPECT_DOUBLE_EQ(boiler_power(-875, 5000), 5500);
    EXPECT_DOUBLE_EQ(boiler_power(100, 100), 110);
}

// A model with no figures of its own: only the power the test gives it.
struct PlainModel : SizingModel {
    PowerTerms power_terms_for(double) const override { return {}; }
    StepOutcome verdict_for_move(double, double) const override { return StepOutcome::accepted; }
    std::optional<StepOutcome> step_with_result(int, PowerUnit, SizingView&) override {
        return std::nullopt;
    }
};

TEST(SetPowerUnit, ConvertsOnlyOnAChangeOfUnit) {
    PlainModel model;
    test_support::RecordingView view;
    // Before any result every choice converts a power of 0.
    model.set_power_unit(PowerUnit::kW, view);
    EXPECT_EQ(view.text(TextBox::txtp), "0");
    EXPECT_EQ(model.current_unit, "kW");

    express_power(model, 40503.323, PowerUnit::kW);
    view.clear_log();
    model.set_power_unit(PowerUnit::kcal_per_h, view);
    EXPECT_EQ(view.log, (std::vector<std::string>{"txtp=40503"}));
    model.set_power_unit(PowerUnit::kcal_per_h, view);
    EXPECT_EQ(view.log.size(), 1u) << "the unit already held writes nothing";
    model.set_power_unit(PowerUnit::kW, view);
    EXPECT_EQ(view.text(TextBox::txtp), "47");
    EXPECT_EQ(model.current_unit, "kW");
}

}  // namespace
