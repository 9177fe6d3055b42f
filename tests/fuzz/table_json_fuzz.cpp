// libFuzzer entry: the JSON table reader. Whatever the bytes, the reader
// ends without throwing; the columns are named once, before any row, none
// empty and none twice; the rows are numbered 1, 2, 3...; a sound row has
// one cell per column; writing the sound rows and reading them back gives
// them again. The same bytes are read again with an element bounded to a
// few bytes, which short inputs reach: a bound only cuts the reading short
// (the rows before it the same), it never changes a row.
#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_fail.h"
#include "zoltera/batch/table_json.h"

using zoltera::fuzz::fail;
using zoltera::JsonProblem;

namespace {

// A bound of 48 bytes, small enough that short fuzz inputs reach it; the full reading uses
// JSON_ELEMENT_LIMIT_BYTES instead.
constexpr std::size_t SMALL_BOUND = 48;

// What the row callback received, kept for comparing readings; the defaulted == compares all four
// fields.
struct Row {
    std::size_t number;
    JsonProblem problem;
    std::string key;
    std::vector<std::string> cells;
    bool operator==(const Row&) const = default;
};

// One reading's outcome: named is set by the column callback, and reading is the value
// read_json_table returns.
struct Read {
    bool named = false;
    std::vector<std::string> columns;
    std::vector<Row> rows;
    zoltera::JsonReading reading;
};

// The problems allowed as the whole reading's problem; any other problem there fails at the check
// after the reading.
bool stops_the_reading(JsonProblem problem) {
    switch (problem) {
        case JsonProblem::syntax:
        case JsonProblem::not_an_array:
        case JsonProblem::too_deep:
        case JsonProblem::number_too_large:
        case JsonProblem::element_too_long:
        case JsonProblem::empty_key:
        case JsonProblem::repeated_key: return true;
        default: return false;
    }
}

// The problems a row may carry; repeated_key is in this list and in stops_the_reading.
bool of_a_row(JsonProblem problem) {
    return problem == JsonProblem::none || problem == JsonProblem::repeated_key ||
           problem == JsonProblem::not_an_object || problem == JsonProblem::unknown_key ||
           problem == JsonProblem::not_text_or_number;
}

// Reads the text with the given element bound, checking order and naming rules inside the
// callbacks as each one fires, then checks how the reading stopped.
Read read(const std::string& text, std::size_t bound) {
    Read out;
    std::istringstream in(text);
    out.reading = zoltera::read_json_table(
        in,
        [&](const std::vector<std::string>& columns) {
            if (out.named) fail("the columns named twice");
            if (!out.rows.empty()) fail("the columns named after a row");
            out.named = true;
            out.columns = columns;
            std::set<std::string> seen;
            for (const std::string& name : columns) {
                if (name.empty()) fail("an empty column name");
                if (!seen.insert(name).second) fail("a column named twice");
            }
        },
        [&](const zoltera::JsonRow& row) {
            if (!out.named) fail("a row before the columns");
            // The first row must be number 1 and each later one the count so far plus one.
            if (row.number != out.rows.size() + 1) fail("rows not numbered 1, 2, 3...");
            if (!of_a_row(row.problem)) fail("a row with a problem of the whole reading");
            if (row.problem == JsonProblem::none && row.cells.size() != out.columns.size())
                fail("a sound row without a cell per column");
            // Cells are dropped for rows with a problem, so comparing rows between readings never
            // depends on them.
            out.rows.push_back({row.number, row.problem, row.key,
                                row.problem == JsonProblem::none ? row.cells
                                                                 : std::vector<std::string>{}});
        },
        bound);
    const zoltera::JsonReading& r = out.reading;
    if (r.problem != JsonProblem::none && !stops_the_reading(r.problem))
        fail("a reading stopped by a problem of a row");
    if (r.problem != JsonProblem::none && zoltera::json_reading_text(r).empty())
        fail("a stop without a text");
    // The stop byte may be at most one past the text's size: for a 10-byte text, 11 passes and 12
    // fails.
    if (r.byte > text.size() + 1) fail("a stop beyond the end of the text");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Any element_too_long under the full limit fails, so this relies on the fuzzed texts being
    // shorter than JSON_ELEMENT_LIMIT_BYTES.
    const Read full = read(text, zoltera::JSON_ELEMENT_LIMIT_BYTES);
    if (full.reading.problem == JsonProblem::element_too_long)
        fail("an element of a short text over the bound");

    const Read bounded = read(text, SMALL_BOUND);
    // When the small bound was never reached, the reading must match the full one in everything,
    // the stop byte included.
    if (bounded.reading.problem != JsonProblem::element_too_long) {
        if (bounded.rows != full.rows || bounded.columns != full.columns ||
            bounded.reading.problem != full.reading.problem ||
            bounded.reading.byte != full.reading.byte)
            fail("a bound that was not reached changed the reading");
    } else {
        // Otherwise the bounded rows must be a prefix of the full rows; the size test comes first
        // so std::equal stays inside full.rows.
        if (bounded.rows.size() > full.rows.size() ||
            !std::equal(bounded.rows.begin(), bounded.rows.end(), full.rows.begin()))
            fail("a bound changed a row before it");
        // The columns are compared only if the bounded reading got as far as naming them.
        if (bounded.named && bounded.columns != full.columns) fail("a bound changed the columns");
    }

    // Without named columns there is no header to write, so the round trip is skipped.
    if (!full.named) return 0;
    std::ostringstream out;
    zoltera::JsonWriter writer(out, full.columns);
    std::vector<std::vector<std::string>> sound;
    for (const Row& row : full.rows) {
        if (row.problem != JsonProblem::none) continue;
        std::vector<zoltera::TableValue> values(row.cells.begin(), row.cells.end());
        writer.write_row(values);
        sound.push_back(row.cells);
    }
    writer.finish();
    // The written text is read back through the same checks, with the full limit.
    const Read back = read(out.str(), zoltera::JSON_ELEMENT_LIMIT_BYTES);
    if (back.reading.problem != JsonProblem::none) fail("a written table does not read back");
    // The columns are compared only when at least one sound row was written.
    if (!sound.empty() && back.columns != full.columns) fail("the columns read back differ");
    if (back.rows.size() != sound.size()) fail("not as many rows read back as written");
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (back.rows[i].problem != JsonProblem::none || back.rows[i].cells != sound[i])
            fail("a written row does not read back the same");
    }
    return 0;
}
