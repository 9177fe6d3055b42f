#include "zoltera/result_display.h"

#include <charconv>
#include <cmath>

namespace zoltera {

bool is_displayable(double value) { return std::isfinite(value); }

std::string round_for_display(double value) {
    if (!std::isfinite(value)) return {};
    // nearbyint rounds half to even in the default rounding mode.
    double whole = std::nearbyint(value);
    if (whole == 0) whole = 0;  // no "-0"
    // The largest finite double has 309 whole-number digits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

std::string general_format(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace zoltera
