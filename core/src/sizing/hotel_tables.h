// The hotel's coincidence curves, its star-rating table and the table that
// picks the curves for a star rating and a number of rooms per person.
#pragma once

#include <optional>

#include "zoltera/sizing/hotel_curves.h"
#include "zoltera/sizing/hotel_sizing.h"

namespace zoltera::hotel {

// One coincidence curve for N rooms: peak coefficient c·N^(−e), volume
// coefficient (a·b + k·N^p) / (b + N^p), which runs from a (few rooms)
// towards k (many rooms).
struct CoincidenceCurve {
    double c, e, a, b, k, p;

    double peak(double rooms) const;
    double volume(double rooms) const;
};

// Curves 1 to 5, by their number.
const CoincidenceCurve& curve(int number);

// What the star rating fixes.
struct StarTerms {
    double shower_litres;
    double bath_share;    // of the rooms with bath, the share counted as baths
    double shower_share;  // and the share counted as showers
};

StarTerms star_terms(StarRating stars, double rooms);

}  // namespace zoltera::hotel
