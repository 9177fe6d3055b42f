/*
 * Builds the regulation figures and verdicts for a hot-water installation from RegulationInputs.
 * check_regulations takes persons, litres per person and a 60 ºC demand from the CTE rules for the
 * building kind. It converts that demand to the storage temperature, and from the converted demand
 * derives the daily energy, the ratio of tank to demand and the reheat hours. Each figure carries
 * a label, a value, a unit and a source; the value stays empty where it cannot be computed. Two
 * verdicts follow: whether RD 487/2022 applies, which is every kind but housing, and whether the
 * storage temperature meets its minimum.
 */
#include "zoltera/rules/regulation_checks.h"

#include "zoltera/numbers/spanish_number.h"
#include "zoltera/rules/regulation_sources.h"

namespace zoltera {

namespace {

// hotel_persons uses these occupants per room, the same two-and-one rule the hotel occupancy label
// states.
constexpr double OCCUPANTS_OF_DOUBLE_ROOM = 2;
constexpr double OCCUPANTS_OF_SINGLE_ROOM = 1;

// Formats a temperature with one decimal and the degree suffix, for use in labels and verdict
// texts.
std::string degrees(double temp) { return spanish_decimal(temp, 1) + " ºC"; }

double litres_per_person(const RegulationInputs& in) {
    switch (in.building) {
        case BuildingKind::housing: return cte::DWELLING_LITRES_PER_PERSON;
        case BuildingKind::hotel: return cte::hotel_litres_per_person(in.hotel_category);
        case BuildingKind::sports_centre: return cte::SPORTS_CENTRE_LITRES_PER_PERSON;
    }
    // Reached only by a value outside the enumerators, and it then gives 0 litres.
    return 0;
}

CheckFigure persons_figure(const RegulationInputs& in) {
    switch (in.building) {
        case BuildingKind::housing:
            // With a dwelling mix, both the occupancy and its label come from the mix, and
            // dwellings and bedrooms_per_dwelling are ignored.
            if (!in.dwelling_mix.empty()) {
                return {"Ocupación (" + cte::dwelling_mix_description(in.dwelling_mix) + ")",
                        cte::mix_persons(in.dwelling_mix), "personas",
                        std::string(sources::CTE_DWELLINGS)};
            }
            // Without a mix, every dwelling is taken to have bedrooms_per_dwelling bedrooms, so
            // persons equal dwellings times the persons for that bedroom count.
            return {"Ocupación (" + std::to_string(in.bedrooms_per_dwelling) +
                        " dormitorios por vivienda)",
                    in.dwellings * cte::persons_per_dwelling(in.bedrooms_per_dwelling), "personas",
                    std::string(sources::CTE_DWELLINGS)};
        case BuildingKind::hotel:
            // For example, 10 double and 4 single rooms give 2·10 + 1·4 = 24 persons.
            return {"Ocupación (2 por habitación doble, 1 por individual)",
                    hotel_persons(in.double_rooms, in.single_rooms), "personas",
                    std::string(sources::CTE_OTHER_USES)};
        case BuildingKind::sports_centre:
            return {"Usuarios por día", in.persons_per_day, "personas/día",
                    std::string(sources::CTE_OTHER_USES)};
    }
    return {};
}

// The dwellings the CTE's centralisation factor counts: the mix's, if any.
double cte_block_dwellings(const RegulationInputs& in) {
    return in.dwelling_mix.empty() ? in.dwellings : cte::mix_dwellings(in.dwelling_mix);
}

double demand_60(const RegulationInputs& in) {
    switch (in.building) {
        case BuildingKind::housing:
            // This branch follows the same choice as persons_figure, so the demand and the
            // occupancy shown always come from the same source, the mix or the uniform dwellings.
            if (!in.dwelling_mix.empty()) return cte::mixed_housing_demand_60(in.dwelling_mix);
            return cte::housing_demand_60(in.dwellings, in.bedrooms_per_dwelling);
        case BuildingKind::hotel:
            return cte::hotel_demand_60(hotel_persons(in.double_rooms, in.single_rooms),
                                        in.hotel_category);
        case BuildingKind::sports_centre: return cte::sports_centre_demand_60(in.persons_per_day);
    }
    return 0;
}

CheckVerdict scope_verdict(BuildingKind building) {
    CheckVerdict verdict;
    verdict.label = "Ámbito del RD 487/2022";
    verdict.source = sources::RD487_SCOPE;
    // holds means the decree applies; only exclusively residential buildings fall outside it.
    verdict.holds = building != BuildingKind::housing;
    verdict.text =
        verdict.holds
            ? "El Real Decreto 487/2022 se aplica a su instalación de agua caliente sanitaria: "
              "acumulación a 60 ºC como mínimo, todo el circuito a 50 ºC como mínimo y "
              "capacidad de llegar a 70 ºC para el choque térmico."
            : "Un edificio de uso exclusivo de vivienda queda fuera del ámbito del Real Decreto "
              "487/2022, siempre que su instalación no afecte al ambiente exterior.";
    return verdict;
}

CheckVerdict storage_verdict(const RegulationInputs& in, bool decree_applies) {
    CheckVerdict verdict;
    verdict.label = "Temperatura de acumulación (RD 487/2022)";
    verdict.source = sources::RD487_HOT_WATER;
    // holds compares the temperature whether or not the decree applies; only the wording below
    // depends on applicability.
    verdict.holds = in.storage_temp >= LEGIONELLA_STORAGE_MIN_TEMP;
    const std::string at = "Acumulación a " + degrees(in.storage_temp) + ": ";
    // When the decree does not apply, the text says the minimum is not required, even if holds is
    // false.
    if (!decree_applies) {
        verdict.text = at + "el mínimo de " + degrees(LEGIONELLA_STORAGE_MIN_TEMP) +
                       " del Real Decreto 487/2022 no es exigible en este edificio.";
    } else if (verdict.holds) {
        verdict.text = at + "cumple el mínimo de " + degrees(LEGIONELLA_STORAGE_MIN_TEMP) + ".";
    } else {
        verdict.text = at + "no cumple el mínimo de " + degrees(LEGIONELLA_STORAGE_MIN_TEMP) + ".";
    }
    return verdict;
}

}  // namespace

double default_sports_centre_persons_per_day(double persons_per_hour, double peak_hours) {
    // For example, 50 persons an hour over 2 peak hours gives 100 persons a day.
    return persons_per_hour * peak_hours;
}

cte::HotelCategory default_hotel_category(StarRating stars) {
    switch (stars) {
        case StarRating::five: return cte::HotelCategory::five_stars;
        case StarRating::four: return cte::HotelCategory::four_stars;
        case StarRating::three: return cte::HotelCategory::three_stars;
        case StarRating::two_or_one: return cte::HotelCategory::two_stars;
    }
    // A value outside the enumerators falls to the two-star category.
    return cte::HotelCategory::two_stars;
}

double hotel_persons(double double_rooms, double single_rooms) {
    return OCCUPANTS_OF_DOUBLE_ROOM * double_rooms + OCCUPANTS_OF_SINGLE_ROOM * single_rooms;
}

// The order of the pointers fixes the order in which callers iterate the nine figures; the two
// verdicts are not part of this list.
std::array<const CheckFigure*, 9> RegulationChecks::figures() const {
    return {&persons,        &litres_per_person, &centralisation_factor,
            &demand_60,      &demand_at_storage, &energy_per_day,
            &tank_to_demand, &reheat_to_storage, &thermal_shock_reheat};
}

RegulationChecks check_regulations(const RegulationInputs& in) {
    RegulationChecks checks;
    const bool housing = in.building == BuildingKind::housing;
    // The per-person and demand figures cite the dwellings source for housing and the other-uses
    // source for every other kind.
    const std::string per_person_source(housing ? sources::CTE_DWELLINGS : sources::CTE_OTHER_USES);

    checks.persons = persons_figure(in);
    checks.litres_per_person = {"Demanda por persona a 60 ºC", litres_per_person(in),
                                "l/día·persona", per_person_source};
    // Only housing gets a real centralisation factor, counted over the mix's dwellings when there
    // is a mix; other kinds show 1.
    checks.centralisation_factor = {
        "Factor de centralización",
        housing ? cte::centralisation_factor(cte_block_dwellings(in)) : 1.0, "",
        std::string(sources::CTE_CENTRALISATION)};

    const double at_60 = demand_60(in);
    checks.demand_60 = {"Demanda de referencia a 60 ºC (sin pérdidas térmicas)", at_60, "l/día",
                        per_person_source};

    // The result is optional, and when it is empty the energy and tank-ratio figures below stay
    // empty too.
    const std::optional<double> at_storage = cte::demand_at(at_60, in.storage_temp, in.mains_temp);
    checks.demand_at_storage = {
        "Demanda a " + degrees(in.storage_temp) + " (agua de red a " + degrees(in.mains_temp) + ")",
        at_storage, "l/día", std::string(sources::CTE_STORAGE_TEMPERATURE)};

    // The demand at T heated from the mains to T holds the same heat as the
    // demand at 60 ºC heated from the mains to 60 ºC.
    const double rise_to_storage = in.storage_temp - in.mains_temp;
    checks.energy_per_day = {
        "Energía diaria (de " + degrees(in.mains_temp) + " a " + degrees(in.storage_temp) + ")",
        std::nullopt, "kWh/día", std::string(sources::WATER_HEAT)};
    // The energy is computed only when the demand at storage exists.
    if (at_storage) checks.energy_per_day.value = cte::heat_kwh(*at_storage, rise_to_storage);

    checks.tank_to_demand = {"Acumulación elegida / demanda diaria a " + degrees(in.storage_temp),
                             std::nullopt, "", std::string(sources::TANK_RATIO)};
    // The ratio is skipped for a demand that is zero or absent, which avoids a division by zero;
    // for example, a 300 l tank over a 200 l/day demand gives 1.5.
    if (at_storage && *at_storage > 0) checks.tank_to_demand.value = in.tank_litres / *at_storage;

    checks.reheat_to_storage = {
        "Calentamiento del depósito de " + degrees(in.mains_temp) + " a " +
            degrees(in.storage_temp),
        rise_to_storage > 0 ? cte::heating_hours(in.tank_litres, rise_to_storage, in.boiler_kw)
                            : std::nullopt,
        "h", std::string(sources::REHEAT)};
    // The thermal shock figure always uses the fixed rise from the storage minimum to the shock
    // temperature, whatever the input temperatures are.
    checks.thermal_shock_reheat = {
        "Choque térmico: del depósito de " + degrees(LEGIONELLA_STORAGE_MIN_TEMP) + " a " +
            degrees(LEGIONELLA_THERMAL_SHOCK_TEMP),
        cte::heating_hours(in.tank_litres,
                           LEGIONELLA_THERMAL_SHOCK_TEMP - LEGIONELLA_STORAGE_MIN_TEMP,
                           in.boiler_kw),
        "h", std::string(sources::RD487_HOT_WATER)};

    checks.legionella_scope = scope_verdict(in.building);
    // The storage verdict is worded from the scope verdict, so scope must be set first.
    checks.storage_temperature = storage_verdict(in, checks.legionella_scope.holds);
    return checks;
}

}  // namespace zoltera
