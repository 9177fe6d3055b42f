// libFuzzer entry: the CSV table reader. Whatever the bytes, the reader
// ends, every row it calls sound has one cell per column, the row numbers
// rise, and writing the sound rows and reading them back gives them again.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_fail.h"
#include "zoltera/strict_number.h"
#include "zoltera/table_csv.h"

using zoltera::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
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
