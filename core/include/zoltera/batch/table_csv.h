// Tables as a Spanish spreadsheet saves them as CSV: ';' between fields,
// the comma as decimal mark (see strict_number.h), an optional UTF-8
// byte-order mark, CRLF or LF line ends, fields in double quotes when they
// hold a ';', a quote ("" inside quotes) or a line end. The first row names
// the columns. The reader takes one row at a time from a stream and keeps
// only that row, so a table of any length reads in the same memory.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zoltera {

enum class CsvProblem {
    none,
    no_header,                 // the stream holds no row at all
    empty_column_name,         // a header field that names nothing
    repeated_column_name,      // two header fields with the same name
    quote_in_unquoted_field,   // ab"c
    text_after_closing_quote,  // "ab"c
    unterminated_quote,        // "ab... to the end of the stream
    field_count,               // not as many fields as the header names
    row_too_long,              // more than CsvReader::ROW_LIMIT_BYTES
    not_utf8,                  // bytes that are not UTF-8 text
};

// What is wrong, in Spanish, to follow the row number ("las comillas de un
// campo no se cierran").
std::string csv_problem_text(CsvProblem problem);

class CsvReader {
public:
    // A row longer than this is refused and skipped to the next line end,
    // so that a stray quote cannot make the reader hold the whole stream.
    static constexpr std::size_t ROW_LIMIT_BYTES = 1 << 20;

    // Reads the header row at once; problem() says whether it was read. A
    // smaller bound on a row is for the fuzz harness, which reaches it with
    // short inputs (the texts still name 1 MiB).
    explicit CsvReader(std::istream& in, std::size_t row_limit = ROW_LIMIT_BYTES);

    CsvProblem problem() const { return header_problem_; }
    const std::vector<std::string>& columns() const { return columns_; }
    // The column's position in every row, by its exact name.
    std::optional<std::size_t> column(std::string_view name) const;

    struct Row {
        std::size_t number = 0;  // as a spreadsheet numbers it: the header is row 1
        CsvProblem problem = CsvProblem::none;
        std::vector<std::string> cells;  // one per column when problem is none
    };

    // The next row into `row` (its storage reused), false at the end. A row
    // with a problem is returned as such and reading goes on at the next
    // one. Rows whose fields are all empty (blank lines, ";;;") are skipped
    // but counted in the numbering.
    bool next(Row& row);

private:
    enum class Field { more, row_end, stream_end };

    // Reads one row's fields into `cells`; false when the stream ended
    // before any character of it.
    bool read_record(std::vector<std::string>& cells, CsvProblem& problem);
    Field read_field(std::string& field, CsvProblem& problem, std::size_t& row_bytes);
    void skip_line();

    std::streambuf& in_;
    std::size_t row_limit_;
    std::vector<std::string> columns_;
    CsvProblem header_problem_ = CsvProblem::none;
    std::size_t records_ = 0;
};

// Writes a table in the same convention: byte-order mark (so that a
// spreadsheet opens it as UTF-8), ';', CRLF, quotes where a field needs
// them. Numbers are written by the caller with decimal_comma_text().
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out);
    void write_row(const std::vector<std::string>& cells);

private:
    std::ostream& out_;
};

// `text` as one CSV field: quoted when it holds ';', '"', CR or LF.
std::string csv_field(std::string_view text);

}  // namespace zoltera
