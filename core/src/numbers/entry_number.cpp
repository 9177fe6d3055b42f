#include "zoltera/numbers/entry_number.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "zoltera/numbers/plain_text.h"
#include "zoltera/numbers/result_display.h"

namespace zoltera {

namespace {

struct DecimalParts {
    bool numeric = false;
    bool negative = false;
    std::string_view whole;     // digits before the comma
    std::string_view fraction;  // digits after it
};

using plain_text::is_blank;
using plain_text::is_digit;

// Splits a text written with the comma as decimal separator (points already
// read as commas by the caller): blanks, optional sign, digits with at most
// one comma and at least one digit, blanks.
DecimalParts split_decimal(std::string_view text, bool point_is_comma) {
    DecimalParts parts;
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    std::string_view body = text.substr(begin, end - begin);
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        parts.negative = body.front() == '-';
        body.remove_prefix(1);
    }
    std::size_t comma = std::string_view::npos;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        const bool is_comma = c == ',' || (point_is_comma && c == '.');
        if (is_comma) {
            if (comma != std::string_view::npos) return {};
            comma = i;
        } else if (!is_digit(c)) {
            return {};
        }
    }
    parts.whole = body.substr(0, comma == std::string_view::npos ? body.size() : comma);
    parts.fraction = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 1);
    parts.numeric = !parts.whole.empty() || !parts.fraction.empty();
    return parts;
}

// Reads the digits as a real without the process locale.
double read_decimal(const DecimalParts& parts) {
    std::string plain(parts.whole.empty() ? "0" : parts.whole);
    if (!parts.fraction.empty()) {
        plain += '.';
        plain += parts.fraction;
    }
    // Correctly rounded; digits beyond the range of a real give infinity,
    // digits below the smallest real give zero.
    double magnitude = 0;
    fast_float::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
    return parts.negative ? -magnitude : magnitude;
}

}  // namespace

CountEntry parse_count_entry(std::string_view text) {
    // The working copy: every point becomes a comma in its place.
    std::string working(text);
    for (char& c : working) {
        if (c == '.') c = ',';
    }
    const DecimalParts parts = split_decimal(working, false);
    CountEntry entry;
    if (!parts.numeric) return entry;
    // Digits beyond the range of a real stand for no number the program
    // can work with.
    const double value = read_decimal(parts);
    if (!std::isfinite(value)) return entry;
    entry.numeric = true;
    entry.value = value;
    const double rounded = std::nearbyint(std::fabs(entry.value));
    entry.echo_fits = rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
    entry.echo = round_for_display(rounded);
    return entry;
}

bool passes_count_test(std::string_view text) { return split_decimal(text, true).numeric; }

bool count_text_refused(std::string_view text) { return !text.empty() && !passes_count_test(text); }

bool nonzero_count_text_refused(std::string_view text) {
    return count_text_refused(text) || text == "0";
}

std::optional<double> read_entry_number(std::string_view text) {
    const CountEntry entry = parse_count_entry(text);
    if (!entry.numeric) return std::nullopt;
    return entry.value;
}

}  // namespace zoltera
