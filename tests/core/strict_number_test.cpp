/*
 * Tests the strict reader of decimal numbers typed with a comma as decimal mark, the Spanish
 * messages that describe what it refuses, and the writer that turns a real back into comma text.
 * The parameterised table pairs each input with the NumberProblem it must give and, only when that
 * is none, the value read. The round-trip test feeds the writer's output back into the reader,
 * which keeps the two in step: any text the writer makes must be read as the same double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zoltera/numbers/strict_number.h"

using namespace zoltera;

namespace {

// One cell and what read_strict_number must make of it; value is compared only when problem is
// none, so refused rows hold 0, which is never checked.
struct NumberCase {
    const char* text;
    NumberProblem problem;
    double value;  // when read
};

// Gives gtest a readable label for a failing case; the quotes make leading and trailing blanks and
// tabs visible.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << '\'' << c.text << '\''; }

// clang-format off
const NumberCase NUMBER_CASES[] = {
    // Read: plain decimals with the comma, blanks around, a sign.
    {"20",          NumberProblem::none,         20},
    {"20,5",        NumberProblem::none,         20.5},
    {"  20 ",       NumberProblem::none,         20},
    {"\t7\t",       NumberProblem::none,         7},
    {"0,05",        NumberProblem::none,         0.05},
    {"007",         NumberProblem::none,         7},
    {"-3,25",       NumberProblem::none,         -3.25},
    {"+4",          NumberProblem::none,         4},
    {"15000",       NumberProblem::none,         15000},
    // A point is never read: thousands or decimal mark, nobody can tell.
    {"1.500",       NumberProblem::point,        0},
    {"1,500.0",     NumberProblem::point,        0},
    {"20.5",        NumberProblem::point,        0},
    {".",           NumberProblem::point,        0},
    // Nothing there.
    {"",            NumberProblem::empty,        0},
    {"   ",         NumberProblem::empty,        0},
    // Not a plain decimal.
    {"abc",         NumberProblem::not_a_number, 0},
    {"2e3",         NumberProblem::not_a_number, 0},
    {"inf",         NumberProblem::not_a_number, 0},
    {"nan",         NumberProblem::not_a_number, 0},
    {"-inf",        NumberProblem::not_a_number, 0},
    {"0x10",        NumberProblem::not_a_number, 0},
    {"1 500",       NumberProblem::not_a_number, 0},
    {"1\xC2\xA0" "500", NumberProblem::not_a_number, 0},  // a no-break space as thousands mark
    {"1,5,0",       NumberProblem::not_a_number, 0},
    {"20,",         NumberProblem::not_a_number, 0},
    {",5",          NumberProblem::not_a_number, 0},
    {"-",           NumberProblem::not_a_number, 0},
    {"--2",         NumberProblem::not_a_number, 0},
    {"20 kW",       NumberProblem::not_a_number, 0},
    {"20%",         NumberProblem::not_a_number, 0},
    {"=20",         NumberProblem::not_a_number, 0},
    // Beyond a real.
    {"1" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000"
         "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000"
         "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000"
         "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000" "0000000000"
         "0000000000" "0000000000" "0000000000",
                    NumberProblem::out_of_range, 0},
};
// clang-format on

class StrictNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The exact EXPECT_EQ holds the reader to producing the same double the C++ literal gives, so
// "0,05" must equal 0.05 bit for bit, not just nearly.
TEST_P(StrictNumberTest, ReadsOnlyPlainDecimalsWithTheComma) {
    const NumberCase& c = GetParam();
    const StrictNumber number = read_strict_number(c.text);
    EXPECT_EQ(number.problem, c.problem);
    if (c.problem == NumberProblem::none) {
        EXPECT_EQ(number.value, c.value);
    }
}

// With no name generator the cases are numbered by their index in NUMBER_CASES, and PrintTo
// supplies the text in failure output.
INSTANTIATE_TEST_SUITE_P(Cells, StrictNumberTest, ::testing::ValuesIn(NUMBER_CASES));

// The message for none is empty; the point and not_a_number messages quote the cell text between
// «», while the empty message has no text to quote.
TEST(StrictNumberText, NamesTheCellAndWhatIsWrongInSpanish) {
    EXPECT_EQ(number_problem_text(NumberProblem::none, "20"), "");
    EXPECT_EQ(number_problem_text(NumberProblem::point, "1.500"),
              "«1.500» lleva un punto, que puede ser de millares o decimal: escriba el número sin "
              "separador de millares y con coma decimal (1500 o 1,5)");
    EXPECT_EQ(number_problem_text(NumberProblem::empty, ""),
              "falta el número: la celda está vacía");
    EXPECT_EQ(number_problem_text(NumberProblem::not_a_number, "abc"),
              "«abc» no es un número (se espera, por ejemplo, 20 o 20,5)");
}

struct WrittenCase {
    double value;
    const char* text;
};

// Shortest means 0.1 gives "0,1" rather than a long expansion; 1e21 is written out in full, with
// no exponent, since the reader refuses "2e3" as not_a_number.
TEST(DecimalCommaText, WritesTheShortestDecimalWithTheComma) {
    const WrittenCase cases[] = {
        {20, "20"},
        {20.5, "20,5"},
        {-0.001, "-0,001"},
        {15000, "15000"},
        {0.1, "0,1"},
        {1088.8, "1088,8"},
        {1e21, "1000000000000000000000"},
    };
    for (const WrittenCase& c : cases) EXPECT_EQ(decimal_comma_text(c.value), c.text) << c.value;
}

TEST(DecimalCommaText, ReadsBackAsTheSameReal) {
    for (const double value : {0.1, 2.0 / 3.0, 47.09302325581395, 1e-7, 123456789.125, 5e-324}) {
        const StrictNumber back = read_strict_number(decimal_comma_text(value));
        ASSERT_TRUE(back.ok()) << decimal_comma_text(value);
        EXPECT_EQ(back.value, value);
    }
}

}  // namespace
