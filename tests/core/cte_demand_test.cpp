// The CTE DB-HE reference demand (Anejo F), its conversion to another
// storage temperature, and the heat and heating times, against figures
// worked by hand from the tables quoted in docs/REGULATIONS.md.
#include <gtest/gtest.h>

#include "zoltera/rules/cte_demand.h"

using namespace zoltera;
using namespace zoltera::cte;

namespace {

// Dwellings × persons (table a) × 28 l × centralisation factor (table b).
// Each row crosses a bedroom row or sits on either side of a factor's edge.
TEST(CteDemand, DwellingsByBedroomsAndCentralisation) {
    const struct {
        double dwellings;
        int bedrooms;
        double litres_60;  // arithmetic in the comment
    } cases[] = {
        {1, 1, 42},        // 1 × 1,5 × 28 × 1
        {3, 2, 252},       // 3 × 3 × 28 × 1 (N ≤ 3)
        {4, 2, 319.2},     // 4 × 3 × 28 × 0,95 (4 ≤ N ≤ 10)
        {10, 4, 1330},     // 10 × 5 × 28 × 0,95
        {11, 1, 415.8},    // 11 × 1,5 × 28 × 0,90 (11 ≤ N ≤ 20)
        {16, 3, 1612.8},   // 16 × 4 × 28 × 0,90: the worked block of 16 dwellings of
                           // certificadosenergeticos.com, "1.612,8 l/d"
        {20, 3, 2016},     // 20 × 4 × 28 × 0,90
        {21, 3, 1999.2},   // 21 × 4 × 28 × 0,85 (21 ≤ N ≤ 50)
        {50, 5, 7140},     // 50 × 6 × 28 × 0,85
        {51, 6, 6854.4},   // 51 × 6 × 28 × 0,80 (51 ≤ N ≤ 75; 6 bedrooms → 6)
        {75, 3, 6720},     // 75 × 4 × 28 × 0,80
        {76, 3, 6384},     // 76 × 4 × 28 × 0,75 (76 ≤ N ≤ 100)
        {100, 7, 14700},   // 100 × 7 × 28 × 0,75 (7 bedrooms → 7)
        {101, 3, 7918.4},  // 101 × 4 × 28 × 0,70 (N ≥ 101)
        {2, 9, 392},       // 2 × 7 × 28 × 1: more than 6 bedrooms → 7
        {5, 0, 199.5},     // 5 × 1,5 × 28 × 0,95: no bedroom counts as one
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(housing_demand_60(c.dwellings, c.bedrooms), c.litres_60, 1e-9)
            << c.dwellings << " dwellings, " << c.bedrooms << " bedrooms";
    }
}

// Persons × litres of table c: hotels by star rows; a sports centre at 21.
TEST(CteDemand, OtherUsesByTableC) {
    EXPECT_DOUBLE_EQ(hotel_demand_60(90, HotelCategory::four_stars), 4950);   // 90 × 55
    EXPECT_DOUBLE_EQ(hotel_demand_60(20, HotelCategory::five_stars), 1380);   // 20 × 69
    EXPECT_DOUBLE_EQ(hotel_demand_60(70, HotelCategory::three_stars), 2870);  // 70 × 41
    EXPECT_DOUBLE_EQ(hotel_demand_60(15, HotelCategory::two_stars), 510);     // 15 × 34
    EXPECT_DOUBLE_EQ(hotel_demand_60(3, HotelCategory::one_star), 84);        // 3 × 28
    EXPECT_DOUBLE_EQ(sports_centre_demand_60(240), 5040);                     // 240 × 21
}

// D(T) = D(60) · (60 − Ti) / (T − Ti).
TEST(CteDemand, ToAnotherStorageTemperature) {
    const struct {
        double at_60, storage, mains, at_storage;
    } cases[] = {
        {2016, 58, 10, 2100},                // 2016 × 50 / 48
        {2016, 60, 10, 2016},                // unchanged at 60 ºC
        {1000, 57, 15, 1071.4285714285714},  // 1000 × 45 / 42
        {28, 50, 0, 33.6},  // 28 × 60 / 50: plataforma-pep.org, "33,60 litros a 50ºC"
    };
    for (const auto& c : cases) {
        const auto converted = demand_at(c.at_60, c.storage, c.mains);
        ASSERT_TRUE(converted.has_value()) << c.storage;
        EXPECT_NEAR(*converted, c.at_storage, 1e-9) << c.storage << " from " << c.mains;
    }
    // No storage temperature above the mains, no demand at it.
    EXPECT_FALSE(demand_at(2016, 10, 10).has_value());
    EXPECT_FALSE(demand_at(2016, 9, 10).has_value());
}

// litres × rise × 1,163 Wh / 1000; hours = that ÷ kW.
TEST(CteDemand, HeatAndHeatingHours) {
    EXPECT_NEAR(heat_kwh(2016, 50), 117.2304, 1e-9);  // 100800 × 1,163 = 117230,4 Wh
    EXPECT_NEAR(heat_kwh(2100, 48), 117.2304, 1e-9);  // the same heat at 58 ºC
    const struct {
        double litres, rise, kw, hours;
    } cases[] = {
        {1000, 50, 58.15, 1},     // 58,15 kWh ÷ 58,15 kW
        {1000, 10, 58.15, 0.2},   // 11,63 kWh ÷ 58,15 kW
        {750, 50, 20, 2.180625},  // 43,6125 kWh ÷ 20 kW
        {750, 10, 20, 0.436125},  // 8,7225 kWh ÷ 20 kW
    };
    for (const auto& c : cases) {
        const auto hours = heating_hours(c.litres, c.rise, c.kw);
        ASSERT_TRUE(hours.has_value());
        EXPECT_NEAR(*hours, c.hours, 1e-12) << c.litres << " l by " << c.rise << " K";
    }
    EXPECT_FALSE(heating_hours(750, 50, 0).has_value());
    EXPECT_FALSE(heating_hours(750, 50, -5).has_value());
}

}  // namespace
