/*
 * Turns building occupancy into a daily hot-water demand at the reference temperature, and turns
 * litres and a temperature rise into heat and heating time. Housing demand multiplies dwellings,
 * persons from the bedroom table, litres per person and a centralisation factor that falls as the
 * dwelling count grows. Hotels and sports centres use litres per person alone. heat_kwh feeds
 * heating_hours.
 */
#include "zoltera/rules/cte_demand.h"

#include <array>
#include <iterator>
#include <limits>

namespace zoltera::cte {

namespace {

constexpr double WH_PER_KWH = 1000;

// Table a-Anejo F, by bedrooms from 1; the last entry serves 7 and more.
constexpr std::array<double, 7> PERSONS_BY_BEDROOMS = {1.5, 3, 4, 5, 6, 6, 7};

// Table b-Anejo F: a factor serves up to `dwellings_at_most` dwellings,
// from where the row above ends.
struct CentralisationRow {
    double dwellings_at_most;
    double factor;
};

constexpr CentralisationRow CENTRALISATION[] = {
    {3, 1},
    {10, 0.95},
    {20, 0.90},
    {50, 0.85},
    {75, 0.80},
    {100, 0.75},
    {std::numeric_limits<double>::infinity(), 0.70},
};

}  // namespace

double persons_per_dwelling(int bedrooms) {
    // Clamps to the table: 0 or fewer bedrooms read the first entry (1.5 persons), and 9 bedrooms
    // read the last (7).
    const int row = bedrooms < 1 ? 0 : bedrooms > 7 ? 6 : bedrooms - 1;
    return PERSONS_BY_BEDROOMS[static_cast<std::size_t>(row)];
}

double centralisation_factor(double dwellings) {
    for (const CentralisationRow& row : CENTRALISATION) {
        // Rows rise, so the first bound not exceeded wins. 12 dwellings pass 3 and 10 and stop at
        // 20, which gives 0.90. Zero or negative counts give 1.
        if (dwellings <= row.dwellings_at_most) return row.factor;
    }
    return CENTRALISATION[std::size(CENTRALISATION) - 1].factor;  // a count that is not a number
}

double hotel_litres_per_person(HotelCategory category) {
    switch (category) {
        case HotelCategory::five_stars: return 69;
        case HotelCategory::four_stars: return 55;
        case HotelCategory::three_stars: return 41;
        case HotelCategory::two_stars: return 34;
        case HotelCategory::one_star: return 28;
    }
    // Reached only by a value outside the listed enumerators, which gets the one-star figure.
    return 28;
}

double housing_demand_60(double dwellings, int bedrooms_per_dwelling) {
    return dwellings * persons_per_dwelling(bedrooms_per_dwelling) * DWELLING_LITRES_PER_PERSON *
           centralisation_factor(dwellings);
}

double hotel_demand_60(double persons, HotelCategory category) {
    return persons * hotel_litres_per_person(category);
}

double sports_centre_demand_60(double persons_per_day) {
    return persons_per_day * SPORTS_CENTRE_LITRES_PER_PERSON;
}

std::optional<double> demand_at(double demand_60, double storage_temp, double mains_temp) {
    // Written as a negated comparison so that a NaN temperature also gives no value. Equal
    // temperatures would otherwise divide by zero.
    if (!(storage_temp > mains_temp)) return std::nullopt;
    return demand_60 * (REFERENCE_TEMP - mains_temp) / (storage_temp - mains_temp);
}

double heat_kwh(double litres, double rise_kelvin) {
    return litres * rise_kelvin * WH_PER_LITRE_KELVIN / WH_PER_KWH;
}

std::optional<double> heating_hours(double litres, double rise_kelvin, double power_kw) {
    // Zero, negative or NaN power gives no value instead of an infinite or negative time.
    if (!(power_kw > 0)) return std::nullopt;
    return heat_kwh(litres, rise_kelvin) / power_kw;
}

}  // namespace zoltera::cte
