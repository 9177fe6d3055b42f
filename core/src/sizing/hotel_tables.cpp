#include "hotel_tables.h"

#include <array>
#include <cmath>
#include <limits>

namespace zoltera::hotel {

namespace {

constexpr double ANY = std::numeric_limits<double>::infinity();

// clang-format off
constexpr std::array<CoincidenceCurve, 5> CURVES = {{
    //  c        e         a        b       k        p
    {0.9781,  0.05506,  0.40461, 41.545, 0.211,   0.96952},  // 1: five and four stars
    {1.0571,  0.05025,  0.4485,  46.035, 0.24448, 0.98967},  // 2
    {0.68943, 0.106425, 0.2995,  9.4877, 0.0874,  0.6646},   // 3: three, two or one star
    {0.7818,  0.0892,   0.3345,  16.2,   0.13046, 0.78109},  // 4
    {1.0542,  0.0959,   0.47691, 12.957, 0.17324, 0.73462},  // 5
}};

// A row serves its star rating up to `rooms_at_most` rooms, from where the
// row above it for the same rating ends.
struct StarRow {
    StarRating stars;
    double rooms_at_most;
    StarTerms terms;
};

constexpr StarRow STAR_ROWS[] = {
    {StarRating::five,       ANY, {50, 0.75, 0.25}},
    {StarRating::four,       ANY, {50, 0.5,  0.5}},
    {StarRating::three,      50,  {60, 0.3,  0.7}},
    {StarRating::three,      60,  {70, 0.3,  0.7}},  // 70, then back to 50 above 60 rooms
    {StarRating::three,      ANY, {50, 0.3,  0.7}},
    {StarRating::two_or_one, ANY, {60, 0.2,  0.8}},
};

// Bands of rooms per person: above `above`, at most `at_most`.
struct Band {
    double above;
    double at_most;
};

constexpr std::array<Band, 3> BANDS = {{
    {0.5,   0.525},  // mostly double rooms
    {0.525, 1},      // more single rooms
    {0.3,   0.5},    // every room double
}};

struct CurveRow {
    StarRating stars;
    double rooms_at_most;
    std::array<CurveChoice, BANDS.size()> by_band;
};

constexpr CurveRow CURVE_ROWS[] = {
    {StarRating::five,       ANY, {{{1, 2}, {1, 0}, {2, 0}}}},
    {StarRating::four,       ANY, {{{1, 2}, {1, 0}, {2, 0}}}},
    {StarRating::three,      50,  {{{3, 4}, {3, 0}, {4, 0}}}},
    {StarRating::three,      ANY, {{{3, 4}, {4, 0}, {5, 0}}}},
    {StarRating::two_or_one, ANY, {{{3, 4}, {3, 0}, {4, 0}}}},
};
// clang-format on

template <class Row, std::size_t size>
const Row& row_for(const Row (&rows)[size], StarRating stars, double rooms) {
    for (const Row& row : rows) {
        if (row.stars == stars && rooms <= row.rooms_at_most) return row;
    }
    // Each rating ends with a row for any number of rooms, so only a number
    // of rooms that is not a number could get here; the last row keeps it
    // harmless.
    return rows[size - 1];
}

}  // namespace

double CoincidenceCurve::peak(double rooms) const { return c * std::pow(rooms, -e); }

double CoincidenceCurve::volume(double rooms) const {
    const double scaled = std::pow(rooms, p);
    return (a * b + k * scaled) / (b + scaled);
}

const CoincidenceCurve& curve(int number) {
    return CURVES.at(static_cast<std::size_t>(number - 1));
}

StarTerms star_terms(StarRating stars, double rooms) {
    return row_for(STAR_ROWS, stars, rooms).terms;
}

std::optional<CurveChoice> choose_curves(StarRating stars, double rooms, double rooms_per_person) {
    const CurveRow& row = row_for(CURVE_ROWS, stars, rooms);
    for (std::size_t band = 0; band < BANDS.size(); ++band) {
        if (BANDS[band].above < rooms_per_person && rooms_per_person <= BANDS[band].at_most) {
            return row.by_band[band];
        }
    }
    return std::nullopt;
}

}  // namespace zoltera::hotel
