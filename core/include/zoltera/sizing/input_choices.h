// The entries that the calculator screens offer in their selection lists
// of numbers. The screens build their lists from these; a calculation file
// and a row of the command line may name only one of them.
#pragma once

#include <array>
#include <string_view>

#include "zoltera/numbers/exact_compare.h"

namespace zoltera {

// A run of whole numbers, both ends included.
struct WholeRange {
    int first;
    int last;
    constexpr bool holds(double value) const {
        return value >= first && value <= last && exactly_equal(value, static_cast<int>(value));
    }
};

// Combo1, Combo2, Combo3 (ºC).
inline constexpr WholeRange MAINS_TEMP_CHOICES{5, 15};
inline constexpr WholeRange USE_TEMP_CHOICES{42, 50};
inline constexpr WholeRange STORAGE_TEMP_CHOICES{57, 60};
// Baths or showers per dwelling (Combo5, Combo6 of the housing screen).
inline constexpr WholeRange APPLIANCES_PER_DWELLING_CHOICES{0, 3};
// Hours of the sports centre's peak (Combo5).
inline constexpr WholeRange PEAK_HOURS_CHOICES{2, 5};
// Litres per bath (Combo4 of the housing and hotel screens).
inline constexpr std::array<int, 3> BATH_LITRES_CHOICES{120, 150, 180};
// Litres per minute of a sports centre's shower (Combo4).
inline constexpr std::array<int, 3> SHOWER_FLOW_CHOICES{10, 12, 15};

// The same entries as the lists show them, text for text.
inline constexpr std::array<std::string_view, 4> APPLIANCES_PER_DWELLING_TEXTS = {"0", "1", "2",
                                                                                   "3"};
inline constexpr std::array<std::string_view, 3> BATH_LITRES_TEXTS = {"120", "150", "180"};
inline constexpr std::array<std::string_view, 4> PEAK_HOURS_TEXTS = {"2", "3", "4", "5"};
// The shower flows' entries end in a blank.
inline constexpr std::array<std::string_view, 3> SHOWER_FLOW_TEXTS = {"10 ", "12 ", "15 "};

}  // namespace zoltera
