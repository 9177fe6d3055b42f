/*
 * Reads and writes semicolon-separated tables in UTF-8. CsvReader works on the stream's buffer
 * directly: its constructor drops a byte-order mark and reads and checks the header. Each next
 * call then returns one data record, skipping blank ones and flagging a malformed one with a
 * CsvProblem rather than ending the reading. read_record splits a record through read_field, which
 * handles quoting and the per-row byte limit, and checks each field for UTF-8; after a fault in
 * mid-line it skips to the next line feed. CsvWriter writes a byte-order mark, then rows quoted
 * only where needed, each ended by CRLF.
 */
#include "zoltera/batch/table_csv.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

namespace zoltera {

namespace {

constexpr char SEPARATOR = ';';
constexpr char QUOTE = '"';
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int END = std::char_traits<char>::eof();

// A blank line reads as one empty field and ";;" as three; next skips both.
bool all_empty(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool is_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Narrowed for the lead bytes that could start an overlong form (E0, F0), a surrogate (ED)
        // or a code point above U+10FFFF (F4). For example, "é" is C3 A9: a lead byte in C2..DF
        // and A9 within 80..BF.
        unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
        if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            if (byte == 0xE0) low = 0xA0;
            if (byte == 0xED) high = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            if (byte == 0xF0) low = 0x90;
            if (byte == 0xF4) high = 0x8F;
        } else {
            // C0, C1, F5 to FF and a lone continuation byte (80..BF) start no sequence.
            return false;
        }
        // A sequence cut short by the field's end is refused.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80, max = k == 1 ? high : 0xBF;
            if (next < min || next > max) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::string csv_problem_text(CsvProblem problem) {
    switch (problem) {
        case CsvProblem::none: return {};
        case CsvProblem::no_header:
            return "el archivo no tiene ninguna fila: falta la fila de encabezados";
        case CsvProblem::empty_column_name: return "un encabezado de columna está vacío";
        case CsvProblem::repeated_column_name: return "dos columnas tienen el mismo encabezado";
        case CsvProblem::quote_in_unquoted_field:
            return "hay comillas dentro de un campo que no empieza por comillas";
        case CsvProblem::text_after_closing_quote:
            return "hay texto tras las comillas que cierran un campo";
        case CsvProblem::unterminated_quote: return "las comillas de un campo no se cierran";
        case CsvProblem::field_count:
            return "el número de campos no es el de columnas del encabezado";
        case CsvProblem::row_too_long: return "la fila ocupa más de 1 MiB";
        case CsvProblem::not_utf8:
            return "el texto no está en UTF-8 (guarde el archivo como CSV UTF-8)";
    }
    return {};
}

// Reads from in's buffer, so reading does not set the stream's own state flags.
CsvReader::CsvReader(std::istream& in, std::size_t row_limit)
    : in_(*in.rdbuf()), row_limit_(row_limit) {
    // A byte-order mark opens the stream or is not there at all.
    std::size_t matched = 0;
    // Matched bytes are consumed and cannot be put back, so a file that starts with EF but not the
    // full mark is refused as not UTF-8.
    while (matched < BYTE_ORDER_MARK.size() &&
           in_.sgetc() == static_cast<unsigned char>(BYTE_ORDER_MARK[matched])) {
        in_.sbumpc();
        ++matched;
    }
    if (matched != 0 && matched != BYTE_ORDER_MARK.size()) {
        header_problem_ = CsvProblem::not_utf8;
        return;
    }
    CsvProblem problem = CsvProblem::none;
    // read_record fails only on a stream with no byte left, so an empty file has no header.
    if (!read_record(columns_, problem)) {
        header_problem_ = CsvProblem::no_header;
        return;
    }
    if (problem != CsvProblem::none) {
        header_problem_ = problem;
        return;
    }
    // A set, not a search among the names before: a header of a megabyte
    // has 100 000 columns.
    std::unordered_set<std::string_view> named;
    for (const std::string& name : columns_) {
        if (name.empty()) {
            header_problem_ = CsvProblem::empty_column_name;
            return;
        }
        // The views point into columns_, which does not change while the set is in use.
        if (!named.insert(name).second) {
            header_problem_ = CsvProblem::repeated_column_name;
            return;
        }
    }
}

// A linear search; names are unique once the header has passed the checks.
std::optional<std::size_t> CsvReader::column(std::string_view name) const {
    const auto found = std::find(columns_.begin(), columns_.end(), name);
    if (found == columns_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - columns_.begin());
}

bool CsvReader::next(Row& row) {
    // After a header fault, no row is ever returned.
    if (header_problem_ != CsvProblem::none) return false;
    while (true) {
        row.problem = CsvProblem::none;
        if (!read_record(row.cells, row.problem)) return false;
        // Records are counted from 1, header and blank records included, so the first data record
        // is 2. A quoted field that spans lines makes this differ from line numbers.
        row.number = records_;
        // A faulty record is returned before the blank check, even if its cells are empty.
        if (row.problem != CsvProblem::none) return true;
        if (all_empty(row.cells)) continue;
        // A record with the wrong field count keeps its cells but carries field_count.
        if (row.cells.size() != columns_.size()) row.problem = CsvProblem::field_count;
        return true;
    }
}

bool CsvReader::read_record(std::vector<std::string>& cells, CsvProblem& problem) {
    // Each record starts at a fresh byte, so the stream's end here means no more records.
    if (in_.sgetc() == END) return false;
    ++records_;
    std::size_t used = 0;
    std::size_t row_bytes = 0;
    while (true) {
        // cells is reused across records: fields are added only as needed, and the surplus is cut
        // below.
        if (used == cells.size()) cells.emplace_back();
        std::string& field = cells[used++];
        field.clear();
        const Field end = read_field(field, problem, row_bytes);
        if (problem == CsvProblem::none && !is_utf8(field)) problem = CsvProblem::not_utf8;
        if (problem != CsvProblem::none) {
            // Skips the rest of the line only when the fault left it mid-line; unterminated_quote
            // has already reached the stream's end.
            if (end == Field::more) skip_line();
            cells.resize(used);
            return true;
        }
        if (end != Field::more) break;
    }
    cells.resize(used);
    return true;
}

// row_bytes adds up the field bytes of the whole row, counting neither separators nor the quotes
// around a field; a doubled quote counts once.
CsvReader::Field CsvReader::read_field(std::string& field, CsvProblem& problem,
                                       std::size_t& row_bytes) {
    const auto take = [&](char c) {
        if (++row_bytes > row_limit_) {
            problem = CsvProblem::row_too_long;
            return false;
        }
        field.push_back(c);
        return true;
    };
    // After the field: a separator, a line end (LF, CRLF or a lone CR) or
    // the stream's end.
    const auto ending = [&](int c) {
        if (c == SEPARATOR) {
            in_.sbumpc();
            return Field::more;
        }
        if (c == '\r') {
            in_.sbumpc();
            if (in_.sgetc() == '\n') in_.sbumpc();
            return Field::row_end;
        }
        if (c == '\n') {
            in_.sbumpc();
            return Field::row_end;
        }
        // Reached only at the stream's end, since the callers stop on every other byte.
        return Field::stream_end;
    };

    int c = in_.sgetc();
    if (c != QUOTE) {
        while (c != END && c != SEPARATOR && c != '\r' && c != '\n') {
            if (c == QUOTE) {
                problem = CsvProblem::quote_in_unquoted_field;
                return Field::more;
            }
            if (!take(static_cast<char>(c))) return Field::more;
            // snextc moves past the byte just taken and looks at the next one.
            c = in_.snextc();
        }
        return ending(c);
    }
    in_.sbumpc();  // the opening quote
    while (true) {
        c = in_.sbumpc();
        if (c == END) {
            problem = CsvProblem::unterminated_quote;
            return Field::stream_end;
        }
        if (c == QUOTE) {
            // A quote followed by another is one quote in the text, while a lone one closes the
            // field; for example, "a""b" reads as a"b.
            if (in_.sgetc() != QUOTE) break;
            in_.sbumpc();  // "" stands for one quote
        }
        if (!take(static_cast<char>(c))) return Field::more;
    }
    c = in_.sgetc();
    // As in "ab"c: the field is refused and the rest of its line is skipped.
    if (c != END && c != SEPARATOR && c != '\r' && c != '\n') {
        problem = CsvProblem::text_after_closing_quote;
        return Field::more;
    }
    return ending(c);
}

// Stops after a line feed; a lone CR does not end the skipped line.
void CsvReader::skip_line() {
    int c = in_.sgetc();
    while (c != END && c != '\n') c = in_.snextc();
    if (c == '\n') in_.sbumpc();
}

std::string csv_field(std::string_view text) {
    // Text with no separator, quote, CR or LF goes out as it is. Otherwise it is quoted with its
    // quotes doubled, so He said "hi" becomes "He said ""hi""".
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == QUOTE) quoted += QUOTE;
        quoted += c;
    }
    quoted += QUOTE;
    return quoted;
}

// The mark is written once, at construction, before any row.
CsvWriter::CsvWriter(std::ostream& out) : out_(out) { out_ << BYTE_ORDER_MARK; }

void CsvWriter::write_row(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0) out_ << SEPARATOR;
        out_ << csv_field(cells[i]);
    }
    out_ << "\r\n";
}

}  // namespace zoltera
