// The calculation as data: what a sizing model holds for the result its
// screen shows, read by everything that is not the screen itself (the
// report, saving, the command line, the checks of the current rules).
//
// A model gives one (SizingModel::record()) from an accepted CALCULAR
// until REINICIAR or a result too large to show; it follows every accepted
// step of the bar and every change of unit. A refused CALCULAR leaves the
// record of the calculation still shown as it was.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/sizing/power.h"
#include "zoltera/sizing/tank_table.h"
#include "zoltera/sizing/water_temperatures.h"

namespace zoltera {

// A count as the calculation read it: the echo written back into its box
// (empty for a hotel box left empty), its value, fraction kept, and the
// box's text as CALCULAR read it, before the echo replaced it ("20,4" for
// the echo "20"): typed again, it gives the same calculation.
struct CountRead {
    std::string text;
    double value = 0;
    std::string typed;
};

struct HousingRecord {
    // Inputs.
    CountRead dwellings;
    double baths_per_dwelling = 0;
    double showers_per_dwelling = 0;
    double bath_litres = 0;  // litres per bath
    RoomsPerDwelling rooms = RoomsPerDwelling::by_default;
    // Figures of the calculation.
    double appliance_count = 0;  // baths and showers of the whole block
    double peak_coefficient = 0;
    double volume_coefficient = 0;
    double occupancy_factor = 0;
    double peak_flow = 0;   // l/h
    double peak_hours = 0;  // h, of the tank chosen
};

struct HotelRecord {
    // Inputs, indexed by RoomType.
    std::array<CountRead, 4> rooms;
    StarRating stars = StarRating::five;
    double bath_litres = 0;
    // Figures of the calculation.
    double total_rooms = 0;
    double rooms_per_person = 0;
    int first_curve = 0, second_curve = 0;  // second 0: one curve
    double peak_coefficient = 0, volume_coefficient = 0;
    double shower_litres = 0;
    double bath_uses = 0, shower_uses = 0;
    double use_volume = 0;  // l
    double peak_flow = 0;   // l/h
};

struct SportsCentreRecord {
    // Inputs.
    CountRead showers;
    CountRead persons_per_hour;
    double peak_hours = 0;   // h
    double shower_flow = 0;  // l/min
    // Figures of the calculation.
    double peak_consumption = 0;  // l over the peak period
};

struct CalculationRecord {
    std::variant<HousingRecord, HotelRecord, SportsCentreRecord> building;
    WaterTemperatures temperatures;
    double required_volume = 0;  // l
    // The volumes a move of the bar may reach, l; the hotel has no maximum.
    double recommended_min = 0;
    std::optional<double> recommended_max;
    // The tank chosen and its power.
    int position = 0;  // 0..20
    double volume = 0;
    double power = 0;  // in `unit`, as the power box shows it before rounding
    PowerUnit unit = PowerUnit::kW;
    double peak_power = 0;     // kcal/h, of the tank chosen
    double heat_up_power = 0;  // kcal/h, of the tank chosen
    TankTable tanks;

    BuildingKind kind() const { return static_cast<BuildingKind>(building.index()); }
    const TankRow& chosen_tank() const { return tanks[static_cast<std::size_t>(position)]; }
};

}  // namespace zoltera
