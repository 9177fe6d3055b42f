// The table of the 21 tanks: each tank's power is what the screen shows
// when the bar moves there and the move is accepted, each verdict is what
// the bar's step gives, and computing it touches nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"
#include "zoltera/sizing/tank_table.h"

using namespace zoltera;
// Its own names apart from the other test files' (one unity source).
namespace tank_table_test {
namespace {

using namespace zoltera::test_support;

constexpr auto ACCEPTED = StepOutcome::accepted;
constexpr auto BELOW = StepOutcome::below_minimum;
constexpr auto ABOVE = StepOutcome::above_maximum;

// One row as a worked case gives it: the power as the boxes would show it.
struct ExpectedRow {
    int position;
    double litres;
    const char* kw;
    const char* kcal_per_h;
    StepOutcome verdict;
    bool chosen = false;
};

void expect_rows(const TankTable& table, const std::vector<ExpectedRow>& rows) {
    for (const ExpectedRow& expected : rows) {
        SCOPED_TRACE("position " + std::to_string(expected.position));
        const TankRow& row = table.at(static_cast<std::size_t>(expected.position));
        EXPECT_EQ(row.position, expected.position);
        EXPECT_EQ(row.litres, expected.litres);
        EXPECT_EQ(round_for_display(row.power_kcal_per_h / KCALH_PER_KW), expected.kw);
        EXPECT_EQ(round_for_display(row.power_kcal_per_h), expected.kcal_per_h);
        EXPECT_EQ(row.verdict, expected.verdict);
        EXPECT_EQ(row.chosen, expected.chosen);
    }
}

// Every row in order, exactly one chosen: the tank of the result.
template <class Model>
void expect_the_shape_of(const TankTable& table, const Model& model) {
    int chosen = 0;
    for (std::size_t index = 0; index < table.size(); ++index) {
        EXPECT_EQ(table[index].position, static_cast<int>(index));
        EXPECT_EQ(table[index].litres, STANDARD_VOLUMES_LITRES[index]);
        if (!table[index].chosen) continue;
        ++chosen;
        EXPECT_EQ(table[index].position, model.position());
        EXPECT_EQ(table[index].litres, model.volume());
        EXPECT_EQ(table[index].verdict, ACCEPTED);
    }
    EXPECT_EQ(chosen, 1);
}

TEST(TankTable, HousingTwentyDwellings) {
    HousingHarness h;
    h.calculate_for("20");
    const std::optional<TankTable> table = h.model.tank_table();
    ASSERT_TRUE(table);
    expect_the_shape_of(*table, h.model);
    // Minimum 171 l (95 % of 180), maximum 3000 l (20 baths of 150 l).
    // clang-format off
    expect_rows(*table, {
        // position litres  kW     kcal/h    verdict
        {0,        200,     "61",  "52267",  ACCEPTED},
        {1,        300,     "58",  "50128",  ACCEPTED},
        {3,        750,     "47",  "40503",  ACCEPTED, true},
        {4,        1000,    "41",  "35156",  ACCEPTED},
        {8,        3000,    "64",  "55000",  ACCEPTED},
        {9,        4000,    "85",  "73333",  ABOVE},
        {11,       6000,    "128", "110000", ABOVE},
        {20,       15000,   "320", "275000", ABOVE},
    });
    // clang-format on
}

TEST(TankTable, HousingHundredDwellings) {
    HousingHarness h;
    h.calculate_for("100");
    const std::optional<TankTable> table = h.model.tank_table();
    ASSERT_TRUE(table);
    expect_the_shape_of(*table, h.model);
    // Minimum 855 l (95 % of 900): 750 l and below are refused.
    // clang-format off
    expect_rows(*table, {
        // position litres  kW     kcal/h    verdict
        {2,        500,     "225", "193211", BELOW},
        {3,        750,     "221", "190380", BELOW},
        {4,        1000,    "218", "187549", ACCEPTED},
        {5,        1500,    "211", "181887", ACCEPTED, true},
    });
    // clang-format on
}

TEST(TankTable, HotelWorkedExample) {
    HotelHarness h;
    h.inputs.stars = StarRating::four;
    h.calculate_for({"40", "10", "", ""});
    const std::optional<TankTable> table = h.model.tank_table();
    ASSERT_TRUE(table);
    expect_the_shape_of(*table, h.model);
    // Minimum 790.37 l (95 % of 831.97): up to 750 l refused in either
    // direction; every larger tank accepted, the power least at 4000 l.
    // clang-format off
    expect_rows(*table, {
        // position litres  kW     kcal/h    verdict
        {0,        200,     "172", "147949", BELOW},
        {1,        300,     "170", "146024", BELOW},
        {3,        750,     "160", "137361", BELOW},
        {4,        1000,    "154", "132549", ACCEPTED},
        {6,        2000,    "132", "113299", ACCEPTED, true},
        {9,        4000,    "87",  "74799",  ACCEPTED},
        {10,       5000,    "107", "91667",  ACCEPTED},
        {20,       15000,   "320", "275000", ACCEPTED},
    });
    // clang-format on
}

TEST(TankTable, SportsCentreWorkedExample) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    const std::optional<TankTable> table = h.model.tank_table();
    ASSERT_TRUE(table);
    expect_the_shape_of(*table, h.model);
    // Minimum 360 l (inclusive), maximum 3600 l (exclusive).
    // clang-format off
    expect_rows(*table, {
        // position litres  kW     kcal/h    verdict
        {0,        200,     "159", "136675", BELOW},
        {1,        300,     "158", "135712", BELOW},
        {2,        500,     "156", "133788", ACCEPTED},
        {3,        750,     "153", "131381", ACCEPTED, true},
        {4,        1000,    "150", "128975", ACCEPTED},
        {8,        3000,    "128", "109725", ACCEPTED},
        {9,        4000,    "128", "110000", ABOVE},
        {11,       6000,    "192", "165000", ABOVE},
        {12,       7000,    "224", "192500", ABOVE},
    });
    // clang-format on
}

// The chosen tank kept at an end although refused there: it is the result
// shown, so its verdict is "accepted" like every chosen tank's.
TEST(TankTable, TankKeptAtAnEndIsTheChosenOne) {
    HousingHarness housing;
    housing.calculate_for("1");  // 200 l above the maximum of 150 l
    ASSERT_EQ(housing.view.warnings.size(), 1u);
    const auto housing_table = housing.model.tank_table();
    ASSERT_TRUE(housing_table);
    expect_rows(*housing_table,
                {{0, 200, "4", "3667", ACCEPTED, true}, {1, 300, "6", "5500", ABOVE}});

    HotelHarness hotel;
    hotel.calculate_for({"907", "", "", ""});  // 15000 l under the minimum
    const auto hotel_table = hotel.model.tank_table();
    ASSERT_TRUE(hotel_table);
    EXPECT_TRUE(hotel_table->back().chosen);
    EXPECT_EQ(hotel_table->back().verdict, ACCEPTED);
    for (std::size_t index = 0; index < LAST_POSITION; ++index) {
        EXPECT_EQ((*hotel_table)[index].verdict, BELOW) << index;
    }
}

// For every tank of a case: a move of the bar from the chosen tank gives the
// table's verdict, and, accepted, shows the table's power in either unit.
template <class Harness>
void expect_the_table_matches_the_bar(const std::function<void(Harness&)>& calculate) {
    Harness reference;
    calculate(reference);
    const std::optional<TankTable> table = reference.model.tank_table();
    ASSERT_TRUE(table);
    for (const TankRow& row : *table) {
        if (row.chosen) continue;
        for (const PowerUnit unit : {PowerUnit::kW, PowerUnit::kcal_per_h}) {
            SCOPED_TRACE("position " + std::to_string(row.position) + " in " +
                         std::string(unit_text(unit)));
            Harness h;
            calculate(h);
            h.choose_unit(unit);
            h.clear_records();
            h.user_moves_bar(row.position);
            ASSERT_FALSE(h.outcomes.empty());
            EXPECT_EQ(h.outcomes.front(), row.verdict);
            if (row.verdict != ACCEPTED) continue;
            const double shown_power =
                unit == PowerUnit::kW ? row.power_kcal_per_h / KCALH_PER_KW : row.power_kcal_per_h;
            EXPECT_EQ(h.power_box(), round_for_display(shown_power));
            EXPECT_EQ(h.volume_box(), round_for_display(row.litres));
        }
    }
}

TEST(TankTable, MatchesTheBarForEveryHousingTank) {
    for (const char* count : {"20", "100", "1", "500"}) {
        SCOPED_TRACE(count);
        expect_the_table_matches_the_bar<HousingHarness>(
            [count](HousingHarness& h) { h.calculate_for(count); });
    }
    expect_the_table_matches_the_bar<HousingHarness>([](HousingHarness& h) {
        h.inputs = {"", 1, 0, 180, RoomsPerDwelling::six, {12, 50, 58}};
        h.calculate_for("20");
    });
}

TEST(TankTable, MatchesTheBarForEveryHotelTank) {
    expect_the_table_matches_the_bar<HotelHarness>([](HotelHarness& h) {
        h.inputs.stars = StarRating::four;
        h.calculate_for({"40", "10", "", ""});
    });
    expect_the_table_matches_the_bar<HotelHarness>([](HotelHarness& h) {
        h.inputs.stars = StarRating::three;
        h.calculate_for({"20", "", "", "30"});
    });
    expect_the_table_matches_the_bar<HotelHarness>([](HotelHarness& h) {
        h.calculate_for({"907", "", "", ""});
    });
}

TEST(TankTable, MatchesTheBarForEverySportsCentreTank) {
    expect_the_table_matches_the_bar<SportsCentreHarness>(
        [](SportsCentreHarness& h) { h.calculate_for("12", "60"); });
    expect_the_table_matches_the_bar<SportsCentreHarness>([](SportsCentreHarness& h) {
        h.flow_entry = "10 ";
        h.calculate_for("20", "20");
    });
    expect_the_table_matches_the_bar<SportsCentreHarness>([](SportsCentreHarness& h) {
        h.flow_entry = "15 ";
        h.calculate_for("401", "401");
    });
}

// After the bar has moved, the table is that of the tank now shown.
TEST(TankTable, FollowsTheTankShown) {
    HousingHarness h;
    h.calculate_for("20");
    h.user_moves_bar(8);
    const auto table = h.model.tank_table();
    ASSERT_TRUE(table);
    expect_rows(*table, {{3, 750, "47", "40503", ACCEPTED},
                         {8, 3000, "64", "55000", ACCEPTED, true},
                         {9, 4000, "85", "73333", ABOVE}});
}

// Every public field of each model, to compare before and after.
auto common_fields(const SizingModel& m) {
    return std::make_tuple(m.volume(), m.position(), m.power(), m.current_unit(), m.series().litres,
                           m.temperatures().mains_temp, m.temperatures().use_temp,
                           m.temperatures().storage_temp, m.peak_power(), m.heat_up_power(),
                           m.has_result());
}

auto fields(const HousingSizing& m) {
    return std::tuple_cat(
        common_fields(m),
        std::make_tuple(m.dwellings, m.baths_per_dwelling, m.showers_per_dwelling, m.count_ok,
                        m.appliance_count, m.peak_coefficient, m.volume_coefficient, m.rooms_level,
                        m.appliance_level, m.occupancy_factor, m.bath_litres, m.peak_flow,
                        m.required_volume, m.peak_hours, m.min_by_dwellings, m.min_by_demand,
                        m.recommended_min, m.recommended_max));
}

auto fields(const HotelSizing& m) {
    return std::tuple_cat(
        common_fields(m),
        std::make_tuple(m.double_bath_rooms, m.single_bath_rooms, m.double_shower_rooms,
                        m.single_shower_rooms, m.bath_litres, m.shower_litres, m.total_rooms,
                        m.rooms_per_person, m.bath_uses, m.shower_uses, m.peak_coefficient,
                        m.volume_coefficient, m.use_volume, m.peak_flow, m.required_volume,
                        m.min_by_half_volume, m.min_by_demand, m.recommended_min));
}

auto fields(const SportsCentreSizing& m) {
    return std::tuple_cat(
        common_fields(m),
        std::make_tuple(m.showers, m.persons_per_hour, m.peak_hours, m.shower_flow,
                        m.peak_consumption, m.required_volume, m.recommended_max));
}

template <class Harness>
void expect_the_table_changes_nothing(Harness& h) {
    const auto before = fields(h.model);
    const auto log = h.view.log;
    const auto bar = h.view.bar;
    const auto first = h.model.tank_table();
    const auto second = h.model.tank_table();
    EXPECT_EQ(fields(h.model), before);
    EXPECT_EQ(h.view.log, log);
    EXPECT_EQ(h.view.bar, bar);
    ASSERT_TRUE(first && second);
    for (std::size_t index = 0; index < first->size(); ++index) {
        EXPECT_EQ((*first)[index].power_kcal_per_h, (*second)[index].power_kcal_per_h);
        EXPECT_EQ((*first)[index].verdict, (*second)[index].verdict);
    }
}

// The step fields (limits, power terms) hold the last step's figures, from
// a tank other than the chosen one: the table must not overwrite them.
TEST(TankTable, ComputingItChangesNothing) {
    HousingHarness housing;
    housing.calculate_for("20");
    housing.user_moves_bar(9);  // refused: back to 8
    expect_the_table_changes_nothing(housing);

    HotelHarness hotel;
    hotel.inputs.stars = StarRating::four;
    hotel.calculate_for({"40", "10", "", ""});
    hotel.user_moves_bar(2);  // refused: up to 4
    expect_the_table_changes_nothing(hotel);

    SportsCentreHarness sports;
    sports.calculate_for("12", "60");
    sports.user_moves_bar(10);  // above the maximum: back to 9, a move down accepted
    expect_the_table_changes_nothing(sports);
}

TEST(TankTable, NothingWithoutAResult) {
    HousingHarness housing;
    EXPECT_EQ(housing.model.tank_table(), std::nullopt);
    housing.calculate_for("");
    EXPECT_EQ(housing.model.tank_table(), std::nullopt);
    housing.calculate_for("2000000000");  // too large to compute
    EXPECT_EQ(housing.model.tank_table(), std::nullopt);
    housing.calculate_for("20");
    EXPECT_TRUE(housing.model.tank_table());
    housing.model.reset();
    EXPECT_EQ(housing.model.tank_table(), std::nullopt);

    HotelHarness hotel;
    hotel.calculate_for({"", "", "", ""});
    EXPECT_EQ(hotel.model.tank_table(), std::nullopt);
    hotel.calculate_for({"40", "10", "", ""});
    EXPECT_TRUE(hotel.model.tank_table());
    hotel.model.reset();
    EXPECT_EQ(hotel.model.tank_table(), std::nullopt);

    SportsCentreHarness sports;
    sports.calculate_for("10", "61");  // the occupancy notice
    EXPECT_EQ(sports.model.tank_table(), std::nullopt);
    sports.calculate_for("12", "60");
    EXPECT_TRUE(sports.model.tank_table());
    sports.model.reset();
    EXPECT_EQ(sports.model.tank_table(), std::nullopt);
}

}  // namespace
}  // namespace tank_table_test
