// The temperature of the cold water of the mains, month by month, of the
// Código Técnico de la Edificación (CTE DB-HE, Anejo G): the table of the
// 52 provincial capitals with their altitudes, the correction of a site at
// another altitude, and the months the monthly energy is counted over.
// docs/REGULATIONS.md says where every figure was read.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zoltera::cte {

inline constexpr int MONTHS = 12;

// One row of table a-Anejo G: a capital, its altitude (m) and the daily mean
// temperature of the cold water of each month, January first (ºC, whole
// degrees as the table gives them). `province` is the province the capital
// heads, the program's own aid to find a row; it is not in the table.
struct MainsWaterCapital {
    std::string_view capital;
    std::string_view province;
    int altitude_m = 0;
    std::array<int, MONTHS> temps{};
};

// The 52 rows in the order of the table (alphabetical by capital).
std::span<const MainsWaterCapital> mains_water_capitals();

// The row whose capital or province is `name`: either name whole
// ("Alicante/Alacant") or one side of its slash ("Alacant"), blanks around
// ignored, capitals and small letters alike (also Á/á, Ñ/ñ...), accents
// kept ("Avila" is not "Ávila"). None when no row answers to it.
std::optional<std::size_t> find_mains_water_capital(std::string_view name);

// Days of month 1 (January) to 12 in a year of 365 days.
int days_in_month(int month);
// "enero" ... "diciembre".
std::string_view month_name(int month);

// B of Anejo G, paragraph 2, ºC per metre: 0,0066 from October to March,
// 0,0033 from April to September.
inline constexpr double WINTER_ALTITUDE_COEFFICIENT = 0.0066;
inline constexpr double SUMMER_ALTITUDE_COEFFICIENT = 0.0033;
double altitude_coefficient(int month);

// The mains temperature of month `month` (1 to 12) at a site of
// `site_altitude_m` in the capital's province: T = T_capital − B · Δz,
// Δz = site altitude − the capital's altitude in the table. Not rounded and
// not bounded (a site high enough above its capital gives less than 0 ºC).
double site_mains_temperature(const MainsWaterCapital& capital, int month, double site_altitude_m);

// The twelve temperatures of a site, January first.
std::array<double, MONTHS> site_mains_temperatures(const MainsWaterCapital& capital,
                                                   double site_altitude_m);

}  // namespace zoltera::cte
