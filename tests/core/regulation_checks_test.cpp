// The regulation checks of one calculation of each building: every figure,
// the decree's verdicts and their texts, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "zoltera/rules/regulation_checks.h"

using namespace zoltera;

namespace {

// Asserts rather than expects that the value is present, so a missing figure ends this check
// instead of reading an empty optional. The label is streamed so that a failure names the figure
// that broke.
void expect_value(const CheckFigure& figure, double expected, double tolerance) {
    ASSERT_TRUE(figure.value.has_value()) << figure.label;
    EXPECT_NEAR(*figure.value, expected, tolerance) << figure.label;
}

// 20 dwellings of 3 bedrooms, mains 10 ºC, storage 58 ºC, 2000 l, 50 kW.
TEST(RegulationChecks, HousingBlock) {
    RegulationInputs in;
    in.building = BuildingKind::housing;
    in.dwellings = 20;
    in.storage_temp = 58;
    in.tank_litres = 2000;
    in.boiler_kw = 50;
    // Mains temperature is left at its default. The demand at storage below scales by 60 − 10 = 50
    // over 58 − 10 = 48, which shows the default is 10 ºC.
    const RegulationChecks checks = check_regulations(in);

    expect_value(checks.persons, 80, 1e-12);  // 20 × 4 (3 bedrooms, the default)
    expect_value(checks.litres_per_person, 28, 0);
    expect_value(checks.centralisation_factor, 0.90, 0);        // 11 ≤ 20 ≤ 20
    expect_value(checks.demand_60, 2016, 1e-9);                 // 80 × 28 × 0,90
    expect_value(checks.demand_at_storage, 2100, 1e-9);         // 2016 × 50 / 48
    expect_value(checks.energy_per_day, 117.2304, 1e-9);        // 2100 × 48 × 1,163 / 1000
    expect_value(checks.tank_to_demand, 0.95238095238, 1e-10);  // 2000 / 2100
    // Both heating times are in hours. Raising the tank's 2000 l by 48 degrees gives 111,648 kWh,
    // which over 50 kW is 2,23296 h. The thermal-shock time uses a 10-degree raise instead, 23,26
    // kWh over 50 kW.
    expect_value(checks.reheat_to_storage, 2.23296, 1e-12);     // 2000 × 48 × 1,163 / 1000 / 50
    expect_value(checks.thermal_shock_reheat, 0.4652, 1e-12);   // 2000 × 10 × 1,163 / 1000 / 50

    // Housing lies outside the decree, so both verdicts are false. Here the storage verdict is
    // false because the 60 ºC minimum is not required, not because 58 ºC fails it, as its text
    // says.
    EXPECT_FALSE(checks.legionella_scope.holds);
    EXPECT_EQ(checks.legionella_scope.text,
              "Un edificio de uso exclusivo de vivienda queda fuera del ámbito del Real Decreto "
              "487/2022, siempre que su instalación no afecte al ambiente exterior.");
    EXPECT_FALSE(checks.storage_temperature.holds);
    EXPECT_EQ(checks.storage_temperature.text,
              "Acumulación a 58 ºC: el mínimo de 60 ºC del Real Decreto 487/2022 no es exigible "
              "en este edificio.");
    // The labels carry the entered temperatures and the default bedroom count, so they change with
    // the inputs.
    EXPECT_EQ(checks.demand_at_storage.label, "Demanda a 58 ºC (agua de red a 10 ºC)");
    EXPECT_EQ(checks.persons.label, "Ocupación (3 dormitorios por vivienda)");
}

// 40 double and 10 single rooms, four stars (the hotel screen's worked
// example), 60 ºC, 2000 l, 116,3 kW.
TEST(RegulationChecks, Hotel) {
    RegulationInputs in;
    in.building = BuildingKind::hotel;
    in.double_rooms = 40;
    in.single_rooms = 10;
    // The star rating goes through default_hotel_category, the mapping the last test pins, so four
    // stars reads the 55 l row.
    in.hotel_category = default_hotel_category(StarRating::four);
    in.tank_litres = 2000;
    in.boiler_kw = 116.3;
    const RegulationChecks checks = check_regulations(in);

    expect_value(checks.persons, 90, 0);                        // 2 × 40 + 10
    expect_value(checks.litres_per_person, 55, 0);              // Hotel ****
    expect_value(checks.centralisation_factor, 1, 0);           // dwellings only
    expect_value(checks.demand_60, 4950, 1e-9);                 // 90 × 55
    expect_value(checks.demand_at_storage, 4950, 1e-9);         // at 60 ºC itself
    expect_value(checks.energy_per_day, 287.8425, 1e-9);        // 4950 × 50 × 1,163 / 1000
    expect_value(checks.tank_to_demand, 0.40404040404, 1e-10);  // 2000 / 4950
    // At 60 ºC the raise is 50 degrees: 2000 × 50 × 1,163 / 1000 = 116,3 kWh, which a 116,3 kW
    // boiler covers in exactly one hour.
    expect_value(checks.reheat_to_storage, 1, 1e-12);           // 116,3 kWh ÷ 116,3 kW
    expect_value(checks.thermal_shock_reheat, 0.2, 1e-12);      // 23,26 kWh ÷ 116,3 kW

    // A hotel falls within the decree, and 60 ºC meets its minimum, so both verdicts hold.
    EXPECT_TRUE(checks.legionella_scope.holds);
    EXPECT_TRUE(checks.storage_temperature.holds);
    EXPECT_EQ(checks.storage_temperature.text, "Acumulación a 60 ºC: cumple el mínimo de 60 ºC.");
}

// 60 persons an hour over a 4-hour peak (the sports centre screen's worked
// example), 57 ºC, 750 l, 20 kW.
TEST(RegulationChecks, SportsCentre) {
    RegulationInputs in;
    in.building = BuildingKind::sports_centre;
    // The daily persons come from the same helper the screen uses, 60 an hour times 4 peak hours.
    in.persons_per_day = default_sports_centre_persons_per_day(60, 4);
    in.storage_temp = 57;
    in.tank_litres = 750;
    in.boiler_kw = 20;
    const RegulationChecks checks = check_regulations(in);

    expect_value(checks.persons, 240, 0);                           // 60 × 4
    expect_value(checks.litres_per_person, 21, 0);                  // Vestuarios/Duchas colectivas
    expect_value(checks.demand_60, 5040, 1e-9);                     // 240 × 21
    // At 57 ºC the raise is 47 degrees, so the demand scaled to storage rises above demand_60.
    // energy_per_day is worked from the 60 ºC demand and does not move.
    expect_value(checks.demand_at_storage, 5361.7021276596, 1e-9);  // 5040 × 50 / 47
    expect_value(checks.energy_per_day, 293.076, 1e-9);             // 5040 × 50 × 1,163 / 1000
    // 252000 is 5040 × 50, so the ratio compares the tank's litre-degrees at 47 with the day's
    // litre-degrees at 50, not litres alone.
    expect_value(checks.tank_to_demand, 0.13988095238, 1e-10);      // 750 × 47 / 252000
    expect_value(checks.reheat_to_storage, 2.0497875, 1e-12);    // 750 × 47 × 1,163 / 1000 / 20
    expect_value(checks.thermal_shock_reheat, 0.436125, 1e-12);  // 750 × 10 × 1,163 / 1000 / 20

    EXPECT_TRUE(checks.legionella_scope.holds);
    // A sports centre is in scope, and 57 ºC is below 60 ºC, so the scope verdict holds while the
    // storage verdict fails.
    EXPECT_FALSE(checks.storage_temperature.holds);
    EXPECT_EQ(checks.storage_temperature.text,
              "Acumulación a 57 ºC: no cumple el mínimo de 60 ºC.");
}

// No power chosen: no heating time, while the demand stands.
TEST(RegulationChecks, WithoutPowerNoHeatingTimes) {
    // No building is set, yet demand_60 matches the housing block's 2016 l. boiler_kw is never
    // set, so both heating times stay empty.
    RegulationInputs in;
    in.dwellings = 20;
    in.tank_litres = 2000;
    const RegulationChecks checks = check_regulations(in);
    EXPECT_FALSE(checks.reheat_to_storage.value.has_value());
    EXPECT_FALSE(checks.thermal_shock_reheat.value.has_value());
    expect_value(checks.demand_60, 2016, 1e-9);
}

// Every figure of every building names its source and its label, so the
// report and the window can cite it.
TEST(RegulationChecks, EveryFigureIsLabelledAndSourced) {
    // Inputs stay at their defaults, so every label and source must exist even when every count is
    // zero.
    for (const BuildingKind building :
         {BuildingKind::housing, BuildingKind::hotel, BuildingKind::sports_centre}) {
        RegulationInputs in;
        in.building = building;
        const RegulationChecks checks = check_regulations(in);
        // figures() yields a pointer to each figure, so this loop covers every figure the checks
        // expose without naming them.
        for (const CheckFigure* figure : checks.figures()) {
            EXPECT_FALSE(figure->label.empty());
            EXPECT_FALSE(figure->source.empty()) << figure->label;
        }
        EXPECT_FALSE(checks.legionella_scope.source.empty());
        EXPECT_FALSE(checks.storage_temperature.source.empty());
    }
}

TEST(RegulationChecks, DefaultsOfTheCheckInputs) {
    // Three bedrooms is the default that the housing block's 80 persons and its occupancy label
    // rely on.
    EXPECT_EQ(RegulationInputs{}.bedrooms_per_dwelling, 3);
    EXPECT_EQ(default_hotel_category(StarRating::five), cte::HotelCategory::five_stars);
    EXPECT_EQ(default_hotel_category(StarRating::three), cte::HotelCategory::three_stars);
    // "2-1" is checked as two stars (34 l), the larger of its two rows.
    EXPECT_EQ(default_hotel_category(StarRating::two_or_one), cte::HotelCategory::two_stars);
    // Each double room counts as two persons and each single room as one.
    EXPECT_DOUBLE_EQ(hotel_persons(5, 3), 13);  // 2 × 5 + 3
}

}  // namespace
