// The boiler power: its two units and the rule that gives it from its two
// terms.
#pragma once

#include <string_view>

namespace zoltera {

enum class PowerUnit { kcal_per_h, kW };
inline constexpr double KCALH_PER_KW = 860;

// "kcal/h" or "kW", as the unit list shows it.
std::string_view unit_text(PowerUnit unit);

// The two terms of the boiler power with a given volume stored, kcal/h.
struct PowerTerms {
    double peak = 0;     // the peak demand less the stored volume, heated to use
    double heat_up = 0;  // the stored volume heated from the mains to storage
};

// The boiler covers the larger of the two terms (the heat-up term on a tie)
// with this margin.
inline constexpr double BOILER_MARGIN = 1.1;

// BOILER_MARGIN x the larger term, kcal/h.
double boiler_power(const PowerTerms& terms);

}  // namespace zoltera
