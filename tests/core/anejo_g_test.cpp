// The mains water of CTE DB-HE, Anejo G: rows of table a-Anejo G as the
// DB-HE (consolidated text of 14 June 2022, page 54) gives them, the
// altitude correction of paragraph 2 and the months, against the figures
// quoted in docs/REGULATIONS.md.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>

#include "zoltera/rules/anejo_g.h"

using namespace zoltera::cte;

namespace anejo_g_test {
namespace {

const MainsWaterCapital& row_of(std::string_view name) {
    const auto row = find_mains_water_capital(name);
    EXPECT_TRUE(row.has_value()) << name;
    return mains_water_capitals()[row.value_or(0)];
}

// Rows of table a-Anejo G (DB-HE p. 54): the first and the last, Madrid,
// the highest and the lowest capitals, the coldest January, an island.
TEST(AnejoG, RowsOfTheTable) {
    const struct {
        std::string_view capital;
        int altitude_m;
        std::array<int, MONTHS> temps;
    } rows[] = {
        {"A Coruña", 26, {10, 10, 11, 12, 13, 14, 16, 16, 15, 14, 12, 11}},
        {"Zaragoza", 199, {8, 9, 10, 12, 15, 17, 20, 19, 17, 14, 10, 8}},
        {"Madrid", 655, {8, 8, 10, 12, 14, 17, 20, 19, 17, 13, 10, 8}},
        {"Ávila", 1131, {6, 6, 7, 9, 11, 14, 17, 16, 14, 11, 8, 6}},
        {"Santa Cruz de Tenerife", 5, {15, 15, 16, 16, 17, 18, 20, 20, 20, 18, 17, 16}},
        {"Burgos", 929, {5, 6, 7, 9, 11, 13, 16, 16, 14, 11, 7, 6}},
        {"Palma de Mallorca", 15, {11, 11, 12, 13, 15, 18, 20, 20, 19, 17, 14, 12}},
        {"Bilbao/Bilbo", 6, {9, 10, 10, 11, 13, 15, 17, 17, 16, 14, 11, 10}},
    };
    for (const auto& expected : rows) {
        const MainsWaterCapital& row = row_of(expected.capital);
        EXPECT_EQ(row.capital, expected.capital);
        EXPECT_EQ(row.altitude_m, expected.altitude_m) << expected.capital;
        EXPECT_EQ(row.temps, expected.temps) << expected.capital;
    }
    // 50 provinces, Ceuta and Melilla; the table's order, alphabetical.
    EXPECT_EQ(mains_water_capitals().size(), 52U);
    EXPECT_EQ(mains_water_capitals().front().capital, "A Coruña");
    EXPECT_EQ(mains_water_capitals().back().capital, "Zaragoza");
}

TEST(AnejoG, FindsACapitalByEitherName) {
    const struct {
        std::string_view typed;
        std::string_view capital;  // empty: no row
    } cases[] = {
        {"Madrid", "Madrid"},
        {" madrid\t", "Madrid"},          // blanks and small letters
        {"Alacant", "Alicante/Alacant"},  // one side of the slash
        {"Alicante/Alacant", "Alicante/Alacant"},
        {"ÁVILA", "Ávila"},           // accented capitals fold too
        {"Vizcaya", "Bilbao/Bilbo"},  // the province
        {"Asturias", "Oviedo"},
        {"Illes Balears", "Palma de Mallorca"},
        {"A CORUÑA", "A Coruña"},
        {"Avila", ""},  // an accent is not dropped
        {"Mad", ""},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        const auto row = find_mains_water_capital(c.typed);
        if (c.capital.empty()) {
            EXPECT_FALSE(row.has_value()) << "«" << c.typed << "»";
        } else {
            ASSERT_TRUE(row.has_value()) << "«" << c.typed << "»";
            EXPECT_EQ(mains_water_capitals()[*row].capital, c.capital) << "«" << c.typed << "»";
        }
    }
}

// A year of 365 days; B = 0,0066 from October to March and 0,0033 from
// April to September (Anejo G, paragraph 2).
TEST(AnejoG, MonthsAndAltitudeCoefficient) {
    const std::array<int, MONTHS> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::array<double, MONTHS> b = {0.0066, 0.0066, 0.0066, 0.0033, 0.0033, 0.0033,
                                          0.0033, 0.0033, 0.0033, 0.0066, 0.0066, 0.0066};
    int year = 0;
    for (int month = 1; month <= MONTHS; ++month) {
        EXPECT_EQ(days_in_month(month), days[static_cast<std::size_t>(month - 1)]) << month;
        EXPECT_EQ(altitude_coefficient(month), b[static_cast<std::size_t>(month - 1)]) << month;
        year += days_in_month(month);
    }
    EXPECT_EQ(year, 365);
    EXPECT_EQ(month_name(1), "enero");
    EXPECT_EQ(month_name(9), "septiembre");
    EXPECT_EQ(month_name(12), "diciembre");
}

// T = T_capital − B · (site altitude − capital altitude).
TEST(AnejoG, SiteAtAnotherAltitude) {
    const MainsWaterCapital& madrid = row_of("Madrid");  // 655 m
    const struct {
        double site_m;
        int month;
        double temp;  // arithmetic in the comment
    } cases[] = {
        {655, 1, 8},      // the capital itself: the table's 8 ºC
        {1655, 1, 1.4},   // 1000 m above: 8 − 0,0066 · 1000
        {1655, 3, 3.4},   // 10 − 0,0066 · 1000
        {1655, 4, 8.7},   // 12 − 0,0033 · 1000
        {1655, 7, 16.7},  // 20 − 0,0033 · 1000
        {1655, 9, 13.7},  // 17 − 0,0033 · 1000
        {1655, 10, 6.4},  // 13 − 0,0066 · 1000
        // A site at 1000 m, 345 m above the capital, and one at 300 m, 355 m
        // below it: the worked example of the verification notes quoted in
        // docs/REGULATIONS.md (5,723 ºC, 18,8615 ºC and 10,343 ºC).
        {1000, 1, 5.723},    // 8 − 0,0066 · 345
        {1000, 7, 18.8615},  // 20 − 0,0033 · 345
        {300, 1, 10.343},    // 8 + 0,0066 · 355
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(site_mains_temperature(madrid, c.month, c.site_m), c.temp, 1e-12)
            << c.site_m << " m, month " << c.month;
    }
    const auto year = site_mains_temperatures(madrid, 1655);
    EXPECT_NEAR(year[0], 1.4, 1e-12);
    EXPECT_NEAR(year[11], 1.4, 1e-12);  // December: 8 − 6,6
}

}  // namespace
}  // namespace anejo_g_test
