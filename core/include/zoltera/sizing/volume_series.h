// The series of standard storage volumes that the volume bar steps
// through, and the rule that proposes one for a required volume.
#pragma once

#include <array>
#include <cstddef>

namespace zoltera {

inline constexpr int VOLUME_POSITIONS = 21;
inline constexpr int LAST_POSITION = VOLUME_POSITIONS - 1;

// The 21 standard storage volumes, litres; the index is the position of the
// volume bar.
inline constexpr std::array<double, VOLUME_POSITIONS> STANDARD_VOLUMES_LITRES = {
    200,  300,  500,  750,  1000,  1500,  2000,  2500,  3000,  4000, 5000,
    6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000};

// A model's own copy of the series. It holds zeros until a calculation
// writes the standard values into it.
struct VolumeSeries {
    std::array<double, VOLUME_POSITIONS> litres{};

    void write_standard() { litres = STANDARD_VOLUMES_LITRES; }
    double operator[](int index) const { return litres.at(static_cast<std::size_t>(index)); }
};

// Index 0..20 of the standard volume proposed for a required volume: the
// first whose bound (the volume plus a fifth of the gap to the next) is not
// exceeded. A value equal to a bound belongs to the lower index; anything
// above the last bound, and a value that compares false with every bound
// (NaN), gives 20.
int select_nominal_volume(double required_litres);

}  // namespace zoltera
