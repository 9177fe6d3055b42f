// The renewable share of hot water (CTE DB-HE, HE 4): the published figures
// quoted in docs/REGULATIONS.md (the Ministry's heat pump example, the
// thresholds of the section, the Anejo G rows) and month-by-month checks
// worked by hand for a dwelling of Madrid.
#include <gtest/gtest.h>

#include <string>

#include "housing_harness.h"
#include "zoltera/rules/he4_check.h"

using namespace zoltera;

namespace he4_check_test {
namespace {

// Madrid (Anejo G: 8 8 10 12 14 17 20 19 17 13 10 8 ºC, 655 m): the sum of
// days × (60 − T) over the year is 31·52 + 28·52 + 31·50 + 30·48 + 31·46 +
// 30·43 + 31·40 + 31·41 + 30·43 + 31·47 + 30·50 + 31·52 = 17144 K·día (the
// verification notes quoted in docs/REGULATIONS.md give the same sum).
// A dwelling of 3 bedrooms, 4 × 28 = 112 l/día at 60 ºC:
constexpr double DWELLING_L = 112;
constexpr double DWELLING_YEAR_KWH = 2233.108864;    // 112 × 17144 × 1,163 / 1000
constexpr double DWELLING_JANUARY_KWH = 209.972672;  // 112 × 31 × 52 × 1,163 / 1000
constexpr double DWELLING_JULY_KWH = 161.51744;      // 112 × 31 × 40 × 1,163 / 1000

He4HeatPump electric(double scop, double share_percent = 100) {
    He4HeatPump pump;
    pump.scop_dhw = scop;
    pump.demand_share_percent = share_percent;
    return pump;
}

He4Inputs madrid(double litres_60) {
    He4Inputs in;
    in.demand_60 = litres_60;
    in.options.capital = "Madrid";
    return in;
}

// E_RES = Q_usable · (1 − 1/SCOP), the Ministry's commented DB-HE: 1000 kWh
// with SCOP 3,5 → "714 kWh", 71,4 %; half of it by the heat pump → "357
// kWh", 35,7 % (exactly 714,2857 and 357,1429).
TEST(He4, MinistryHeatPumpExample) {
    EXPECT_NEAR(heat_pump_renewable_kwh(1000, electric(3.5)), 714.2857142857, 1e-9);
    EXPECT_NEAR(heat_pump_renewable_kwh(500, electric(3.5)), 357.1428571429, 1e-9);
}

// HE 4, 3.1, 4: SCOPdhw 2,5 or more (electric), 1,15 or more (thermal),
// prepared at 45 ºC or more; below, no renewable part at all.
TEST(He4, HeatPumpThresholds) {
    const struct {
        HeatPumpDrive drive;
        double scop, preparation, renewable_of_1000;  // arithmetic in the comment
    } cases[] = {
        {HeatPumpDrive::electric, 2.49, 55, 0},              // below 2,5
        {HeatPumpDrive::electric, 2.5, 55, 600},             // 1000 · (1 − 1/2,5)
        {HeatPumpDrive::electric, 3, 45, 666.6666666667},    // 45 ºC is not below 45
        {HeatPumpDrive::electric, 3, 44.9, 0},               // prepared below 45 ºC
        {HeatPumpDrive::electric, 1.2, 55, 0},               // a thermal figure, electric
        {HeatPumpDrive::thermal, 1.15, 55, 130.4347826087},  // 1000 · (1 − 1/1,15)
        {HeatPumpDrive::thermal, 1.14, 55, 0},               // below 1,15
        {HeatPumpDrive::thermal, 1.3, 40, 0},                // prepared below 45 ºC
    };
    for (const auto& c : cases) {
        He4HeatPump pump = electric(c.scop);
        pump.drive = c.drive;
        pump.preparation_temp = c.preparation;
        EXPECT_NEAR(heat_pump_renewable_kwh(1000, pump), c.renewable_of_1000, 1e-9)
            << c.scop << " at " << c.preparation << " ºC";
        EXPECT_EQ(heat_pump_counts(pump), c.renewable_of_1000 > 0) << c.scop;
    }
}

// HE 4, 1, 1 a): more than 100 l/d; 3.1, 1: 70 %, or 60 % below 5000 l/d.
TEST(He4, ScopeAndMinimum) {
    const struct {
        double litres_60;
        bool applies;
        double minimum;
    } cases[] = {
        {100, false, 60}, {101, true, 60}, {4999, true, 60}, {5000, true, 70}, {12000, true, 70},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(he4_applies(c.litres_60), c.applies) << c.litres_60;
        EXPECT_EQ(he4_minimum_percent(c.litres_60), c.minimum) << c.litres_60;
        He4Inputs in = madrid(c.litres_60);
        in.options.heat_pump = electric(4);
        const He4Result r = check_he4(in);
        EXPECT_EQ(r.scope.holds, c.applies) << c.litres_60;
        EXPECT_EQ(r.minimum_percent, c.minimum) << c.litres_60;
        EXPECT_EQ(r.verdict, c.applies ? He4Verdict::complies : He4Verdict::not_applicable)
            << c.litres_60;  // 1 − 1/4 = 75 % either way
    }
    const He4Result hundred = check_he4(madrid(100));
    EXPECT_EQ(hundred.scope.text,
              "La demanda de ACS del edificio según el Anejo F es de 100 l/día, no superior a 100 "
              "l/día: la sección HE 4 no es de aplicación.");
    EXPECT_EQ(hundred.verdict_text, "NO ES DE APLICACIÓN (sin pérdidas declaradas)");
    EXPECT_EQ(check_he4(madrid(5000)).minimum_reason,
              "demanda de ACS de 5000 l/día, no inferior a 5000 l/día");
}

// A dwelling of Madrid with an electric heat pump of SCOPdhw 3 covering
// everything, no losses declared: every month 2/3 of the demand.
TEST(He4, DwellingOfMadridMonthByMonth) {
    He4Inputs in = madrid(DWELLING_L);
    in.tank_litres = 1000;
    He4HeatPump pump = electric(3);
    pump.output_kw = 10;
    in.options.heat_pump = pump;
    const He4Result r = check_he4(in);
    ASSERT_TRUE(r.problems.empty()) << r.problems.front();

    const He4Month& january = r.months[0];
    EXPECT_EQ(january.month, 1);
    EXPECT_EQ(january.days, 31);
    EXPECT_EQ(january.mains_temp, 8);  // table a-Anejo G, Madrid, January
    EXPECT_EQ(january.litres_per_day_60, 112);
    EXPECT_NEAR(january.demand_kwh, DWELLING_JANUARY_KWH, 1e-9);
    EXPECT_NEAR(january.heat_pump_kwh, DWELLING_JANUARY_KWH * 2 / 3, 1e-9);
    EXPECT_NEAR(r.months[6].demand_kwh, DWELLING_JULY_KWH, 1e-9);
    EXPECT_EQ(r.months[1].days, 28);

    EXPECT_NEAR(r.year.useful_kwh, DWELLING_YEAR_KWH, 1e-9);
    EXPECT_EQ(r.year.losses_kwh, 0);
    EXPECT_NEAR(r.year.demand_kwh, DWELLING_YEAR_KWH, 1e-9);
    EXPECT_NEAR(r.year.renewable_kwh, 1488.739242666667, 1e-9);  // 2233,108864 · 2/3
    EXPECT_NEAR(r.renewable_percent, 66.666666666667, 1e-9);
    EXPECT_EQ(r.capped_months, 0);
    EXPECT_EQ(r.verdict, He4Verdict::complies);
    EXPECT_EQ(r.verdict_text, "CUMPLE (sin pérdidas declaradas)");
    EXPECT_FALSE(r.losses_declared);

    EXPECT_EQ(r.justification[0].text,
              "a) Demanda mensual de ACS con las pérdidas por distribución, acumulación y "
              "recirculación: de 161,5 kWh en julio a 210 kWh en enero, 2233,1 kWh al año, para "
              "112 l/día a 60 ºC (Anejo F) con el agua de red de Madrid (tabla a-Anejo G) y sin "
              "pérdidas declaradas.");
    EXPECT_EQ(r.justification[1].text,
              "b) Contribución renovable: 1488,7 kWh al año (bomba de calor 1488,7 kWh); ningún "
              "mes supera la demanda del mes.");
    EXPECT_EQ(r.justification[2].text, "c) Energía residual: no se declara ni se computa.");
    EXPECT_EQ(r.justification[3].text,
              "d) La contribución renovable cubre el 66,7 % de la demanda anual de ACS, que "
              "alcanza el mínimo del 60 % (demanda de ACS de 112 l/día, inferior a 5000 l/día): "
              "CUMPLE.");
    ASSERT_TRUE(r.heat_pump.has_value());
    EXPECT_TRUE(r.heat_pump->holds);
    EXPECT_EQ(r.heat_pump->text,
              "Bomba de calor eléctrica con SCOPdhw de 3 a 55 ºC: computa como renovable (mínimo "
              "2,5).");
    ASSERT_FALSE(r.remarks.empty());
    EXPECT_EQ(r.remarks.front().rfind("Sin pérdidas declaradas", 0), 0U) << r.remarks.front();

    // 1000 l from the coldest month's 8 ºC to 55 ºC with 10 kW:
    // 1000 × 47 × 1,163 / 1000 / 10 = 5,4661 h.
    const CheckFigure& reheat = r.figures.back();
    ASSERT_TRUE(reheat.value.has_value());
    EXPECT_NEAR(*reheat.value, 5.4661, 1e-12);
    EXPECT_EQ(reheat.label, "Recalentamiento del depósito con la bomba de calor, de 8 ºC a 55 ºC");
    EXPECT_EQ(check_value_text(reheat), "5,47 h");

    const He4Table table = he4_table(r);
    ASSERT_EQ(table.columns.size(), 7U);
    EXPECT_EQ(table.columns[5].label, "Bomba de calor");
    ASSERT_EQ(table.rows.size(), 12U);
    // 209,97 kWh; 2/3 of it, 139,98.
    EXPECT_EQ(table.rows[0],
              (std::vector<std::string>{"enero", "31", "8", "112", "210", "140", "140"}));
    EXPECT_EQ(table.total,
              (std::vector<std::string>{"Año", "365", "13", "112", "2233,1", "1488,7", "1488,7"}));
}

// Losses of 10 % of the demand at the taps: 2233,108864 × 1,10.
TEST(He4, DeclaredLosses) {
    He4Inputs in = madrid(DWELLING_L);
    in.options.losses_percent = 10;
    const He4Result r = check_he4(in);
    EXPECT_NEAR(r.year.losses_kwh, 223.3108864, 1e-9);
    EXPECT_NEAR(r.year.demand_kwh, 2456.4197504, 1e-9);
    EXPECT_EQ(r.verdict_text, "NO CUMPLE");  // no renewable declared
    EXPECT_EQ(r.losses_text, "unas pérdidas declaradas del 10 %");
    EXPECT_EQ(r.justification[1].text, "b) Contribución renovable: ninguna declarada.");
}

// A heat pump covering everything at SCOPdhw 2,5 gives 60 % exactly, and
// complies; at 2,49 it gives nothing.
TEST(He4, ThresholdOfTheHeatPumpDecidesTheVerdict) {
    He4Inputs in = madrid(DWELLING_L);
    in.options.heat_pump = electric(2.5);
    const He4Result at_threshold = check_he4(in);
    EXPECT_NEAR(at_threshold.renewable_percent, 60, 1e-9);
    EXPECT_EQ(at_threshold.verdict, He4Verdict::complies);

    in.options.heat_pump = electric(2.49);
    const He4Result below = check_he4(in);
    EXPECT_EQ(below.year.heat_pump_kwh, 0);
    EXPECT_EQ(below.verdict, He4Verdict::fails);
    ASSERT_TRUE(below.heat_pump.has_value());
    EXPECT_FALSE(below.heat_pump->holds);
    EXPECT_EQ(below.heat_pump->text,
              "Bomba de calor eléctrica con SCOPdhw de 2,49 a 55 ºC: por debajo de 2,5, su "
              "aportación renovable es nula.");
    EXPECT_EQ(below.lowest_scop.kind, ScopTargetKind::threshold);
    EXPECT_EQ(below.lowest_scop.scop, 2.5);

    in.options.heat_pump = electric(4);
    in.options.heat_pump->preparation_temp = 40;
    const He4Result cold = check_he4(in);
    EXPECT_EQ(cold.year.heat_pump_kwh, 0);
    EXPECT_EQ(cold.lowest_scop.kind, ScopTargetKind::preparation_too_cold);
    EXPECT_EQ(cold.heat_pump->text,
              "Bomba de calor eléctrica con SCOPdhw de 4 a 40 ºC: la preparación del ACS está por "
              "debajo de 45 ºC, su SCOPdhw no vale para el HE 4 y su aportación renovable es "
              "nula.");
}

// Solar heat declared month by month: 400 kWh in July against a July
// demand of 161,51744 kWh counts only 161,51744; the year's share is
// 161,51744 / 2233,108864 = 7,2329 %.
TEST(He4, MonthlyCapBites) {
    He4Inputs in = madrid(DWELLING_L);
    std::array<double, 12> solar{};
    solar[6] = 400;
    in.options.solar_thermal.kwh_by_month = solar;
    const He4Result r = check_he4(in);
    EXPECT_NEAR(r.months[6].solar_thermal_kwh, DWELLING_JULY_KWH, 1e-9);
    EXPECT_NEAR(r.months[6].renewable_kwh, DWELLING_JULY_KWH, 1e-9);
    EXPECT_EQ(r.months[5].renewable_kwh, 0);
    EXPECT_NEAR(r.renewable_percent, 7.232851143257, 1e-9);
    EXPECT_EQ(r.verdict, He4Verdict::fails);

    // A heat pump of SCOPdhw 3 for everything and 1000 kWh of solar heat a
    // year spread like the demand: 2/3 + 1000/2233,108864 = 1,1145 of every
    // month, so every month is capped and the share is 100 %.
    He4Inputs both = madrid(DWELLING_L);
    both.options.heat_pump = electric(3);
    both.options.solar_thermal.kwh_per_year = 1000;
    const He4Result capped = check_he4(both);
    EXPECT_EQ(capped.capped_months, 12);
    EXPECT_TRUE(capped.months[0].capped);
    EXPECT_NEAR(capped.months[0].solar_thermal_kwh, 1000 * DWELLING_JANUARY_KWH / DWELLING_YEAR_KWH,
                1e-9);
    EXPECT_NEAR(capped.year.solar_thermal_kwh, 1000, 1e-9);
    EXPECT_NEAR(capped.year.renewable_kwh, DWELLING_YEAR_KWH, 1e-9);
    EXPECT_NEAR(capped.renewable_percent, 100, 1e-9);
}

// Pellets (the Ministry's guide: 1,028 / 1,113 = 0,9236): the guide's
// boiler covering 1500 kWh gives 1385,4 kWh, 92,36 %.
TEST(He4, BiomassByItsPrimaryEnergyFactors) {
    EXPECT_NEAR(biomass_renewable_kwh(1500, He4Biomass{}), 1385.444743935, 1e-9);
    He4Inputs in = madrid(DWELLING_L);
    in.options.biomass = He4Biomass{100, 1.028, 1.113};
    const He4Result r = check_he4(in);
    EXPECT_NEAR(r.renewable_percent, 92.362982929, 1e-9);
    EXPECT_EQ(r.verdict, He4Verdict::complies);
}

// What the heat pump must reach, with the other renewables as declared.
TEST(He4, LowestScopThatMeetsTheMinimum) {
    const struct {
        const char* name;
        double litres_60;      // decides 60 or 70 %
        double share_percent;  // of the heat pump
        double solar_kwh;      // a year, spread like the demand
        ScopTargetKind kind;
        double exact_scop;  // arithmetic in the comment
        double scop;
    } cases[] = {
        // Alone for everything: 1 − 1/SCOP = 0,60 → 2,5; = 0,70 → 10/3,
        // asked for as 3,34.
        {"alone_60", DWELLING_L, 100, 0, ScopTargetKind::threshold, 2.5, 2.5},
        {"alone_70", 5000, 100, 0, ScopTargetKind::scop, 10.0 / 3, 3.34},
        // 90 % of a 70 % building: 0,9 (1 − 1/SCOP) = 0,7 → SCOP = 4,5.
        {"ninety_70", 5000, 90, 0, ScopTargetKind::scop, 4.5, 4.5},
        // 80 % of a 60 % building: 0,8 (1 − 1/SCOP) = 0,6 → SCOP = 4.
        {"eighty_60", DWELLING_L, 80, 0, ScopTargetKind::scop, 4, 4},
        // Half the demand: at most 50 % with an endless SCOP.
        {"half", DWELLING_L, 50, 0, ScopTargetKind::unreachable, 0, 0},
        // 2000 kWh of solar heat, 89,6 % of 2233,1: the minimum without it.
        {"solar_enough", DWELLING_L, 10, 2000, ScopTargetKind::met_without_heat_pump, 0, 0},
        {"no_share", DWELLING_L, 0, 0, ScopTargetKind::no_heat_pump, 0, 0},
    };
    for (const auto& c : cases) {
        He4Inputs in = madrid(c.litres_60);
        in.options.heat_pump = electric(3, c.share_percent);
        in.options.solar_thermal.kwh_per_year = c.solar_kwh;
        const He4ScopTarget target = check_he4(in).lowest_scop;
        EXPECT_EQ(target.kind, c.kind) << c.name;
        EXPECT_NEAR(target.exact_scop, c.exact_scop, 1e-9) << c.name;
        EXPECT_NEAR(target.scop, c.scop, 1e-12) << c.name;
    }
    He4Inputs half = madrid(DWELLING_L);
    half.options.heat_pump = electric(3, 50);
    const He4ScopTarget unreachable = check_he4(half).lowest_scop;
    EXPECT_NEAR(unreachable.best_percent, 50, 1e-9);
    EXPECT_EQ(unreachable.text,
              "Ningún SCOPdhw alcanza el 60 %: con la fracción declarada de la bomba de calor (50 "
              "%) y las demás renovables, la contribución no pasaría del 50 %.");
    He4Inputs seventy = madrid(5000);
    seventy.options.heat_pump = electric(3);
    EXPECT_EQ(check_he4(seventy).lowest_scop.text,
              "Con las demás renovables declaradas, la bomba de calor necesita un SCOPdhw de al "
              "menos 3,34 para alcanzar el 70 % (3,3333 sin redondear).");
    EXPECT_EQ(check_he4(madrid(DWELLING_L)).lowest_scop.kind, ScopTargetKind::no_heat_pump);
}

// The site's altitude moves the mains water of every month, and with it the
// demand: Madrid's province 1000 m above the capital (1655 m), January at
// 8 − 6,6 = 1,4 ºC: 112 × 31 × 58,6 × 1,163 / 1000 = 236,6230496 kWh.
TEST(He4, SiteAboveTheCapital) {
    He4Inputs in = madrid(DWELLING_L);
    in.options.site_altitude_m = 1655;
    const He4Result r = check_he4(in);
    EXPECT_NEAR(r.months[0].mains_temp, 1.4, 1e-12);
    EXPECT_NEAR(r.months[6].mains_temp, 16.7, 1e-12);
    EXPECT_NEAR(r.months[0].demand_kwh, 236.6230496, 1e-9);
    EXPECT_NE(r.justification[0].text.find(
                  "con el agua de red de Madrid (tabla a-Anejo G, corregida a 1655 m de altitud "
                  "según el punto 2)"),
              std::string::npos)
        << r.justification[0].text;
}

TEST(He4, RefusesInputsWithTheReason) {
    const struct {
        const char* name;
        void (*change)(He4Inputs&);
        std::string problem;
    } cases[] = {
        {"no_capital", [](He4Inputs& in) { in.options.capital = " "; },
         "Falta la capital de provincia de la tabla a-Anejo G."},
        {"unknown_capital", [](He4Inputs& in) { in.options.capital = "Mérida"; },
         "«Mérida» no es una capital de provincia ni una provincia de la tabla a-Anejo G."},
        {"altitude", [](He4Inputs& in) { in.options.site_altitude_m = 4001; },
         "La altitud del emplazamiento debe estar entre 0 y 4000 m."},
        {"losses", [](He4Inputs& in) { in.options.losses_percent = -1; },
         "Las pérdidas térmicas deben estar entre 0 y 100 %."},
        {"scop", [](He4Inputs& in) { in.options.heat_pump = electric(0); },
         "El SCOPdhw de la bomba de calor debe ser un número mayor que 0."},
        {"shares",
         [](He4Inputs& in) {
             in.options.heat_pump = electric(3, 70);
             in.options.biomass = He4Biomass{40, 1.028, 1.113};
         },
         "La bomba de calor y la biomasa cubren entre las dos más del 100 % de la demanda."},
        {"factors",
         [](He4Inputs& in) {
             in.options.biomass = He4Biomass{50, 1.2, 1.1};
         },
         "Los factores de paso de la biomasa deben cumplir fep,tot mayor que 0 y fep,ren entre 0 "
         "y fep,tot."},
        {"solar", [](He4Inputs& in) { in.options.solar_thermal.kwh_per_year = -5; },
         "La producción solar térmica debe ser de 0 kWh al año o más."},
        {"output",
         [](He4Inputs& in) {
             in.options.heat_pump = electric(3);
             in.options.heat_pump->output_kw = 0;
         },
         "La potencia de la bomba de calor debe ser mayor que 0 kW."},
    };
    for (const auto& c : cases) {
        He4Inputs in = madrid(DWELLING_L);
        c.change(in);
        const He4Result r = check_he4(in);
        ASSERT_EQ(r.problems.size(), 1U) << c.name;
        EXPECT_EQ(r.problems.front(), c.problem) << c.name;
        EXPECT_EQ(r.verdict, He4Verdict::not_checked) << c.name;
        EXPECT_EQ(r.verdict_text, "SIN COMPROBAR") << c.name;
    }
}

// The check of a calculation: the housing screen's 20 dwellings (tank of
// 750 l) given as 10 of 4 bedrooms and 10 of 3, (50 + 40) × 28 × 0,90 =
// 2268 l/d, the heat pump of 10 kW at 55 ºC reheating the 750 l from
// Madrid's 8 ºC: 750 × 47 × 1,163 / 1000 / 10 = 4,099575 h.
TEST(He4, OfACalculation) {
    test_support::HousingHarness h;
    h.calculate_for("20");
    const auto record = h.model.record();
    ASSERT_TRUE(record);
    CheckOptions options;
    options.dwelling_mix = {{10, 4}, {10, 3}};
    He4Options he4;
    he4.capital = "Madrid";
    He4HeatPump pump = electric(3);
    pump.output_kw = 10;
    he4.heat_pump = pump;
    const He4Inputs in = he4_inputs(*record, options, he4);
    EXPECT_NEAR(in.demand_60, 2268, 1e-9);
    EXPECT_EQ(in.tank_litres, 750);
    const He4Result r = check_he4(*record, options, he4);
    ASSERT_TRUE(r.figures.back().value.has_value());
    EXPECT_NEAR(*r.figures.back().value, 4.099575, 1e-12);
    EXPECT_EQ(r.verdict, He4Verdict::complies);
}

}  // namespace
}  // namespace he4_check_test
