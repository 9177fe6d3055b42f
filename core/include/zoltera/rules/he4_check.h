// The renewable share of hot water of the Código Técnico de la Edificación
// (CTE DB-HE, section HE 4), month by month at the building's site: the
// demand of Anejo F with the mains water of Anejo G and the losses the
// designer declares, the renewable part of each system (a heat pump, solar
// thermal, photovoltaics used for hot water, solid biomass), each month's
// contribution capped at that month's demand, the minimum share the section
// asks for and the verdict with the justification of its paragraph 4, and
// what a heat pump must reach to meet it. docs/REGULATIONS.md quotes the
// text behind each figure and says which are the program's own criteria.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "zoltera/rules/anejo_g.h"
#include "zoltera/sizing/calculation_record.h"
#include "zoltera/rules/record_checks.h"
#include "zoltera/rules/regulation_checks.h"

namespace zoltera {

namespace he4 {

// Section HE 4 of the DB-HE.
inline constexpr double SCOPE_ABOVE_LITRES_PER_DAY = 100;             // 1, 1 a): more than 100 l/d
inline constexpr double MINIMUM_PERCENT = 70;                         // 3.1, 1
inline constexpr double REDUCED_MINIMUM_PERCENT = 60;                 // 3.1, 1
inline constexpr double REDUCED_MINIMUM_BELOW_LITRES_PER_DAY = 5000;  // less than 5000 l/d
inline constexpr double ELECTRIC_SCOP_MIN = 2.5;                      // 3.1, 4: 2,5 or more
inline constexpr double THERMAL_SCOP_MIN = 1.15;                      // 3.1, 4: 1,15 or more
inline constexpr double LOWEST_PREPARATION_TEMP = 45;                 // 3.1, 4: not below 45 ºC
// Pellets, the Ministry's application guide of the DB-HE 2019.
inline constexpr double PELLETS_FEP_REN = 1.028;
inline constexpr double PELLETS_FEP_TOT = 1.113;

// The program's own bounds of the inputs.
inline constexpr double LOWEST_SITE_ALTITUDE = 0;      // m
inline constexpr double HIGHEST_SITE_ALTITUDE = 4000;  // m
inline constexpr double MOST_LOSSES_PERCENT = 100;
inline constexpr double HIGHEST_PREPARATION_TEMP = 100;  // ºC, not reached

}  // namespace he4

enum class HeatPumpDrive { electric, thermal };

struct He4HeatPump {
    HeatPumpDrive drive = HeatPumpDrive::electric;
    double scop_dhw = 0;                // declared at the preparation temperature
    double preparation_temp = 55;       // ºC
    double demand_share_percent = 100;  // of the demand with losses, 0 to 100
    std::optional<double> output_kw;    // for the reheat time of the tank
};

// Solar thermal heat, or photovoltaic electricity used for hot water, the
// designer's own figure for the year. When `kwh_by_month` is given it is
// taken month by month (January first) and `kwh_per_year` is ignored;
// otherwise the year is spread over the months in proportion to each
// month's demand (the program's own criterion).
struct He4Production {
    double kwh_per_year = 0;
    std::optional<std::array<double, cte::MONTHS>> kwh_by_month;
};

// Solid biomass: the share of the demand its boiler covers and its factors
// of primary energy, renewable and total; pellets by default.
struct He4Biomass {
    double demand_share_percent = 0;  // 0 to 100
    double fep_ren = he4::PELLETS_FEP_REN;
    double fep_tot = he4::PELLETS_FEP_TOT;
};

// What the check needs besides the building's demand and tank.
struct He4Options {
    // A capital of table a-Anejo G, or its province (find_mains_water_capital).
    std::string capital;
    // The site's altitude, m; none: the capital's, no correction.
    std::optional<double> site_altitude_m;
    // Losses by distribution, storage and recirculation, % of the demand at
    // the taps; none: "sin pérdidas declaradas", said in every output.
    std::optional<double> losses_percent;
    std::optional<He4HeatPump> heat_pump;
    He4Production solar_thermal;
    He4Production photovoltaic;
    std::optional<He4Biomass> biomass;
    // The electric element of the Legionella cycle, kWh a year: shown, never
    // renewable, spread like a production.
    double legionella_booster_kwh_per_year = 0;
};

struct He4Inputs {
    double demand_60 = 0;    // l/día at 60 ºC, Anejo F (RegulationChecks::demand_60)
    double tank_litres = 0;  // the tank chosen, for the heat pump's reheat time
    He4Options options;
};

// One month of the balance, or the year (month 0, 365 days, the mains
// temperature averaged over the days).
struct He4Month {
    int month = 0;  // 1 (January) to 12
    int days = 0;
    double mains_temp = 0;         // ºC at the site
    double litres_per_day_60 = 0;  // the demand of Anejo F
    double useful_kwh = 0;         // heating the demand from the mains to 60 ºC
    double losses_kwh = 0;
    double demand_kwh = 0;  // useful + losses
    // Renewable part of each system, each at most the month's demand.
    double heat_pump_kwh = 0;
    double solar_thermal_kwh = 0;
    double photovoltaic_kwh = 0;
    double biomass_kwh = 0;
    // Their sum, at most the month's demand; `capped` when the sum was more.
    double renewable_kwh = 0;
    bool capped = false;
    double booster_kwh = 0;  // not renewable
};

enum class He4Verdict {
    not_checked,     // the inputs were refused (He4Result::problems)
    not_applicable,  // 100 l/día or less
    complies,
    fails,
};

// What the heat pump must reach, with the other renewables as declared.
enum class ScopTargetKind {
    not_computed,           // no check, or no demand
    no_heat_pump,           // none declared, or one covering no share
    preparation_too_cold,   // prepares below 45 ºC: no SCOPdhw counts
    met_without_heat_pump,  // the other renewables alone reach the minimum
    threshold,              // the least SCOPdhw that counts (2,5 or 1,15) reaches it
    scop,                   // a higher SCOPdhw reaches it
    unreachable,            // not even an endless SCOPdhw reaches it
};

struct He4ScopTarget {
    ScopTargetKind kind = ScopTargetKind::not_computed;
    // threshold, scop: the lowest SCOPdhw that meets the minimum (10/3 for
    // 70 % with a heat pump covering everything alone), and that figure
    // rounded up to the hundredth (3,34), the one to ask for.
    double exact_scop = 0;
    double scop = 0;
    // unreachable: the share an endless SCOPdhw would give, %.
    double best_percent = 0;
    std::string text;  // the sentence in Spanish
};

// A paragraph of the justification HE 4 asks for (apartado 4 a to d).
struct He4Paragraph {
    std::string letter;  // "a)" ... "d)"
    std::string text;
    std::string source;
};

struct He4Result {
    // Inputs refused, in Spanish; when any, nothing below is computed but
    // the scope and the minimum.
    std::vector<std::string> problems;

    CheckVerdict scope;  // holds: the section applies
    double minimum_percent = he4::MINIMUM_PERCENT;
    std::string minimum_reason;  // "demanda de ACS de 2016 l/día, inferior a 5000 l/día"

    // Where: the capital's row, the site's altitude.
    std::string capital;
    double capital_altitude_m = 0;
    double site_altitude_m = 0;
    bool losses_declared = false;
    std::string losses_text;  // "pérdidas declaradas del 12 %" or "sin pérdidas declaradas"

    // The systems declared, each with its column in the monthly table.
    struct Systems {
        bool heat_pump = false;
        bool solar_thermal = false;
        bool photovoltaic = false;
        bool biomass = false;
        bool legionella_booster = false;
    } systems;

    std::array<He4Month, cte::MONTHS> months{};
    He4Month year;
    double renewable_percent = 0;  // of the year's demand with losses
    int capped_months = 0;

    He4Verdict verdict = He4Verdict::not_checked;
    // "CUMPLE", "NO CUMPLE", "NO ES DE APLICACIÓN", "SIN COMPROBAR", with
    // " (sin pérdidas declaradas)" when no losses were declared.
    std::string verdict_text;
    CheckVerdict compliance;                // holds: the minimum is met; text: paragraph d)
    std::optional<CheckVerdict> heat_pump;  // holds: its renewable part counts
    std::array<He4Paragraph, 4> justification;

    He4ScopTarget lowest_scop;
    // The figures with their sources, in the order shown: the demand at
    // 60 ºC, the year's demand without and with losses and the losses, each
    // declared system's renewable part, the Legionella element, the
    // renewable contribution in kWh and %, the minimum %, the lowest SCOPdhw
    // and the heat pump's reheat time.
    std::vector<CheckFigure> figures;
    std::vector<std::string> remarks;  // the program's warnings, in Spanish
};

// Section HE 4 applies to a demand of Anejo F above 100 l/día.
bool he4_applies(double demand_60);
// 70 %, or 60 % below 5000 l/día.
double he4_minimum_percent(double demand_60);
// Whether the heat pump's renewable part counts: SCOPdhw of 2,5 or more
// (electric) or 1,15 or more (thermal), prepared at 45 ºC or more.
bool heat_pump_counts(const He4HeatPump& pump);
// The renewable part of `usable_kwh` the heat pump delivers:
// usable · (1 − 1/SCOPdhw) when it counts, 0 otherwise.
double heat_pump_renewable_kwh(double usable_kwh, const He4HeatPump& pump);
// The renewable part of `kwh` a biomass boiler covers: kwh · fep,ren/fep,tot.
double biomass_renewable_kwh(double kwh, const He4Biomass& biomass);

He4Result check_he4(const He4Inputs& inputs);

// The check of a calculation: the demand at 60 ºC as check_regulations
// gives it for `options` (a mix of dwellings included) and the tank chosen.
He4Inputs he4_inputs(const CalculationRecord& record, const CheckOptions& options,
                     const He4Options& he4);
He4Result check_he4(const CalculationRecord& record, const CheckOptions& options,
                    const He4Options& he4);

// The monthly table as every front end shows it: the columns with their
// units and sources, and the texts of the twelve months and of the year.
// The systems' columns are those declared.
struct He4Column {
    std::string label;
    std::string unit;
    std::string source;
};
struct He4Table {
    std::vector<He4Column> columns;
    std::vector<std::vector<std::string>> rows;  // twelve, January first
    std::vector<std::string> total;              // the year
};
He4Table he4_table(const He4Result& result);

}  // namespace zoltera
