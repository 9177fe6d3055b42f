// The reference demand of domestic hot water of the Código Técnico de la
// Edificación (CTE DB-HE, Anejo F), at 60 ºC and at another storage
// temperature, and the heat it takes. It stands beside the sizing method of
// the calculator screens and shares none of its figures.
#pragma once

#include <optional>

namespace zoltera::cte {

// Every demand of Anejo F is given at this temperature, ºC.
inline constexpr double REFERENCE_TEMP = 60;

// Litres a day per person at 60 ºC in a dwelling (Anejo F, paragraph 1).
inline constexpr double DWELLING_LITRES_PER_PERSON = 28;

// Litres a day per person at 60 ºC of "Vestuarios/Duchas colectivas" and of
// "Gimnasios" (table c-Anejo F): both 21.
inline constexpr double SPORTS_CENTRE_LITRES_PER_PERSON = 21;

// Heat that raises one litre of water by one kelvin, Wh: the specific heat
// of water, 4,186 kJ/(kg·K) ÷ 3,6 kJ/Wh, at 1 kg per litre.
inline constexpr double WH_PER_LITRE_KELVIN = 1.163;

// The hotel rows of table c-Anejo F.
enum class HotelCategory { five_stars, four_stars, three_stars, two_stars, one_star };

// Minimum persons of a dwelling by its bedrooms (table a-Anejo F): 1 → 1,5;
// 2 → 3; 3 → 4; 4 → 5; 5 → 6; 6 → 6; 7 and more → 7. A dwelling without a
// bedroom counts as one with one.
double persons_per_dwelling(int bedrooms);

// Centralisation factor of `dwellings` served by one system (table
// b-Anejo F): up to 3 → 1; 4 to 10 → 0,95; 11 to 20 → 0,90; 21 to 50 → 0,85;
// 51 to 75 → 0,80; 76 to 100 → 0,75; 101 and more → 0,70.
double centralisation_factor(double dwellings);

// Litres a day per guest at 60 ºC (table c-Anejo F): 69, 55, 41, 34, 28.
double hotel_litres_per_person(HotelCategory category);

// Litres a day at 60 ºC: dwellings × persons per dwelling × 28 × factor.
double housing_demand_60(double dwellings, int bedrooms_per_dwelling);

// Litres a day at 60 ºC of a hotel's guests.
double hotel_demand_60(double persons, HotelCategory category);

// Litres a day at 60 ºC of a sports centre's users.
double sports_centre_demand_60(double persons_per_day);

// The demand at storage temperature T from the one at 60 ºC, with the mains
// at Ti: D(T) = D(60) · (60 − Ti) / (T − Ti). None when T is not above Ti.
std::optional<double> demand_at(double demand_60, double storage_temp, double mains_temp);

// kWh that heat `litres` by `rise_kelvin`.
double heat_kwh(double litres, double rise_kelvin);

// Hours in which `power_kw` heats `litres` by `rise_kelvin`. None without a
// positive power.
std::optional<double> heating_hours(double litres, double rise_kelvin, double power_kw);

}  // namespace zoltera::cte
