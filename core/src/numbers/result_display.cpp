#include "zoltera/numbers/result_display.h"

#include <cmath>
#include <cstddef>

#include "zoltera/numbers/exact_compare.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace zoltera {

namespace {

// The shortest digits that read back as the value (no leading or trailing
// zeros) and the power of ten of the first digit: value = d.ddd × 10^exponent.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

// fmt writes the shortest round-trip digits, in fixed or exponent form by
// its own rule; only the digits and their place are taken from it.
ShortestDigits shortest_digits(double magnitude) {
    const std::string text = fmt::format("{}", magnitude);
    ShortestDigits out;
    int point = -1;  // digits before the decimal point
    int power = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = static_cast<int>(out.digits.size());
        } else {
            out.digits += text[i];
        }
    }
    if (i < text.size()) power = std::stoi(text.substr(i + 1));
    if (point < 0) point = static_cast<int>(out.digits.size());
    const std::size_t first = out.digits.find_first_not_of('0');
    if (first == std::string::npos) return {"0", 0};
    out.digits.erase(0, first);
    point -= static_cast<int>(first);
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    out.exponent = point - 1 + power;
    return out;
}

std::string scientific(const ShortestDigits& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
    const int power = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    if (power < 10) text += '0';
    return text + std::to_string(power);
}

// A whole number is written with all its exact digits, as printf's "%.0f"
// writes it, not the shortest digits padded with zeros.
std::string fixed(const ShortestDigits& d, double magnitude) {
    const auto count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (count <= d.exponent + 1) return fmt::format("{:.0f}", magnitude);
    const auto whole = static_cast<std::size_t>(d.exponent + 1);
    return d.digits.substr(0, whole) + '.' + d.digits.substr(whole);
}

}  // namespace

bool is_displayable(double value) { return std::isfinite(value); }

std::string round_for_display(double value) {
    if (!std::isfinite(value)) return {};
    // nearbyint rounds half to even in the default rounding mode.
    double whole = std::nearbyint(value);
    if (exactly_equal(whole, 0)) whole = 0;  // no "-0"
    // Every digit of the whole number, exactly, without the process locale.
    return fmt::format("{:.0f}", whole);
}

// The shortest text that reads back as the value, in fixed or exponent form,
// whichever is shorter with the shortest digits (fixed on a tie), independent
// of the process locale.
std::string general_format(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    const ShortestDigits d = shortest_digits(std::fabs(value));
    std::string as_fixed = fixed(d, std::fabs(value));
    std::string as_scientific = scientific(d);
    return sign + (as_fixed.size() <= as_scientific.size() ? as_fixed : as_scientific);
}

std::string fixed_format(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    return sign + fixed(shortest_digits(std::fabs(value)), std::fabs(value));
}

}  // namespace zoltera
