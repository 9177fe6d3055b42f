/*
 * Tests CsvReader and CsvWriter on the semicolon-separated, decimal-comma convention that a
 * Spanish spreadsheet uses. The table-driven test builds a reader, which reads the header in its
 * constructor, checks problem() and columns(), then drains next() and compares each row's number,
 * problem and, for good rows only, cells. Further tests cover lookup of columns by name, the
 * per-row byte limit, reading cells with read_strict_number, the writer's quoting, and a
 * write-then-read round trip that must give the same table back.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zoltera/numbers/strict_number.h"
#include "zoltera/batch/table_csv.h"

using namespace zoltera;

namespace {

using Cells = std::vector<std::string>;

// number counts the header as 1, and blank rows that are skipped still advance it: in
// blank_rows_skipped_but_counted the first row returned is 4. cells is compared only for rows
// without a problem, so a faulty row expects it empty.
struct ExpectedRow {
    std::size_t number;
    CsvProblem problem;
    Cells cells;  // when the row has no problem
};

// header_problem is what problem() reports right after construction; when it is not none, columns
// is not checked and rows is empty, so next() must yield nothing.
struct CsvCase {
    const char* name;
    std::string text;
    CsvProblem header_problem;
    Cells columns;
    std::vector<ExpectedRow> rows;
};

// Prints only the case name in gtest failure output; the text itself may hold line ends and raw
// bytes.
void PrintTo(const CsvCase& c, std::ostream* out) { *out << c.name; }

// The writer puts this mark first and the reader drops it before the header; the mark alone leaves
// no_header, and only its first two bytes give not_utf8.
const std::string BOM = "\xEF\xBB\xBF";

// A row with a quoting fault is reported and reading resumes at the next line, but an unterminated
// quote consumes the rest of the input, so "4;5" never comes back as a row. The field count must
// match the header exactly, two or four against three both give field_count, and cells keep their
// blanks, since trimming is left to read_strict_number.
const CsvCase CSV_CASES[] = {
    {"spanish_spreadsheet",
     // As a Spanish spreadsheet saves it: mark, ';', decimal comma, CRLF,
     // quotes around a ';', a doubled quote and a line end.
     BOM + "edificio;viviendas;litros_bañera;nota\r\n"
           "viviendas;20;140,5;\"Bloque A; portal 2\"\r\n"
           "viviendas;8;120;\"el \"\"bueno\"\"\"\r\n"
           "viviendas;12;90;\"dos\r\nlíneas\"\r\n",
     CsvProblem::none,
     {"edificio", "viviendas", "litros_bañera", "nota"},
     {{2, CsvProblem::none, {"viviendas", "20", "140,5", "Bloque A; portal 2"}},
      {3, CsvProblem::none, {"viviendas", "8", "120", "el \"bueno\""}},
      {4, CsvProblem::none, {"viviendas", "12", "90", "dos\r\nlíneas"}}}},
    {"lf_no_mark_no_final_line_end",
     "a;b\n1;2\n3;4",
     CsvProblem::none,
     {"a", "b"},
     {{2, CsvProblem::none, {"1", "2"}}, {3, CsvProblem::none, {"3", "4"}}}},
    {"empty_fields_and_quoted_empty",
     "a;b;c\r\n;\"\";x\r\n",
     CsvProblem::none,
     {"a", "b", "c"},
     {{2, CsvProblem::none, {"", "", "x"}}}},
    {"blank_rows_skipped_but_counted",
     "a;b\r\n\r\n;\r\n1;2\r\n;\r\n",
     CsvProblem::none,
     {"a", "b"},
     {{4, CsvProblem::none, {"1", "2"}}}},
    {"blanks_kept_in_cells",
     "a;b\n  20 ; x \n",
     CsvProblem::none,
     {"a", "b"},
     {{2, CsvProblem::none, {"  20 ", " x "}}}},
    {"quote_inside_unquoted_field_then_reading_goes_on",
     "a;b\nab\"c;1\n2;3\n",
     CsvProblem::none,
     {"a", "b"},
     {{2, CsvProblem::quote_in_unquoted_field, {}}, {3, CsvProblem::none, {"2", "3"}}}},
    {"text_after_closing_quote_then_reading_goes_on",
     "a;b\n\"ab\"c;1\n2;3\n",
     CsvProblem::none,
     {"a", "b"},
     {{2, CsvProblem::text_after_closing_quote, {}}, {3, CsvProblem::none, {"2", "3"}}}},
    {"unterminated_quote_ends_the_table",
     "a;b\n1;2\n\"abc;3\n4;5\n",
     CsvProblem::none,
     {"a", "b"},
     {{2, CsvProblem::none, {"1", "2"}}, {3, CsvProblem::unterminated_quote, {}}}},
    {"too_few_and_too_many_fields",
     "a;b;c\n1;2\n1;2;3;4\n1;2;3\n",
     CsvProblem::none,
     {"a", "b", "c"},
     {{2, CsvProblem::field_count, {}},
      {3, CsvProblem::field_count, {}},
      {4, CsvProblem::none, {"1", "2", "3"}}}},
    {"latin1_text_refused",
     "a;b\nba\xF1"
     "era;1\n",
     CsvProblem::none,
     {"a", "b"},
     {{2, CsvProblem::not_utf8, {}}}},
    {"nothing_at_all", "", CsvProblem::no_header, {}, {}},
    {"only_the_mark", BOM, CsvProblem::no_header, {}, {}},
    {"half_a_mark",
     "\xEF\xBB"
     "a;b\n",
     CsvProblem::not_utf8,
     {},
     {}},
    {"repeated_column", "a;b;a\n1;2;3\n", CsvProblem::repeated_column_name, {}, {}},
    {"empty_column_name", "a;;b\n1;2;3\n", CsvProblem::empty_column_name, {}, {}},
    {"bad_quote_in_header", "\"a\"x;b\n", CsvProblem::text_after_closing_quote, {}, {}},
};

class CsvReaderTest : public ::testing::TestWithParam<CsvCase> {};

// Cells are copied only for rows without a problem, so whatever a faulty row leaves in its cells
// cannot affect the comparison.
TEST_P(CsvReaderTest, ReadsEveryRowOrSaysWhatIsWrongWithIt) {
    const CsvCase& c = GetParam();
    std::istringstream in(c.text);
    CsvReader reader(in);
    ASSERT_EQ(reader.problem(), c.header_problem);
    if (c.header_problem == CsvProblem::none) {
        EXPECT_EQ(reader.columns(), c.columns);
    }

    std::vector<ExpectedRow> read;
    CsvReader::Row row;
    // next() returns false once the table ends, and the same Row is filled again on each call.
    while (reader.next(row)) {
        read.push_back(
            {row.number, row.problem, row.problem == CsvProblem::none ? row.cells : Cells{}});
    }
    // Asserting on the count first keeps c.rows[i] in range in the loop below.
    ASSERT_EQ(read.size(), c.rows.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].number, c.rows[i].number) << "row " << i;
        EXPECT_EQ(read[i].problem, c.rows[i].problem) << "row " << i;
        EXPECT_EQ(read[i].cells, c.rows[i].cells) << "row " << i;
    }
}

// The generator uses each case's name, so the names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tables, CsvReaderTest, ::testing::ValuesIn(CSV_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Lookup matches header names exactly, including case and blanks, so "Viviendas" and "edificio "
// find nothing; the data row's cell "viviendas" plays no part in the lookup.
TEST(CsvReader, FindsColumnsByExactNameInAnyOrder) {
    std::istringstream in("viviendas;edificio\n20;viviendas\n");
    CsvReader reader(in);
    EXPECT_EQ(reader.column("edificio"), 1u);
    EXPECT_EQ(reader.column("viviendas"), 0u);
    EXPECT_EQ(reader.column("Viviendas"), std::nullopt);
    EXPECT_EQ(reader.column("edificio "), std::nullopt);
}

// The opening quote keeps the row going through the x's past ROW_LIMIT_BYTES; the reader reports
// row_too_long, then resumes after the next line end, so "1;2" is read whole and nothing follows.
TEST(CsvReader, RefusesARowOverTheLimitAndGoesOnAtTheNextLine) {
    std::string text = "a;b\n\"";
    text.append(CsvReader::ROW_LIMIT_BYTES + 10, 'x');
    text += "\n1;2\n";
    std::istringstream in(text);
    CsvReader reader(in);
    CsvReader::Row row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.problem, CsvProblem::row_too_long);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.problem, CsvProblem::none);
    EXPECT_EQ(row.cells, (Cells{"1", "2"}));
    EXPECT_FALSE(reader.next(row));
}

// The dereferences assume both names are in the header. Row 4, "20;", has an empty second cell,
// which read_strict_number reports as empty.
TEST(CsvReader, CellsReadAsStrictNumbersNameTheRowsFault) {
    // The faults of a badly typed sheet, each found in its own row.
    std::istringstream in("viviendas;litros_bañera\r\n20;140\r\n1.500;140\r\n20;\r\n20;abc\r\n");
    CsvReader reader(in);
    const std::size_t count = *reader.column("viviendas");
    const std::size_t litres = *reader.column("litros_bañera");
    std::vector<std::string> seen;
    CsvReader::Row row;
    while (reader.next(row)) {
        // Both columns are read for every row, so a fault in one cell does not hide the verdict on
        // the other cell in that row.
        for (const std::size_t column : {count, litres}) {
            const StrictNumber number = read_strict_number(row.cells[column]);
            seen.push_back(
                std::to_string(row.number) + " " + reader.columns()[column] + " " +
                (number.ok() ? "ok" : number_problem_text(number.problem, row.cells[column])));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "2 viviendas ok",
                        "2 litros_bañera ok",
                        "3 viviendas " + number_problem_text(NumberProblem::point, "1.500"),
                        "3 litros_bañera ok",
                        "4 viviendas ok",
                        "4 litros_bañera falta el número: la celda está vacía",
                        "5 viviendas ok",
                        "5 litros_bañera «abc» no es un número (se espera, por ejemplo, 20 o 20,5)",
                    }));
}

// Only cells holding a ';', a quote or a line end are quoted, with inner quotes doubled; empty
// cells stay bare. Each row ends in CRLF, while a bare LF inside a cell is kept as is within the
// quotes.
TEST(CsvWriter, WritesTheSpanishConventionWithQuotesOnlyWhereNeeded) {
    std::ostringstream out;
    CsvWriter writer(out);
    writer.write_row({"edificio", "potencia_kW", "error"});
    writer.write_row({"viviendas", decimal_comma_text(47.5), ""});
    writer.write_row({"hoteles", "", "El número de \"estrellas\"; revise"});
    writer.write_row({"polideportivo", "12", "dos\nlíneas"});
    EXPECT_EQ(out.str(), BOM +
                             "edificio;potencia_kW;error\r\n"
                             "viviendas;47,5;\r\n"
                             "hoteles;;\"El número de \"\"estrellas\"\"; revise\"\r\n"
                             "polideportivo;12;\"dos\nlíneas\"\r\n");
}

// The first row becomes the header, so its names must be distinct and nonempty for problem() to be
// none; the other rows test a lone ';', a pair of quotes, a CRLF inside a cell and blanks at both
// ends of a cell.
TEST(CsvWriter, WhatItWritesReadsBackTheSame) {
    const std::vector<Cells> table = {
        {"a", "b;c", "d\"e"}, {"", ";", "\"\""}, {"x\r\ny", " z ", "ñ"}, {"1,5", "", "-"}};
    std::ostringstream out;
    CsvWriter writer(out);
    for (const Cells& row : table) writer.write_row(row);
    std::istringstream in(out.str());
    CsvReader reader(in);
    ASSERT_EQ(reader.problem(), CsvProblem::none);
    EXPECT_EQ(reader.columns(), table[0]);
    CsvReader::Row row;
    for (std::size_t i = 1; i < table.size(); ++i) {
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.problem, CsvProblem::none);
        EXPECT_EQ(row.cells, table[i]);
    }
    EXPECT_FALSE(reader.next(row));
}

}  // namespace
