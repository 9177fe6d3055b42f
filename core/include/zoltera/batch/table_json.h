// The JSON form of the same tables: an array of objects, one per row, with
// the same keys as the CSV form's columns; the first object's keys name the
// columns, as the CSV form's header does. Read as a stream of the parser's
// events, without building the document: each row is handed on as soon as
// it is complete, so memory holds one row whatever the length of the
// array, and an element is bounded as a CSV row is (1 MiB).
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace zoltera {

enum class JsonProblem {
    none,
    // Of the whole reading, which stops there (rows before it were handed on):
    syntax,            // not JSON, or cut short
    not_an_array,      // the document is not an array, or its first element not an object
    too_deep,          // lists or objects nested more than JSON_DEPTH_LIMIT levels
    number_too_large,  // a number beyond the range of a double (1e999)
    element_too_long,  // an element of more than JSON_ELEMENT_LIMIT_BYTES
    empty_key,         // the first object has the key "", which cannot name a column
    // Of a row (and of the first object, which names the columns, the
    // whole reading):
    repeated_key,  // a key written twice in one object
    // Of a row, and reading goes on:
    not_an_object,       // an element of the array after the first is not an object
    unknown_key,         // a key the first object does not have
    not_text_or_number,  // a value that is an object, an array, true or false
};

// Rows are two levels deep; past this the text is no table (and a parser's
// levels stay bounded).
inline constexpr int JSON_DEPTH_LIMIT = 64;
// As CsvReader::ROW_LIMIT_BYTES: the bytes of one element of the array,
// from the end of the one before (the comma, blanks) to its own end.
inline constexpr std::size_t JSON_ELEMENT_LIMIT_BYTES = 1 << 20;

// What is wrong, in Spanish, to follow the element's number.
std::string json_problem_text(JsonProblem problem);

struct JsonRow {
    std::size_t number = 0;  // the element's place in the array, from 1
    JsonProblem problem = JsonProblem::none;
    std::string key;  // the key at fault, when one is
    // One per column, in the columns' order: a text as it is, a number in
    // the CSV form's convention ("20,5", read back by read_strict_number),
    // null or a missing key as an empty cell.
    std::vector<std::string> cells;
};

struct JsonReading {
    JsonProblem problem = JsonProblem::none;  // one that stops the whole reading, or none
    std::size_t byte = 0;                     // where the reading stopped, from 1
    std::size_t number = 0;                   // the element being read then, from 1; 0 outside any
    std::string key;                          // the key at fault, when one is
};

// A reading's problem in Spanish: where it stopped (the element, the key,
// the byte) and why.
std::string json_reading_text(const JsonReading& reading);

// Reads the array from `in`. The first object's keys, in their order, name
// the columns and are given to `columns` before its row; every element is
// then given to `row`, in order. A smaller bound on an element is for the
// fuzz harness, which reaches it with short inputs (the texts still name
// 1 MiB).
JsonReading read_json_table(std::istream& in,
                            const std::function<void(const std::vector<std::string>&)>& columns,
                            const std::function<void(const JsonRow&)>& row,
                            std::size_t element_limit = JSON_ELEMENT_LIMIT_BYTES);

// A cell to write: empty (null in JSON, an empty field in CSV), a text or a
// number.
using TableValue = std::variant<std::monostate, std::string, double>;

// Writes the array one object per line; the closing bracket on finish().
class JsonWriter {
public:
    JsonWriter(std::ostream& out, std::vector<std::string> columns);
    void write_row(const std::vector<TableValue>& values);
    void finish();

private:
    std::ostream& out_;
    std::vector<std::string> columns_;
    bool first_ = true;
};

}  // namespace zoltera
