#include "zoltera/batch/table_json.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <streambuf>
#include <string>
#include <unordered_map>

#include "zoltera/numbers/plain_text.h"
#include "zoltera/numbers/strict_number.h"

namespace zoltera {

namespace {

using Json = nlohmann::ordered_json;

// The input as the parser takes it, a byte at a time, counted: from the
// start, and again from each `next_element()`, at most `limit` bytes are
// given, and then the input ends as if cut there, so that no token (a
// string of a gigabyte) is ever held whole.
class CountedInput final : public std::streambuf {
public:
    CountedInput(std::streambuf& source, std::size_t limit)
        : source_(source), limit_(limit), end_(limit) {}

    void next_element() { end_ = taken_ + limit_; }
    std::size_t taken() const { return taken_; }
    // Whether the reader asked for a byte beyond those allowed.
    bool cut() const { return cut_; }

protected:
    int_type underflow() override {
        if (taken_ >= end_) return stop();
        return source_.sgetc();
    }
    int_type uflow() override {
        if (taken_ >= end_) return stop();
        const int_type c = source_.sbumpc();
        if (!traits_type::eq_int_type(c, traits_type::eof())) ++taken_;
        return c;
    }

private:
    int_type stop() {
        cut_ = true;
        return traits_type::eof();
    }

    std::streambuf& source_;
    std::size_t limit_;
    std::size_t taken_ = 0;
    std::size_t end_;
    bool cut_ = false;
};

// The parser's events, turned into rows. Levels: 0 outside the array, 1 in
// the array, 2 in an element, more inside an element's value.
class TableEvents final : public nlohmann::json_sax<Json> {
public:
    TableEvents(CountedInput& input,
                const std::function<void(const std::vector<std::string>&)>& columns,
                const std::function<void(const JsonRow&)>& row)
        : input_(input), columns_(columns), row_(row) {}

    const JsonReading& reading() const { return reading_; }

    // After the parser: blanks after the array are bounded too (once cut,
    // what followed was not read).
    void ended() {
        if (reading_.problem == JsonProblem::none && input_.cut())
            stop(JsonProblem::element_too_long);
    }

    bool null() override { return primitive(std::string()); }
    bool boolean(bool) override { return primitive(std::nullopt); }
    bool number_integer(number_integer_t value) override {
        return primitive(std::to_string(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return primitive(std::to_string(value));
    }
    bool number_float(number_float_t value, const string_t&) override {
        return primitive(decimal_comma_text(value));
    }
    bool string(string_t& value) override { return primitive(std::move(value)); }
    bool binary(binary_t&) override { return primitive(std::nullopt); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) return stop(JsonProblem::not_an_array);
        if (depth_ == 1 && !begin_element(true)) return false;
        if (depth_ == 2) not_a_cell();
        return enter();
    }
    bool start_array(std::size_t) override {
        if (depth_ == 1 && !begin_element(false)) return false;
        if (depth_ == 2) not_a_cell();
        return enter();
    }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }

    bool key(string_t& key) override {
        if (depth_ != 2) return true;
        cell_.reset();
        if (!named_) {
            // The first object: its keys name the columns.
            if (key.empty()) return stop(JsonProblem::empty_key, key);
            if (!index_.emplace(key, names_.size()).second)
                return stop(JsonProblem::repeated_key, key);
            names_.push_back(key);
            current_.cells.emplace_back();
            if (current_.problem == JsonProblem::none) cell_ = names_.size() - 1;
            key_ = std::move(key);
            return true;
        }
        key_ = std::move(key);
        if (current_.problem != JsonProblem::none) return true;
        const auto found = index_.find(key_);
        if (found == index_.end()) {
            fault(JsonProblem::unknown_key);
        } else if (filled_[found->second] == current_.number) {
            fault(JsonProblem::repeated_key);
        } else {
            filled_[found->second] = current_.number;
            cell_ = found->second;
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const Json::exception& error) override {
        // 406: a number beyond the range of a double, which the parser
        // cannot hold (the only out_of_range a text can cause).
        if (error.id != 406) return stop(JsonProblem::syntax, {}, position);
        return stop(JsonProblem::number_too_large, open_ && object_ ? key_ : std::string(),
                    position);
    }

private:
    // A value that is not an object or a list.
    bool primitive(std::optional<std::string> cell) {
        // A number that ended where the input was cut is not the number.
        if (input_.cut()) return stop(JsonProblem::element_too_long);
        if (depth_ == 0) return stop(JsonProblem::not_an_array);
        if (depth_ == 1) {
            if (!begin_element(false)) return false;
            end_element();
            return true;
        }
        if (depth_ == 2 && cell_) {
            if (cell) {
                current_.cells[*cell_] = std::move(*cell);
            } else {
                fault(JsonProblem::not_text_or_number);
            }
            cell_.reset();
        }
        return true;
    }

    // An element of the array begins: an object, or anything else.
    bool begin_element(bool object) {
        ++current_.number;
        open_ = true;
        current_.problem = JsonProblem::none;
        current_.key.clear();
        object_ = object;
        cell_.reset();
        if (!object) {
            // The first element names the columns: there is no table without.
            if (!named_) return stop(JsonProblem::not_an_array);
            current_.problem = JsonProblem::not_an_object;
            current_.cells.clear();
        } else if (named_) {
            current_.cells.assign(names_.size(), std::string());
        }
        return true;
    }

    void end_element() {
        open_ = false;
        if (!named_) {
            named_ = true;
            filled_.assign(names_.size(), 0);
            columns_(names_);
        }
        row_(current_);
        input_.next_element();
    }

    // The value of the key just read is an object or a list.
    void not_a_cell() {
        if (cell_) fault(JsonProblem::not_text_or_number);
        cell_.reset();
    }

    // The row's first fault, at the key just read.
    void fault(JsonProblem problem) {
        if (current_.problem != JsonProblem::none) return;
        current_.problem = problem;
        current_.key = key_;
    }

    bool enter() {
        if (depth_ >= JSON_DEPTH_LIMIT)
            return stop(JsonProblem::too_deep,
                        open_ && object_ && depth_ >= 2 ? key_ : std::string());
        ++depth_;
        return true;
    }
    bool leave() {
        --depth_;
        if (depth_ == 1) end_element();
        return true;
    }

    // Ends the whole reading: at `byte`, or at the last byte read. Once the
    // input was cut, whatever the parser made of it, the element was too long.
    bool stop(JsonProblem problem, std::string key = {}, std::size_t byte = 0) {
        // Between elements, the one that was to come.
        reading_.number = open_ ? current_.number : depth_ == 1 ? current_.number + 1 : 0;
        if (input_.cut()) {
            reading_.problem = JsonProblem::element_too_long;
            reading_.byte = input_.taken() + 1;
            return false;
        }
        reading_.problem = problem;
        reading_.byte = byte != 0 ? byte : input_.taken();
        reading_.key = std::move(key);
        return false;
    }

    CountedInput& input_;
    const std::function<void(const std::vector<std::string>&)>& columns_;
    const std::function<void(const JsonRow&)>& row_;
    JsonReading reading_;
    int depth_ = 0;
    bool named_ = false;
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::size_t> index_;  // of names_
    std::vector<std::size_t> filled_;  // per column, the last element that gave it
    JsonRow current_;
    bool open_ = false;                // an element is being read
    bool object_ = false;              // it is an object
    std::string key_;                  // the last key of the current element
    std::optional<std::size_t> cell_;  // the column its value goes to, if it is to be read
};

}  // namespace

std::string json_problem_text(JsonProblem problem) {
    switch (problem) {
        case JsonProblem::none: return {};
        case JsonProblem::syntax: return "el archivo no es JSON válido o está incompleto";
        case JsonProblem::not_an_array: return "el archivo JSON no es una lista de objetos";
        case JsonProblem::too_deep:
            return "anida más de " + std::to_string(JSON_DEPTH_LIMIT) +
                   " niveles de listas u objetos";
        case JsonProblem::number_too_large: return "un número es demasiado grande";
        case JsonProblem::element_too_long: return "el elemento ocupa más de 1 MiB";
        case JsonProblem::empty_key: return "una clave vacía no puede nombrar una columna";
        case JsonProblem::repeated_key: return "la clave está escrita dos veces en el objeto";
        case JsonProblem::not_an_object: return "el elemento no es un objeto";
        case JsonProblem::unknown_key: return "la clave no está en el primer objeto";
        case JsonProblem::not_text_or_number: return "el valor no es ni un texto ni un número";
    }
    return {};
}

std::string json_reading_text(const JsonReading& reading) {
    const std::string byte = " (byte " + std::to_string(reading.byte) + ")";
    if (reading.problem == JsonProblem::element_too_long && reading.number > 0)
        return "el elemento " + std::to_string(reading.number) + " ocupa más de 1 MiB" + byte;
    std::string text;
    if (reading.number > 0) text += "elemento " + std::to_string(reading.number);
    if (reading.number > 0 && (!reading.key.empty() || reading.problem == JsonProblem::empty_key)) {
        text += ", clave " + plain_text::in_guillemets(reading.key);
    }
    if (!text.empty()) text += ": ";
    return text + json_problem_text(reading.problem) + byte;
}

JsonReading read_json_table(std::istream& in,
                            const std::function<void(const std::vector<std::string>&)>& columns,
                            const std::function<void(const JsonRow&)>& row,
                            std::size_t element_limit) {
    CountedInput counted(*in.rdbuf(), element_limit);
    std::istream input(&counted);
    TableEvents events(counted, columns, row);
    Json::sax_parse(input, &events);
    events.ended();
    return events.reading();
}

JsonWriter::JsonWriter(std::ostream& out, std::vector<std::string> columns)
    : out_(out), columns_(std::move(columns)) {
    out_ << "[";
}

void JsonWriter::write_row(const std::vector<TableValue>& values) {
    // Key by key, as the object's dump writes them: an object built first
    // would look each key up among those before it (a row of 100 000
    // columns: seconds a row).
    out_ << (first_ ? "\n{" : ",\n{");
    for (std::size_t i = 0; i < columns_.size() && i < values.size(); ++i) {
        Json value;
        if (const auto* text = std::get_if<std::string>(&values[i])) {
            value = *text;
        } else if (const auto* number = std::get_if<double>(&values[i])) {
            value = *number;
        }
        out_ << (i == 0 ? "" : ",") << Json(columns_[i]).dump() << ':' << value.dump();
    }
    out_ << '}';
    first_ = false;
}

void JsonWriter::finish() { out_ << (first_ ? "]\n" : "\n]\n"); }

}  // namespace zoltera
