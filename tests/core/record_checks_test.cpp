// The regulation checks of a calculation made on each building, read from
// its record: the screens' worked examples, the defaults of the inputs the
// screens do not ask for, and those inputs changed. Figures worked by hand
// from the results the screens show (tank and power).
#include <gtest/gtest.h>

#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"
#include "zoltera/rules/record_checks.h"

namespace zoltera {
namespace {

using namespace test_support;

void expect_value(const CheckFigure& figure, double expected, double tolerance) {
    ASSERT_TRUE(figure.value.has_value()) << figure.label;
    EXPECT_NEAR(*figure.value, expected, tolerance) << figure.label;
}

// 20 dwellings, a bath and a shower each, 10/45/60 ºC: 750 l and
// 40503,323 kcal/h = 47,0968872 kW. Three bedrooms by default.
TEST(RecordChecks, HousingWorkedExample) {
    HousingHarness h;
    h.calculate_for("20");
    const auto record = h.model.record();
    ASSERT_TRUE(record);

    const RegulationInputs in = regulation_inputs(*record, {});
    EXPECT_EQ(in.building, BuildingKind::housing);
    EXPECT_EQ(in.dwellings, 20);
    EXPECT_EQ(in.bedrooms_per_dwelling, 3);
    EXPECT_EQ(in.mains_temp, 10);
    EXPECT_EQ(in.storage_temp, 60);
    EXPECT_EQ(in.tank_litres, 750);
    EXPECT_NEAR(in.boiler_kw, 47.0968872, 1e-7);

    const RegulationChecks checks = check_regulations(*record, {});
    expect_value(checks.persons, 80, 0);                    // 20 × 4
    expect_value(checks.demand_60, 2016, 1e-9);             // 80 × 28 × 0,90
    expect_value(checks.demand_at_storage, 2016, 1e-9);     // stored at 60 ºC
    expect_value(checks.energy_per_day, 117.2304, 1e-9);    // 2016 × 50 × 1,163 / 1000
    expect_value(checks.tank_to_demand, 0.372024, 1e-6);    // 750 / 2016
    expect_value(checks.reheat_to_storage, 0.926017, 1e-6); // 43,6125 kWh / 47,0969 kW
    expect_value(checks.thermal_shock_reheat, 0.185203, 1e-6);  // 8,7225 kWh / 47,0969 kW
    EXPECT_FALSE(checks.legionella_scope.holds);
    EXPECT_FALSE(growing_coefficient_note(*record)) << "40 baths and showers: falling branch";

    // The power box in kcal/h: the checks still take kW.
    h.choose_unit(PowerUnit::kcal_per_h);
    EXPECT_NEAR(regulation_inputs(*h.model.record(), {}).boiler_kw, 47.0968872, 1e-7);

    // Two bedrooms: 20 × 3 × 28 × 0,90.
    CheckOptions two_bedrooms;
    two_bedrooms.bedrooms_per_dwelling = 2;
    expect_value(check_regulations(*record, two_bedrooms).demand_60, 1512, 1e-9);
}

// Each unit with its decimals, and a figure that cannot be computed.
TEST(RecordChecks, ValueTexts) {
    const struct {
        double value;
        const char* unit;
        const char* text;
    } cases[] = {
        {2016, "l/día", "2016 l/día"},       {2016.4, "l/día", "2016 l/día"},
        {28, "l/día·persona", "28 l/día·persona"}, {80, "personas", "80 personas"},
        {1.5, "personas", "1,5 personas"},   {117.2304, "kWh/día", "117,2 kWh/día"},
        {0.926017, "h", "0,93 h"},           {0.9, "", "0,9"},
        {0.372024, "", "0,37"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check_value_text({"", c.value, c.unit, ""}), c.text) << c.value;
    }
    EXPECT_EQ(check_value_text({"", std::nullopt, "h", ""}), "—");

    // The same figures without their unit, as a table's cell; empty where
    // the figure cannot be computed.
    const struct {
        double value;
        const char* unit;
        const char* number;
    } numbers[] = {
        {2016.4, "l/día", "2016"}, {1.5, "personas", "1,5"}, {117.2304, "kWh/día", "117,2"},
        {0.926017, "h", "0,93"},   {0.9, "", "0,9"},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(check_number_text({"", c.value, c.unit, ""}), c.number) << c.value;
    }
    EXPECT_EQ(check_number_text({"", std::nullopt, "h", ""}), "");
}

// 40 double and 10 single rooms with a bath, four stars: 2000 l and
// 113299 kcal/h (131,743 kW) shown.
TEST(RecordChecks, HotelWorkedExample) {
    HotelHarness h;
    h.inputs.stars = StarRating::four;
    h.calculate_for({"40", "10", "", ""});
    const auto record = h.model.record();
    ASSERT_TRUE(record);

    const RegulationInputs in = regulation_inputs(*record, {});
    EXPECT_EQ(in.building, BuildingKind::hotel);
    EXPECT_EQ(in.double_rooms, 40);
    EXPECT_EQ(in.single_rooms, 10);
    EXPECT_EQ(in.hotel_category, cte::HotelCategory::four_stars);

    const RegulationChecks checks = check_regulations(*record, {});
    expect_value(checks.persons, 90, 0);                    // 2 × 40 + 10
    expect_value(checks.litres_per_person, 55, 0);          // Hotel ****
    expect_value(checks.demand_60, 4950, 1e-9);
    expect_value(checks.energy_per_day, 287.8425, 1e-9);    // 4950 × 50 × 1,163 / 1000
    expect_value(checks.tank_to_demand, 0.404040, 1e-6);    // 2000 / 4950
    expect_value(checks.reheat_to_storage, 0.88278, 1e-5);  // 116,3 kWh / 131,743 kW
    expect_value(checks.thermal_shock_reheat, 0.176556, 1e-5);  // 23,26 kWh / 131,743 kW
    EXPECT_TRUE(checks.legionella_scope.holds);
    EXPECT_TRUE(checks.storage_temperature.holds);

    // Five-star row chosen instead: 90 × 69.
    CheckOptions five;
    five.hotel_category = cte::HotelCategory::five_stars;
    expect_value(check_regulations(*record, five).demand_60, 6210, 1e-9);
}

// Rooms with a shower count as rooms too: 3 double and 2 single with a
// shower beside 40 and 10 with a bath make 43 double and 12 single.
TEST(RecordChecks, HotelRoomsWithBathAndShowerTogether) {
    HotelHarness h;
    h.inputs.stars = StarRating::two_or_one;
    h.calculate_for({"40", "10", "3", "2"});
    const auto record = h.model.record();
    ASSERT_TRUE(record);
    const RegulationInputs in = regulation_inputs(*record, {});
    EXPECT_EQ(in.double_rooms, 43);
    EXPECT_EQ(in.single_rooms, 12);
    EXPECT_EQ(in.hotel_category, cte::HotelCategory::two_stars);
    expect_value(check_regulations(in).demand_60, 3332, 1e-9);  // (86 + 12) × 34
}

// 12 showers, 60 persons an hour over a 4-hour peak: 750 l and 131381
// kcal/h (152,769 kW) shown. 240 users a day by default.
TEST(RecordChecks, SportsCentreWorkedExample) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    const auto record = h.model.record();
    ASSERT_TRUE(record);

    const RegulationChecks checks = check_regulations(*record, {});
    expect_value(checks.persons, 240, 0);                   // 60 × 4
    expect_value(checks.demand_60, 5040, 1e-9);             // 240 × 21
    expect_value(checks.energy_per_day, 293.076, 1e-9);     // 5040 × 50 × 1,163 / 1000
    expect_value(checks.tank_to_demand, 0.148810, 1e-6);    // 750 / 5040
    expect_value(checks.reheat_to_storage, 0.285481, 1e-5); // 43,6125 kWh / 152,769 kW
    expect_value(checks.thermal_shock_reheat, 0.0570962, 1e-5);
    EXPECT_EQ(persons_per_day_for(std::get<SportsCentreRecord>(record->building), {}), 240);

    CheckOptions hundred;
    hundred.persons_per_day = 100;
    expect_value(check_regulations(*record, hundred).demand_60, 2100, 1e-9);  // 100 × 21
}

// Past the coefficient's lowest point (245,25) and in range: the remark,
// naming the block's baths and showers. 150 dwellings with a bath and a
// shower have 300.
TEST(RecordChecks, GrowingCoefficientRemark) {
    HousingHarness h;
    h.calculate_for("150");
    const auto record = h.model.record();
    ASSERT_TRUE(record);
    const auto note = growing_coefficient_note(*record);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->rfind("Con 300 bañeras y duchas, el coeficiente de simultaneidad de punta", 0),
              0u)
        << *note;
}

}  // namespace
}  // namespace zoltera
