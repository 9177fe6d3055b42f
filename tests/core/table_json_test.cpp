/*
 * Runs read_json_table over a table of JSON texts. Each case records the problem the whole reading
 * ends with, the columns named by the first object, and every row passed to the row callback with
 * its number, problem and key. Further tests check the stop message with its byte position, that a
 * stream is never read much past the element bound, that number text reaches read_strict_number
 * unchanged, and that JsonWriter output reads back as the same cells. Rows are copied into ReadRow
 * so that faulty rows compare without their cells.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zoltera/numbers/strict_number.h"
#include "zoltera/batch/table_json.h"

using namespace zoltera;

namespace {

using Cells = std::vector<std::string>;

// A JsonRow copied into a plain value, so the defaulted == can compare the rows read with a case's
// expected rows field by field.
struct ReadRow {
    std::size_t number;
    JsonProblem problem;
    std::string key;
    Cells cells;  // when the row has no problem
    bool operator==(const ReadRow&) const = default;
};

// One table case. `columns` stays empty and `rows` holds only what came before the stop when the
// reading fails before the first object names the columns.
struct JsonCase {
    const char* name;
    std::string text;
    JsonProblem problem;
    Cells columns;
    std::vector<ReadRow> rows;
};

// Google Test prints a failing parameter through PrintTo. Printing only the name keeps a failure
// short when `text` is a megabyte or 100000 brackets long.
void PrintTo(const JsonCase& c, std::ostream* out) { *out << c.name; }

// `levels` lists, one in the other.
std::string nested(std::size_t levels) {
    // For example, nested(3) is "[[[]]]": three levels of empty lists.
    return std::string(levels, '[') + std::string(levels, ']');
}

// A row whose value "a" is `length` letters: 8 bytes more ({"a":"…"}),
// and the '[' or the comma before it counts with it.
std::string long_value(std::size_t length) {
    // For example, long_value(3) is {"a":"xxx"}, 11 bytes. With its '[' or comma that makes 12, so
    // length LIMIT-9 fills the bound exactly and LIMIT-8 passes it by one byte.
    return R"({"a":")" + std::string(length, 'x') + R"("})";
}

// Cells follow the column order of the first object, not each row's key order. A null and a
// missing key both give an empty cell. A faulty element gets a numbered row with its problem, and
// reading goes on; a stopping problem ends the rows there.
const JsonCase JSON_CASES[] = {
    {"same_keys_any_order",
     R"([{"edificio":"viviendas","viviendas":20,"litros_bañera":140.5},
         {"viviendas":"8","edificio":"viviendas","litros_bañera":null},
         {"edificio":"viviendas"}])",
     JsonProblem::none,
     {"edificio", "viviendas", "litros_bañera"},
     {{1, JsonProblem::none, "", {"viviendas", "20", "140,5"}},
      {2, JsonProblem::none, "", {"viviendas", "8", ""}},
      {3, JsonProblem::none, "", {"viviendas", "", ""}}}},
    {"faulty_elements_named_and_reading_goes_on",
     R"([{"a":1,"b":2},{"a":1,"c":3},{"a":true},5,[1],{"a":{"x":1}},{"a":-2.5e1}])",
     JsonProblem::none,
     {"a", "b"},
     {{1, JsonProblem::none, "", {"1", "2"}},
      {2, JsonProblem::unknown_key, "c", {}},
      {3, JsonProblem::not_text_or_number, "a", {}},
      {4, JsonProblem::not_an_object, "", {}},
      {5, JsonProblem::not_an_object, "", {}},
      {6, JsonProblem::not_text_or_number, "a", {}},
      {7, JsonProblem::none, "", {"-25", ""}}}},
    {"empty_array", "[]", JsonProblem::none, {}, {}},
    {"an_object_not_a_list", R"({"a":1})", JsonProblem::not_an_array, {}, {}},
    {"a_number_not_a_list", "7", JsonProblem::not_an_array, {}, {}},
    {"cut_short_after_a_row",
     R"([{"a":1},{"a":)",
     JsonProblem::syntax,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    {"not_json", "edificio;viviendas", JsonProblem::syntax, {}, {}},
    // No first object, no columns: not a table.
    {"a_list_of_numbers", "[5]", JsonProblem::not_an_array, {}, {}},
    {"a_list_of_lists", "[[1]]", JsonProblem::not_an_array, {}, {}},
    {"a_list_100000_deep", nested(100000), JsonProblem::not_an_array, {}, {}},
    // The array, the row and 62 lists are 64 levels; one more is too deep.
    {"a_value_nested_to_the_limit",
     R"([{"a":1},{"a":)" + nested(62) + "}]",
     JsonProblem::none,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}, {2, JsonProblem::not_text_or_number, "a", {}}}},
    {"a_value_nested_past_the_limit",
     R"([{"a":1},{"a":)" + nested(63) + "}]",
     JsonProblem::too_deep,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    {"a_value_nested_100000_deep",
     R"([{"a":1},{"a":)" + nested(100000) + "}]",
     JsonProblem::too_deep,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    {"an_element_nested_100000_deep",
     R"([{"a":1},)" + nested(100000) + "]",
     JsonProblem::too_deep,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    {"a_number_beyond_a_double",
     R"([{"a":1},{"a":1e999},{"a":2}])",
     JsonProblem::number_too_large,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    {"a_whole_number_of_401_digits",
     R"([{"a":)" + std::string(401, '9') + "}]",
     JsonProblem::number_too_large,
     {},
     {}},
    {"a_number_far_beyond_a_double", "[4E4444]", JsonProblem::number_too_large, {}, {}},
    {"a_negative_number_beyond_a_double",
     R"([{"a":-1e999}])",
     JsonProblem::number_too_large,
     {},
     {}},
    {"a_number_too_small_for_a_double_is_0",
     R"([{"a":1e-999}])",
     JsonProblem::none,
     {"a"},
     {{1, JsonProblem::none, "", {"0"}}}},
    // A key twice: in a row, the row is refused; in the first object, which
    // names the columns, the table, as a CSV header with a repeated column.
    {"a_key_twice_in_a_row",
     R"([{"a":1,"b":2},{"a":3,"b":4,"a":5},{"b":6}])",
     JsonProblem::none,
     {"a", "b"},
     {{1, JsonProblem::none, "", {"1", "2"}},
      {2, JsonProblem::repeated_key, "a", {}},
      {3, JsonProblem::none, "", {"", "6"}}}},
    {"a_key_twice_in_the_first_object",
     R"([{"a":1,"a":2},{"a":3}])",
     JsonProblem::repeated_key,
     {},
     {}},
    // "" names no column (a CSV header refuses an empty name).
    {"an_empty_key_in_the_first_object", R"([{"a":1,"":2}])", JsonProblem::empty_key, {}, {}},
    {"an_empty_key_in_a_row",
     R"([{"a":1},{"":2}])",
     JsonProblem::none,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}, {2, JsonProblem::unknown_key, "", {}}}},
    // An element is bounded as a CSV row: 1 MiB.
    {"an_element_at_the_bound",
     "[" + long_value(JSON_ELEMENT_LIMIT_BYTES - 9) + "," +
         long_value(JSON_ELEMENT_LIMIT_BYTES - 9) + "]",
     JsonProblem::none,
     {"a"},
     {{1, JsonProblem::none, "", {std::string(JSON_ELEMENT_LIMIT_BYTES - 9, 'x')}},
      {2, JsonProblem::none, "", {std::string(JSON_ELEMENT_LIMIT_BYTES - 9, 'x')}}}},
    {"a_first_element_past_the_bound",
     "[" + long_value(JSON_ELEMENT_LIMIT_BYTES - 8) + "]",
     JsonProblem::element_too_long,
     {},
     {}},
    {"blanks_past_the_bound_after_the_array",
     R"([{"a":1}])" + std::string(JSON_ELEMENT_LIMIT_BYTES + 1, ' ') + "x",
     JsonProblem::element_too_long,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    // Cut at the bound, the number's first megabyte is a number: not handed on.
    {"a_number_cut_by_the_bound",
     R"([{"a":1},0.)" + std::string(JSON_ELEMENT_LIMIT_BYTES, '0') + "]",
     JsonProblem::element_too_long,
     {"a"},
     {{1, JsonProblem::none, "", {"1"}}}},
    {"an_element_past_the_bound",
     R"([{"a":"x"},)" + long_value(JSON_ELEMENT_LIMIT_BYTES - 8) + "]",
     JsonProblem::element_too_long,
     {"a"},
     {{1, JsonProblem::none, "", {"x"}}}},
};

// The fixture has no state of its own; each case comes from GetParam.
class JsonTableTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonTableTest, ReadsEveryElementOrSaysWhatIsWrongWithIt) {
    const JsonCase& c = GetParam();
    std::istringstream in(c.text);
    Cells columns;
    // Counts calls to the columns callback. It must be called at most once, and not at all when
    // the first element already fails (as in "[5]").
    int named = 0;
    std::vector<ReadRow> rows;
    const JsonReading reading = read_json_table(
        in,
        [&](const Cells& names) {
            columns = names;
            ++named;
        },
        [&](const JsonRow& row) {
            // Cells are kept only for rows without a problem, which matches the empty cells
            // written in the expected faulty rows.
            rows.push_back({row.number, row.problem, row.key,
                            row.problem == JsonProblem::none ? row.cells : Cells{}});
        });
    // The problem returned is the one that stopped the whole reading. Faulty rows that reading
    // passed over leave it at none.
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(columns, c.columns);
    EXPECT_LE(named, 1);
    EXPECT_EQ(rows, c.rows);
}

// Each test is named after its case; the case names are written with underscores only, so they are
// usable as Google Test names.
INSTANTIATE_TEST_SUITE_P(Tables, JsonTableTest, ::testing::ValuesIn(JSON_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// One stop message to check. `said` is compared whole, including the byte position.
struct StopCase {
    const char* name;
    std::string text;
    const char* said;  // json_reading_text
};

// Where the reading stopped, counted by hand: the element, the key and the
// byte: the last of a number too large; else the last byte read, which
// after a number is the one after it (read to find the number's end).
TEST(JsonTable, AStoppedReadingSaysWhereAndWhy) {
    // clang-format off
    const StopCase cases[] = {
        {"number", R"([{"a":1},{"a":1e999}])", "elemento 2, clave «a»: un número es demasiado grande (byte 19)"},
        {"number as an element", "[4E4444]", "elemento 1: un número es demasiado grande (byte 7)"},
        {"401 digits", R"([{"a":)" + std::string(401, '9') + "}]", "elemento 1, clave «a»: un número es demasiado grande (byte 407)"},
        {"not objects", "[5]", "elemento 1: el archivo JSON no es una lista de objetos (byte 3)"},
        {"lists", "[[1]]", "elemento 1: el archivo JSON no es una lista de objetos (byte 2)"},
        {"an object", R"({"a":1})", "el archivo JSON no es una lista de objetos (byte 1)"},
        {"deep", R"([{"a":1},{"a":)" + nested(100) + "}]", "elemento 2, clave «a»: anida más de 64 niveles de listas u objetos (byte 77)"},
        {"key twice", R"([{"a":1,"a":2}])", "elemento 1, clave «a»: la clave está escrita dos veces en el objeto (byte 11)"},
        {"empty key", R"([{"a":1,"":2}])", "elemento 1, clave «»: una clave vacía no puede nombrar una columna (byte 10)"},
        {"long", R"([{"a":"x"},)" + long_value(2 * JSON_ELEMENT_LIMIT_BYTES) + "]", "el elemento 2 ocupa más de 1 MiB (byte 1048587)"},
        {"cut", R"([{"a":1},{"a":)", "elemento 2: el archivo no es JSON válido o está incompleto (byte 15)"},
    };
    // clang-format on
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        // The callbacks do nothing; only the returned reading is turned into text here.
        const JsonReading reading = read_json_table(
            in, [](const Cells&) {}, [](const JsonRow&) {});
        EXPECT_EQ(json_reading_text(reading), c.said);
    }
}

// A source of one endless string value, which counts what it gives; it
// ends after 8 MiB, so that a reader that takes it whole still ends.
class EndlessValue final : public std::streambuf {
public:
    // Counts the bytes consumed. Since no get area is ever set, every consumed byte passes through
    // uflow.
    std::size_t given = 0;

protected:
    // Gives the next byte without consuming it. It returns end of file once 8 bounds have been
    // given, which keeps a reader that takes the whole stream finite.
    int_type underflow() override {
        if (given >= 8 * JSON_ELEMENT_LIMIT_BYTES) return traits_type::eof();
        // The opening bytes start row 1 and an unterminated string value for "a"; every byte after
        // them is 'x'.
        return traits_type::to_int_type(given < OPENING.size() ? OPENING[given] : 'x');
    }
    // Consumes one byte: it peeks through underflow and counts the byte only when it is not end of
    // file.
    int_type uflow() override {
        const int_type c = underflow();
        if (!traits_type::eq_int_type(c, traits_type::eof())) ++given;
        return c;
    }

private:
    static constexpr std::string_view OPENING = R"([{"a":")";
};

// The value never ends, so only the element bound can stop the reading before the 8-bound end.
TEST(JsonTable, AValueIsReadNoFurtherThanTheBound) {
    EndlessValue source;
    std::istream in(&source);
    int rows = 0;
    const JsonReading reading = read_json_table(
        in, [](const Cells&) {}, [&](const JsonRow&) { ++rows; });
    EXPECT_EQ(reading.problem, JsonProblem::element_too_long);
    // The oversized first element gives no row and, judging by the other cases, names no columns
    // either.
    EXPECT_EQ(rows, 0);
    // The reader stops within the bound rather than taking the whole value first. At most
    // JSON_ELEMENT_LIMIT_BYTES bytes were pulled from the source.
    EXPECT_LE(source.given, JSON_ELEMENT_LIMIT_BYTES);
}

// The values need exact text: 47.09302325581395 has 16 significant digits, and 1e-7 is in exponent
// form. Any reformatting of the cell could change the double read back.
TEST(JsonTable, NumbersReachTheStrictReaderUnchanged) {
    std::istringstream in(R"([{"v":0.1},{"v":47.09302325581395},{"v":1e-7}])");
    std::vector<double> read;
    read_json_table(
        in, [](const Cells&) {},
        [&](const JsonRow& row) {
            // cells[0] is the only column, "v".
            const StrictNumber number = read_strict_number(row.cells[0]);
            EXPECT_TRUE(number.ok()) << row.cells[0];
            read.push_back(number.value);
        });
    EXPECT_EQ(read, (std::vector<double>{0.1, 47.09302325581395, 1e-7}));
}

// Each variant alternative of a row is written differently. A string is quoted with its inner
// quotes escaped, a double keeps its decimal point (750.0), and monostate becomes null. Each
// object goes on its own line, with a comma after every object but the last.
TEST(JsonWriter, WritesAnArrayOfObjectsOneALineThatReadsBack) {
    std::ostringstream out;
    JsonWriter writer(out, {"edificio", "volumen_l", "error"});
    writer.write_row({std::string("viviendas"), 750.0, std::monostate{}});
    writer.write_row(
        {std::string("hoteles"), std::monostate{}, std::string("Falta \"estrellas\"")});
    writer.finish();
    EXPECT_EQ(out.str(),
              "[\n"
              R"({"edificio":"viviendas","volumen_l":750.0,"error":null},)"
              "\n"
              R"({"edificio":"hoteles","volumen_l":null,"error":"Falta \"estrellas\""})"
              "\n"
              "]\n");

    // Reading the output back turns 750.0 into the cell "750" and null into an empty cell, the
    // same as a missing value.
    std::istringstream in(out.str());
    std::vector<Cells> rows;
    read_json_table(
        in, [](const Cells&) {}, [&](const JsonRow& row) { rows.push_back(row.cells); });
    EXPECT_EQ(rows, (std::vector<Cells>{{"viviendas", "750", ""},
                                        {"hoteles", "", "Falta \"estrellas\""}}));
}

// With no rows written, finish gives "[]" on one line instead of brackets on separate lines.
TEST(JsonWriter, AnEmptyTableIsAnEmptyArray) {
    std::ostringstream out;
    JsonWriter writer(out, {"a"});
    writer.finish();
    EXPECT_EQ(out.str(), "[]\n");
}

}  // namespace
