#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "zoltera/numbers/entry_number.h"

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
    // name             text     numeric  value  echo
    {"point",           "2.5",   true,    2.5,   "2"},
    {"comma",           "2,5",   true,    2.5,   "2"},
    {"half_up_to_even", "3,5",   true,    3.5,   "4"},
    {"negative_half",   "-2,5",  true,    -2.5,  "2"},
    {"point_not_group", "1.000", true,    1.0,   "1"},
    {"trailing_comma",  "2,",    true,    2.0,   "2"},
    {"leading_comma",   ",5",    true,    0.5,   "0"},
    {"blanks_around",   "  12 ", true,    12,    "12"},
    {"plus_sign",       "+7",    true,    7,     "7"},
    {"round_up",        "12,6",  true,    12.6,  "13"},
    {"empty",           "",      false,   0,     ""},
    {"letters",         "abc",   false,   0,     ""},
    {"lone_sign",       "-",     false,   0,     ""},
    {"lone_comma",      ",",     false,   0,     ""},
    {"two_commas",      "1,2,3", false,   0,     ""},
    {"point_and_comma", "1.2,3", false,   0,     ""},
    {"inner_blank",     "1 2",   false,   0,     ""},
    {"exponent",        "1e3",   false,   0,     ""},
    {"sign_after",      "5-",    false,   0,     ""},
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

// The keystroke checks of the count boxes: the hotel's rooms take a 0, the
// dwellings, showers and persons do not.
TEST(CountEntry, KeystrokeChecksOfTheCountBoxes) {
    const struct {
        const char* text;
        bool refused;          // by every count box
        bool refused_nonzero;  // by a box that takes no 0
    } cases[] = {
        // text   refused  refused_nonzero
        {"", false, false},   {"12", false, false}, {"12,", false, false}, {",5", false, false},
        {"-5", false, false}, {"00", false, false}, {" 0 ", false, false}, {"0", false, true},
        {"-", true, true},    {",", true, true},    {"abc", true, true},   {"1,2,3", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count_text_refused(c.text), c.refused) << "'" << c.text << "'";
        EXPECT_EQ(nonzero_count_text_refused(c.text), c.refused_nonzero) << "'" << c.text << "'";
    }
}

TEST(CountEntry, CommaLocaleIsInForceWhenAsked) {
    if (std::getenv("ZOLTERA_EXPECT_COMMA_LOCALE") == nullptr)
        GTEST_SKIP() << "run in the C locale";
    // The process really reads commas now; our reading must not care.
    EXPECT_EQ(std::strtod("2,5", nullptr), 2.5);
    EXPECT_EQ(parse_count_entry("2.5").value, 2.5);
}

TEST(EntryNumber, ReadsSelectorEntriesWhateverTheLocale) {
    const struct {
        std::string text;
        std::optional<double> number;
    } cases[] = {{"12 ", 12},
                 {"10 ", 10},
                 {"15 ", 15},
                 {"12", 12},
                 {" 4", 4},
                 {"45", 45},
                 {"2,5", 2.5},
                 {"2.5", 2.5},
                 {"", std::nullopt},
                 {" ", std::nullopt},
                 {"12 l", std::nullopt},
                 {"abc", std::nullopt},
                 // Beyond the range of a real: no number the program can use.
                 {"1" + std::string(309, '0'), std::nullopt},
                 {"-1" + std::string(309, '0'), std::nullopt},
                 {"1" + std::string(308, '0'), 1e308}};
    for (const auto& c : cases) {
        EXPECT_EQ(read_entry_number(c.text), c.number) << "'" << c.text << "'";
    }
}

}  // namespace
