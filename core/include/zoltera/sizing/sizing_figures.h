// Figures of the sizing rules that more than one building uses.
#pragma once

namespace zoltera {

// The required storage volume is raised by 15 % (dwellings, hotels).
inline constexpr double STORAGE_MARGIN = 1.15;

// A move of the bar is accepted down to 95 % of the recommended minimum
// (dwellings, hotels).
inline constexpr double MINIMUM_TOLERANCE = 0.95;

}  // namespace zoltera
