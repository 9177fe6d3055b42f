/*
 * Reads a spreadsheet cell as a number that must use a decimal comma and no point, and says why a
 * cell is refused when it cannot be read. It also turns each refusal into a Spanish message that
 * quotes the cell, and writes a value back with a comma as its decimal mark. read_strict_number
 * checks the sign, the whole part and an optional fraction by hand. It then rebuilds them with a
 * point and parses that with fast_float in fixed format, so the process locale cannot change the
 * result.
 */
#include "zoltera/numbers/strict_number.h"

#include <fast_float/fast_float.h>

#include <array>
#include <cmath>
#include <system_error>

#include "zoltera/numbers/plain_text.h"
#include "zoltera/numbers/result_display.h"

namespace zoltera {

namespace {

using plain_text::is_digit;
using plain_text::trim_blanks;

}  // namespace

StrictNumber read_strict_number(std::string_view cell) {
    const std::string_view body = trim_blanks(cell);
    // A cell of blanks only counts as empty, never as zero.
    if (body.empty()) return {0, NumberProblem::empty};
    // Any point is refused before the sign or digits are examined, so "1.500" gets the point
    // problem rather than being read as thousands or as a fraction.
    if (body.find('.') != std::string_view::npos) return {0, NumberProblem::point};

    std::string_view digits = body;
    const bool negative = digits.front() == '-';
    // Only one sign character is stripped: in "--5" the second '-' remains and later fails the
    // digit check.
    if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
    const std::size_t comma = digits.find(',');
    const std::string_view whole = digits.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view{} : digits.substr(comma + 1);
    const auto all_digits = [](std::string_view part) {
        for (const char c : part) {
            if (!is_digit(c)) return false;
        }
        return true;
    };
    // "20," (a comma with nothing after it) is refused, while no comma at all is fine. A second
    // comma lands in the fraction and fails the digit check, as in "1,2,3".
    const bool fraction_ok = comma == std::string_view::npos || !fraction.empty();
    // An empty whole part is refused too, so ",5" and a lone "-" are not numbers.
    if (whole.empty() || !fraction_ok || !all_digits(whole) || !all_digits(fraction)) {
        return {0, NumberProblem::not_a_number};
    }

    // The digits as C writes them, read without the process locale.
    std::string plain(whole);
    if (!fraction.empty()) {
        plain += '.';
        plain += fraction;
    }
    double magnitude = 0;
    const auto result = fast_float::from_chars(plain.data(), plain.data() + plain.size(),
                                               magnitude, fast_float::chars_format::fixed);
    // With only zeros before the comma, out of range can only mean the fraction underflowed, so
    // the value becomes 0; any nonzero whole digit means overflow.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small a fraction reads as 0; too large a number is refused.
        if (whole.find_first_not_of('0') != std::string_view::npos) {
            return {0, NumberProblem::out_of_range};
        }
        magnitude = 0;
    } else if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return {0, NumberProblem::not_a_number};
    }
    // A parse that succeeds but yields an infinite value is treated like overflow.
    if (!std::isfinite(magnitude)) return {0, NumberProblem::out_of_range};
    // The sign is applied after parsing, so "-0" gives negative zero.
    return {negative ? -magnitude : magnitude, NumberProblem::none};
}

// Builds the quoted cell before the switch; none maps to an empty string, and a value outside the
// enum also gives an empty string.
std::string number_problem_text(NumberProblem problem, std::string_view cell) {
    const std::string quoted = plain_text::in_guillemets(cell);
    switch (problem) {
        case NumberProblem::none: return {};
        case NumberProblem::empty: return "falta el número: la celda está vacía";
        case NumberProblem::point:
            return quoted +
                   " lleva un punto, que puede ser de millares o decimal: escriba el número sin "
                   "separador de millares y con coma decimal (1500 o 1,5)";
        case NumberProblem::not_a_number:
            return quoted + " no es un número (se espera, por ejemplo, 20 o 20,5)";
        case NumberProblem::out_of_range: return quoted + " es un número demasiado grande";
    }
    return {};
}

// Whatever fixed_format writes, every point in it becomes a comma; nothing else is changed.
std::string decimal_comma_text(double value) {
    std::string text = fixed_format(value);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

}  // namespace zoltera
