// Which coincidence curves a hotel's calculation takes for its star rating,
// its number of rooms and its rooms per person: one curve, or the mean of
// two.
#pragma once

#include <optional>

#include "zoltera/sizing/hotel_sizing.h"

namespace zoltera::hotel {

// Curves by their number, 1 to 5; `second` is 0 for one curve alone.
struct CurveChoice {
    int first;
    int second;
};

// None when the rooms per person fall in no band.
std::optional<CurveChoice> choose_curves(StarRating stars, double rooms, double rooms_per_person);

}  // namespace zoltera::hotel
