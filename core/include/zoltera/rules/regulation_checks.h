// Today's Spanish rules beside the classic sizing: the CTE reference demand
// of hot water (DB-HE, Anejo F) and the Legionella decree (Real Decreto
// 487/2022, amended by Real Decreto 614/2024), computed from plain inputs so
// that any calculation of the three buildings can feed them. Every figure
// and verdict carries its Spanish label and the source it rests on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/rules/cte_demand.h"
#include "zoltera/rules/dwelling_mix.h"
#include "zoltera/sizing/hotel_sizing.h"

namespace zoltera {

// Bedrooms per dwelling when nobody has said: three, the CTE's own worked
// dwelling. The housing screen's rooms choice counts rooms, not bedrooms,
// so it is never taken for this.
inline constexpr int DEFAULT_BEDROOMS_PER_DWELLING = 3;

// Users a day of a sports centre when nobody has said: every user of the
// peak, persons per hour × hours of the peak, and nobody outside it.
double default_sports_centre_persons_per_day(double persons_per_hour, double peak_hours);

// The CTE row a hotel of the screen's star rating is checked with when
// nobody has said: its own row, and for "2-1" the two-star row (34 l), the
// larger of the two.
cte::HotelCategory default_hotel_category(StarRating stars);

// Persons in a hotel: two in a double room, one in a single room.
double hotel_persons(double double_rooms, double single_rooms);

struct RegulationInputs {
    BuildingKind building = BuildingKind::housing;

    // Housing block.
    double dwellings = 0;
    int bedrooms_per_dwelling = DEFAULT_BEDROOMS_PER_DWELLING;
    // Dwellings of several sizes: when not empty, the CTE's occupancy and
    // centralisation factor come from it, and neither `dwellings` nor
    // `bedrooms_per_dwelling` counts for them.
    cte::DwellingMix dwelling_mix;

    // Hotel: rooms with bath and with shower together.
    double double_rooms = 0;
    double single_rooms = 0;
    cte::HotelCategory hotel_category = cte::HotelCategory::four_stars;

    // Sports centre.
    double persons_per_day = 0;

    double mains_temp = 10;    // ºC
    double storage_temp = 60;  // ºC
    double tank_litres = 0;    // the volume chosen
    double boiler_kw = 0;      // the power chosen
};

// One figure of the checks. `value` is empty where it cannot be computed
// (no power, a storage temperature not above the mains).
struct CheckFigure {
    std::string label;
    std::optional<double> value;
    std::string unit;
    std::string source;
};

// One verdict of the decree.
struct CheckVerdict {
    std::string label;
    bool holds = false;  // scope: the decree applies; storage: 60 ºC met
    std::string text;    // a sentence that says the verdict in Spanish
    std::string source;
};

struct RegulationChecks {
    CheckFigure persons;                // persons (a day, for a sports centre)
    CheckFigure litres_per_person;      // l/día·persona at 60 ºC
    CheckFigure centralisation_factor;  // dwellings only; 1 elsewhere
    CheckFigure demand_60;              // l/día at 60 ºC, before the losses Anejo F adds
    CheckFigure demand_at_storage;      // l/día at the storage temperature
    CheckFigure energy_per_day;         // kWh/día, from the mains to storage
    CheckFigure tank_to_demand;         // chosen litres ÷ demand at storage
    CheckFigure reheat_to_storage;      // h, the tank from the mains to storage
    CheckFigure thermal_shock_reheat;   // h, the tank from 60 to 70 ºC
    CheckVerdict legionella_scope;
    CheckVerdict storage_temperature;

    // The figures in the order they are shown.
    std::array<const CheckFigure*, 9> figures() const;
};

RegulationChecks check_regulations(const RegulationInputs& inputs);

// The decree's temperatures, ºC.
inline constexpr double LEGIONELLA_STORAGE_MIN_TEMP = 60;
inline constexpr double LEGIONELLA_CIRCUIT_MIN_TEMP = 50;
inline constexpr double LEGIONELLA_THERMAL_SHOCK_TEMP = 70;

}  // namespace zoltera
