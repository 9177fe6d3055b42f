/*
 * Names the power units and sizes the boiler at BOILER_MARGIN times the larger of the peak and
 * heat-up terms.
 */
#include "zoltera/sizing/power.h"

namespace zoltera {

std::string_view unit_text(PowerUnit unit) { return unit == PowerUnit::kW ? "kW" : "kcal/h"; }

double boiler_power(const PowerTerms& terms) {
    if (terms.peak > terms.heat_up) return BOILER_MARGIN * terms.peak;
    return BOILER_MARGIN * terms.heat_up;
}

}  // namespace zoltera
