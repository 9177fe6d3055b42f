#include "zoltera/conventions.h"

#include <charconv>
#include <cmath>

namespace zoltera {

namespace {

// Upper bound of index i: the volume plus a fifth of the gap to the next one.
// Every bound is exact in double arithmetic.
constexpr std::array<double, LAST_POSITION> nominal_bounds() {
    std::array<double, LAST_POSITION> bounds{};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const double low = STANDARD_VOLUMES_LITRES[i];
        const double high = STANDARD_VOLUMES_LITRES[i + 1];
        bounds[i] = (high - low) * 0.2 + low;
    }
    return bounds;
}

constexpr auto NOMINAL_BOUNDS = nominal_bounds();

}  // namespace

int select_nominal_volume(double required_litres) {
    for (int i = 0; i < LAST_POSITION; ++i) {
        if (required_litres <= NOMINAL_BOUNDS[static_cast<std::size_t>(i)]) return i;
    }
    return LAST_POSITION;
}

std::string_view unit_text(PowerUnit unit) {
    return unit == PowerUnit::kW ? "kW" : "kcal/h";
}

double boiler_power(double first_term_kcal_per_h, double second_term_kcal_per_h) {
    if (first_term_kcal_per_h > second_term_kcal_per_h) return 1.1 * first_term_kcal_per_h;
    return 1.1 * second_term_kcal_per_h;
}

bool is_displayable(double value) { return std::isfinite(value); }

std::string round_for_display(double value) {
    if (!std::isfinite(value)) return {};
    // nearbyint rounds half to even in the default rounding mode.
    double whole = std::nearbyint(value);
    if (whole == 0) whole = 0;  // no "-0"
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
