// The figures of the three sizing methods, in one place: the models apply
// them and the report writes its "Método de cálculo" with them.
#pragma once

namespace zoltera {

namespace housing_method {

// Litres drawn by one shower.
inline constexpr double SHOWER_LITRES = 50;

// Coincidence of the block's appliances, for n baths and showers in all:
// peak coefficient 1.342 · 1.0015^n · n^-0.3676, volume coefficient
// 1.04 · 1.851^(1/n) · n^-0.5175. Dimensionless.
inline constexpr double PEAK_SCALE = 1.342, PEAK_GROWTH = 1.0015, PEAK_EXPONENT = -0.3676;
inline constexpr double VOLUME_SCALE = 1.04, VOLUME_GROWTH = 1.851, VOLUME_EXPONENT = -0.5175;

// The peak of a block of n dwellings lasts (2.8 + 0.04 n) / 2 hours: twice
// the peak is 2.8 hours and 0.04 hours more for each dwelling.
inline constexpr double TWICE_PEAK_HOURS = 2.8;
inline constexpr double TWICE_PEAK_HOURS_PER_DWELLING = 0.04;
// Hours in which the stored volume is heated from the mains to storage.
inline constexpr double HEAT_UP_HOURS = 3;

// The recommended minimum volume is at least 9 litres for each dwelling.
inline constexpr double MIN_LITRES_PER_DWELLING = 9;

}  // namespace housing_method

namespace hotel_method {

// Persons in a double room; a single room has one.
inline constexpr double PERSONS_PER_DOUBLE_ROOM = 2;
// The peak lasts 2 hours.
inline constexpr double PEAK_HOURS = 2;
// Hours in which the stored volume is heated from the mains to storage.
inline constexpr double HEAT_UP_HOURS = 3;
// The hotel's own minimum volume: 95 % of half the required volume.
inline constexpr double HALF_VOLUME_SHARE = 0.95;

}  // namespace hotel_method

namespace sports_centre_method {

// Minutes for which one person runs the water of a shower.
inline constexpr double MINUTES_PER_SHOWER = 5;
// Hours in which the stored volume is heated from the mains to storage.
inline constexpr double HEAT_UP_HOURS = 2;
// The recommended minimum volume is half the required volume.
inline constexpr double MIN_SHARE_OF_REQUIRED = 0.5;

}  // namespace sports_centre_method

}  // namespace zoltera
