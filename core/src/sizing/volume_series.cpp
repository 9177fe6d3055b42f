#include "zoltera/sizing/volume_series.h"

namespace zoltera {

namespace {

// A required volume up to this share of the gap above a standard volume
// still takes that volume.
constexpr double NOMINAL_GAP_SHARE = 0.2;

// Upper bound of each index: the volume plus a fifth of the gap to the next one.
// Every bound is exact in double arithmetic.
constexpr std::array<double, LAST_POSITION> nominal_bounds() {
    std::array<double, LAST_POSITION> bounds{};
    for (std::size_t index = 0; index < bounds.size(); ++index) {
        const double low = STANDARD_VOLUMES_LITRES[index];
        const double high = STANDARD_VOLUMES_LITRES[index + 1];
        bounds[index] = (high - low) * NOMINAL_GAP_SHARE + low;
    }
    return bounds;
}

constexpr auto NOMINAL_BOUNDS = nominal_bounds();

}  // namespace

int select_nominal_volume(double required_litres) {
    for (int index = 0; index < LAST_POSITION; ++index) {
        if (required_litres <= NOMINAL_BOUNDS[static_cast<std::size_t>(index)]) return index;
    }
    return LAST_POSITION;
}

}  // namespace zoltera
