// libFuzzer entry: the CSV table reader. Whatever the bytes, the reader
// ends, every row it calls sound has one cell per column, the row numbers
// rise, and writing the sound rows and reading them back gives them again.
// The same bytes are read again with a row bounded to a few bytes, which
// short inputs reach: up to the first row the bound refuses, every row is
// read as without it.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_fail.h"
#include "zoltera/numbers/strict_number.h"
#include "zoltera/batch/table_csv.h"

using zoltera::fuzz::fail;

namespace {

constexpr std::size_t SMALL_BOUND = 24;

void same_up_to_the_bound(const std::string& text) {
    std::istringstream full_in(text), bounded_in(text);
    zoltera::CsvReader full(full_in);
    zoltera::CsvReader bounded(bounded_in, SMALL_BOUND);
    if (bounded.problem() == zoltera::CsvProblem::row_too_long) return;
    if (bounded.problem() != full.problem() || bounded.columns() != full.columns())
        fail("a bound that was not reached changed the header");
    zoltera::CsvReader::Row a, b;
    while (bounded.next(b)) {
        if (!full.next(a)) fail("more rows read with a bound than without");
        if (b.problem == zoltera::CsvProblem::row_too_long) {
            if (b.number != a.number) fail("a row cut by the bound numbered otherwise");
            return;  // the reading goes on from the next line end
        }
        if (a.number != b.number || a.problem != b.problem ||
            (a.problem == zoltera::CsvProblem::none && a.cells != b.cells))
            fail("a bound that was not reached changed a row");
    }
    if (full.next(a)) fail("fewer rows read with a bound than without");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    same_up_to_the_bound(text);
    std::istringstream in(text);
    zoltera::CsvReader reader(in);
    if (reader.problem() != zoltera::CsvProblem::none) return 0;

    std::ostringstream out;
    zoltera::CsvWriter writer(out);
    writer.write_row(reader.columns());
    std::vector<std::vector<std::string>> sound;
    zoltera::CsvReader::Row row;
    std::size_t last = 1;
    while (reader.next(row)) {
        if (row.number <= last) fail("row numbers do not rise");
        last = row.number;
        if (row.problem != zoltera::CsvProblem::none) continue;
        if (row.cells.size() != reader.columns().size())
            fail("a sound row without a cell per column");
        for (const std::string& cell : row.cells) {
            const zoltera::StrictNumber number = zoltera::read_strict_number(cell);
            if (number.ok() &&
                zoltera::read_strict_number(zoltera::decimal_comma_text(number.value)).value !=
                    number.value) {
                fail("a number written back reads as another");
            }
        }
        writer.write_row(row.cells);
        sound.push_back(row.cells);
    }

    std::istringstream again(out.str());
    zoltera::CsvReader back(again);
    if (back.problem() != zoltera::CsvProblem::none) fail("a written header does not read back");
    if (back.columns() != reader.columns()) fail("the columns read back differ");
    for (const auto& cells : sound) {
        if (!back.next(row) || row.problem != zoltera::CsvProblem::none || row.cells != cells) {
            fail("a written row does not read back the same");
        }
    }
    if (back.next(row)) fail("more rows read back than written");
    return 0;
}
