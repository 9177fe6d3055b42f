/*
 * Checks a hot-water design against the minimum renewable contribution of section HE 4. check_he4
 * runs he4_problems first and returns an unchecked result, with no monthly balance, on any
 * problem. Otherwise it builds each month's heat demand from the Anejo F litres, a capital's mains
 * water and the declared losses. It sets against that the capped renewable parts of a heat pump,
 * solar thermal, photovoltaic and biomass. It then writes the verdict, the lowest SCOPdhw search,
 * the justification and the figures, each step reading fields filled by earlier ones. he4_table
 * lays the months out as text.
 */
#include "zoltera/rules/he4_check.h"

#include <algorithm>
#include <cmath>

#include "zoltera/numbers/spanish_number.h"
#include "zoltera/rules/cte_demand.h"
#include "zoltera/rules/regulation_sources.h"

namespace zoltera {

namespace {

// A share compared with the minimum is taken to reach it within this many
// percentage points: the arithmetic of 1 − 1/2,5 and of the sums of twelve
// months must not turn an exact 60 % into 59,999…
constexpr double HE4_PERCENT_TOLERANCE = 1e-9;
// Halvings of the search of the lowest SCOPdhw: far beyond a double's digits.
constexpr int HE4_SCOP_SEARCH_STEPS = 200;

bool he4_within(double value, double lowest, double highest) {
    // isfinite rejects NaN and infinity first. With HUGE_VAL as the top, the call only asks for a
    // finite value not below the lowest.
    return std::isfinite(value) && value >= lowest && value <= highest;
}

std::string he4_number(double value, int decimals) { return spanish_decimal(value, decimals); }
std::string he4_percent(double value) { return he4_number(value, 1) + " %"; }
std::string he4_kwh(double value) { return he4_number(value, 1) + " kWh"; }
std::string he4_litres(double value) { return he4_number(value, 2) + " l/día"; }
std::string he4_degrees(double value) { return he4_number(value, 1) + " ºC"; }

double he4_scop_threshold(HeatPumpDrive drive) {
    // Any drive other than electric takes the thermal threshold.
    return drive == HeatPumpDrive::electric ? he4::ELECTRIC_SCOP_MIN : he4::THERMAL_SCOP_MIN;
}

std::string he4_drive_name(HeatPumpDrive drive) {
    return drive == HeatPumpDrive::electric ? "eléctrica" : "accionada por energía térmica";
}

bool he4_reaches(double percent, double minimum) {
    // Used for every comparison with the minimum, so 59.9999999999 % counts as reaching 60 %.
    return percent >= minimum - HE4_PERCENT_TOLERANCE;
}

bool he4_declared(const He4Production& production) {
    // A monthly array, when present, decides alone, even if an annual figure is also set. A system
    // with every month at zero counts as not declared.
    if (production.kwh_by_month) {
        return std::any_of(production.kwh_by_month->begin(), production.kwh_by_month->end(),
                           [](double kwh) { return kwh != 0; });
    }
    return production.kwh_per_year != 0;
}

void he4_check_production(const He4Production& production, const std::string& name,
                          std::vector<std::string>& problems) {
    // Only the form in use is checked. The annual figure is ignored when months are given, as in
    // he4_declared and he4_month_production.
    if (production.kwh_by_month) {
        for (int month = 1; month <= cte::MONTHS; ++month) {
            const double kwh = (*production.kwh_by_month)[static_cast<std::size_t>(month - 1)];
            if (!he4_within(kwh, 0, HUGE_VAL)) {
                problems.push_back("La producción " + name + " de " +
                                   std::string(cte::month_name(month)) +
                                   " debe ser de 0 kWh o más.");
            }
        }
    } else if (!he4_within(production.kwh_per_year, 0, HUGE_VAL)) {
        problems.push_back("La producción " + name + " debe ser de 0 kWh al año o más.");
    }
}

std::vector<std::string> he4_problems(const He4Inputs& in) {
    std::vector<std::string> problems;
    const He4Options& o = in.options;
    if (!he4_within(in.demand_60, 0, HUGE_VAL)) {
        problems.push_back("La demanda de referencia a 60 ºC debe ser de 0 l/día o más.");
    }
    if (!he4_within(in.tank_litres, 0, HUGE_VAL)) {
        problems.push_back("El volumen del depósito debe ser de 0 l o más.");
    }
    // A capital made only of spaces and tabs counts as missing. An unknown name gets a separate
    // message.
    if (o.capital.find_first_not_of(" \t") == std::string::npos) {
        problems.push_back("Falta la capital de provincia de la tabla a-Anejo G.");
    } else if (!cte::find_mains_water_capital(o.capital)) {
        problems.push_back("«" + o.capital +
                           "» no es una capital de provincia ni una provincia de la tabla "
                           "a-Anejo G.");
    }
    // Altitude and losses are optional and are bounded only when given.
    if (o.site_altitude_m &&
        !he4_within(*o.site_altitude_m, he4::LOWEST_SITE_ALTITUDE, he4::HIGHEST_SITE_ALTITUDE)) {
        problems.push_back("La altitud del emplazamiento debe estar entre " +
                           he4_number(he4::LOWEST_SITE_ALTITUDE, 0) + " y " +
                           he4_number(he4::HIGHEST_SITE_ALTITUDE, 0) + " m.");
    }
    if (o.losses_percent && !he4_within(*o.losses_percent, 0, he4::MOST_LOSSES_PERCENT)) {
        problems.push_back("Las pérdidas térmicas deben estar entre 0 y " +
                           he4_number(he4::MOST_LOSSES_PERCENT, 0) + " %.");
    }
    double shares = 0;
    if (o.heat_pump) {
        const He4HeatPump& pump = *o.heat_pump;
        // he4_within admits 0, so zero is rejected explicitly because the renewable part divides
        // by this SCOP.
        if (!he4_within(pump.scop_dhw, 0, HUGE_VAL) || pump.scop_dhw == 0) {
            problems.push_back("El SCOPdhw de la bomba de calor debe ser un número mayor que 0.");
        }
        // Both ends of the preparation range are excluded.
        if (!he4_within(pump.preparation_temp, 0, he4::HIGHEST_PREPARATION_TEMP) ||
            pump.preparation_temp == 0 || pump.preparation_temp == he4::HIGHEST_PREPARATION_TEMP) {
            problems.push_back(
                "La temperatura de preparación de la bomba de calor debe ser mayor que 0 y menor "
                "que " +
                he4_number(he4::HIGHEST_PREPARATION_TEMP, 0) + " ºC.");
        }
        if (!he4_within(pump.demand_share_percent, 0, 100)) {
            problems.push_back(
                "La fracción de la demanda que cubre la bomba de calor debe estar entre 0 y 100 "
                "%.");
        } else {
            // Only a valid share is added. An out-of-range share therefore gives its own message
            // and not the over-100 % one as well.
            shares += pump.demand_share_percent;
        }
        if (pump.output_kw && !(he4_within(*pump.output_kw, 0, HUGE_VAL) && *pump.output_kw > 0)) {
            problems.push_back("La potencia de la bomba de calor debe ser mayor que 0 kW.");
        }
    }
    he4_check_production(o.solar_thermal, "solar térmica", problems);
    he4_check_production(o.photovoltaic, "fotovoltaica para el ACS", problems);
    if (o.biomass) {
        const He4Biomass& biomass = *o.biomass;
        if (!he4_within(biomass.demand_share_percent, 0, 100)) {
            problems.push_back(
                "La fracción de la demanda que cubre la biomasa debe estar entre 0 y 100 %.");
        } else {
            shares += biomass.demand_share_percent;
        }
        // fep,tot must be positive because the biomass renewable part divides by it. fep,ren may
        // equal it.
        if (!he4_within(biomass.fep_tot, 0, HUGE_VAL) || biomass.fep_tot == 0 ||
            !he4_within(biomass.fep_ren, 0, biomass.fep_tot)) {
            problems.push_back(
                "Los factores de paso de la biomasa deben cumplir fep,tot mayor que 0 y fep,ren "
                "entre 0 y fep,tot.");
        }
    }
    // The tolerance lets shares such as 40 and 60, whose sum may carry rounding error, pass as
    // 100.
    if (shares > 100 + HE4_PERCENT_TOLERANCE) {
        problems.push_back(
            "La bomba de calor y la biomasa cubren entre las dos más del 100 % de la demanda.");
    }
    if (!he4_within(o.legionella_booster_kwh_per_year, 0, HUGE_VAL)) {
        problems.push_back(
            "La energía de la resistencia del ciclo antilegionela debe ser de 0 kWh al año o más.");
    }
    // Every problem is gathered rather than stopping at the first. check_he4 quotes only the first
    // one in its compliance text.
    return problems;
}

// The month's share of a production: the month's own figure, or the year
// spread in proportion to the month's demand.
double he4_month_production(const He4Production& production, int month, double month_demand,
                            double year_demand) {
    if (production.kwh_by_month) {
        return (*production.kwh_by_month)[static_cast<std::size_t>(month - 1)];
    }
    // For example, 1200 kWh a year and a month demanding 150 of 1800 kWh give 100 kWh. With no
    // yearly demand, nothing is spread.
    return year_demand > 0 ? production.kwh_per_year * month_demand / year_demand : 0;
}

double he4_year_renewable(const std::array<He4Month, cte::MONTHS>& months,
                          const std::array<double, cte::MONTHS>& others,
                          const std::array<double, cte::MONTHS>& heat_pump_heat, double fraction) {
    double renewable = 0;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const double demand = months[i].demand_kwh;
        // Repeats check_he4's capping. The heat pump's part is capped at the month's demand, then
        // its sum with the others is capped again. fraction stands for 1 − 1/SCOP, so 0 means no
        // heat-pump contribution and 1 the limit of an unbounded SCOP.
        renewable += std::min(demand, std::min(demand, heat_pump_heat[i] * fraction) + others[i]);
    }
    return renewable;
}

He4ScopTarget he4_lowest_scop(const He4Result& result, const He4Options& options) {
    He4ScopTarget target;
    const double year_demand = result.year.demand_kwh;
    // With problems or no demand, the target is returned as constructed.
    if (!result.problems.empty() || !(year_demand > 0)) return target;
    const std::string minimum = he4_percent(result.minimum_percent);
    if (!options.heat_pump) {
        target.kind = ScopTargetKind::no_heat_pump;
        target.text = "Sin bomba de calor declarada.";
        return target;
    }
    const He4HeatPump& pump = *options.heat_pump;
    // A share of 0 makes every SCOP give the same result, so there is nothing to search.
    if (pump.demand_share_percent <= 0) {
        target.kind = ScopTargetKind::no_heat_pump;
        target.text = "La bomba de calor declarada no cubre ninguna parte de la demanda.";
        return target;
    }
    // The other systems month by month, each already capped, and the heat
    // the heat pump delivers; its renewable part is that heat × (1 − 1/SCOP).
    std::array<double, cte::MONTHS> others{};
    std::array<double, cte::MONTHS> heat{};
    for (std::size_t i = 0; i < result.months.size(); ++i) {
        const He4Month& m = result.months[i];
        others[i] = m.solar_thermal_kwh + m.photovoltaic_kwh + m.biomass_kwh;
        heat[i] = pump.demand_share_percent / 100 * m.demand_kwh;
    }
    const auto percent_at = [&](double fraction) {
        return he4_year_renewable(result.months, others, heat, fraction) / year_demand * 100;
    };
    // If the other renewables reach the minimum alone, no SCOP is needed.
    if (he4_reaches(percent_at(0), result.minimum_percent)) {
        target.kind = ScopTargetKind::met_without_heat_pump;
        target.text =
            "Las demás renovables declaradas alcanzan el " + minimum + " sin la bomba de calor.";
        return target;
    }
    // Tested before the threshold because below this temperature heat_pump_counts rejects every
    // SCOP.
    if (pump.preparation_temp < he4::LOWEST_PREPARATION_TEMP) {
        target.kind = ScopTargetKind::preparation_too_cold;
        target.text = "Con el ACS preparado por debajo de " +
                      he4_degrees(he4::LOWEST_PREPARATION_TEMP) +
                      " ningún SCOPdhw computa: prepárelo a " +
                      he4_degrees(he4::LOWEST_PREPARATION_TEMP) + " o más.";
        return target;
    }
    const double threshold = he4_scop_threshold(pump.drive);
    // The search starts at the fraction of the threshold SCOP, the lowest that counts: a threshold
    // of 2.5 would give 0.6. Reaching the minimum there makes the threshold itself the answer.
    double low = 1 - 1 / threshold;
    if (he4_reaches(percent_at(low), result.minimum_percent)) {
        target.kind = ScopTargetKind::threshold;
        target.exact_scop = threshold;
        target.scop = threshold;
        target.text = "Con las demás renovables declaradas, un SCOPdhw de " +
                      he4_number(threshold, 2) + ", el mínimo para que compute, alcanza el " +
                      minimum + ".";
        return target;
    }
    // Fraction 1 is the limit of an unbounded SCOP. If even that falls short, no SCOP can reach
    // the minimum.
    target.best_percent = percent_at(1);
    if (!he4_reaches(target.best_percent, result.minimum_percent)) {
        target.kind = ScopTargetKind::unreachable;
        target.text = "Ningún SCOPdhw alcanza el " + minimum +
                      ": con la fracción declarada de la bomba de calor (" +
                      he4_percent(pump.demand_share_percent) +
                      ") y las demás renovables, la contribución no pasaría del " +
                      he4_percent(target.best_percent) + ".";
        return target;
    }
    // The share grows with 1 − 1/SCOP, piecewise linearly through the caps.
    double high = 1;
    // Bisection keeps low failing and high reaching the minimum, because the share never falls as
    // the fraction grows. The loop ends at the step limit or when no double lies strictly between
    // the two bounds.
    for (int step = 0; step < HE4_SCOP_SEARCH_STEPS && low < high; ++step) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        if (he4_reaches(percent_at(middle), result.minimum_percent)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    target.kind = ScopTargetKind::scop;
    // Converts the fraction back: a fraction of 0.7 gives 1 / 0.3 = 3.333…
    target.exact_scop = 1 / (1 - high);
    // Rounded up to the hundredth: the figure to ask for must itself reach
    // the minimum (3,33 gives 69,97 % where 10/3 gives 70 %).
    target.scop = std::ceil(target.exact_scop * 100 - 1e-6) / 100;
    target.text =
        "Con las demás renovables declaradas, la bomba de calor necesita un SCOPdhw de al "
        "menos " +
        he4_number(target.scop, 2) + " para alcanzar el " + minimum + " (" +
        he4_number(target.exact_scop, 4) + " sin redondear).";
    return target;
}

CheckVerdict he4_heat_pump_verdict(const He4HeatPump& pump) {
    CheckVerdict verdict;
    verdict.label = "Bomba de calor (HE 4)";
    verdict.source = sources::HE4_HEAT_PUMP_THRESHOLD;
    // holds is true only when both the preparation temperature and the SCOP reach their
    // thresholds.
    verdict.holds = heat_pump_counts(pump);
    const double threshold = he4_scop_threshold(pump.drive);
    const std::string pump_text = "Bomba de calor " + he4_drive_name(pump.drive) +
                                  " con SCOPdhw de " + he4_number(pump.scop_dhw, 2) + " a " +
                                  he4_degrees(pump.preparation_temp);
    // The temperature case is tested first because it also makes holds false and needs its own
    // explanation.
    if (pump.preparation_temp < he4::LOWEST_PREPARATION_TEMP) {
        verdict.text = pump_text + ": la preparación del ACS está por debajo de " +
                       he4_degrees(he4::LOWEST_PREPARATION_TEMP) +
                       ", su SCOPdhw no vale para el HE 4 y su aportación renovable es nula.";
    } else if (!verdict.holds) {
        verdict.text = pump_text + ": por debajo de " + he4_number(threshold, 2) +
                       ", su aportación renovable es nula.";
    } else {
        verdict.text =
            pump_text + ": computa como renovable (mínimo " + he4_number(threshold, 2) + ").";
    }
    return verdict;
}

std::string he4_month_of_extreme(const std::array<He4Month, cte::MONTHS>& months, bool highest) {
    // Orders the months by demand. Ties go to the first such month in array order.
    const auto found = highest ? std::max_element(months.begin(), months.end(),
                                                  [](const He4Month& a, const He4Month& b) {
                                                      return a.demand_kwh < b.demand_kwh;
                                                  })
                               : std::min_element(months.begin(), months.end(),
                                                  [](const He4Month& a, const He4Month& b) {
                                                      return a.demand_kwh < b.demand_kwh;
                                                  });
    return he4_kwh(found->demand_kwh) + " en " + std::string(cte::month_name(found->month));
}

void he4_write_justification(He4Result& r, double demand_60) {
    // The site altitude defaults to the capital's, so the altitude-correction clause is left out
    // only when the two are equal.
    const bool at_capital = r.site_altitude_m == r.capital_altitude_m;
    // Reads the filled months, r.capital and r.losses_text, so this must run after the monthly
    // balance.
    r.justification[0] = {
        "a)",
        "a) Demanda mensual de ACS con las pérdidas por distribución, acumulación y "
        "recirculación: de " +
            he4_month_of_extreme(r.months, false) + " a " + he4_month_of_extreme(r.months, true) +
            ", " + he4_kwh(r.year.demand_kwh) + " al año, para " + he4_litres(demand_60) +
            " a 60 ºC (Anejo F) con el agua de red de " + r.capital + " (tabla a-Anejo G" +
            (at_capital ? std::string(")")
                        : ", corregida a " + he4_number(r.site_altitude_m, 0) +
                              " m de altitud según el punto 2)") +
            " y " + r.losses_text + ".",
        std::string(sources::HE4_JUSTIFICATION)};

    std::vector<std::string> parts;
    if (r.systems.heat_pump) parts.push_back("bomba de calor " + he4_kwh(r.year.heat_pump_kwh));
    if (r.systems.solar_thermal) {
        parts.push_back("solar térmica " + he4_kwh(r.year.solar_thermal_kwh));
    }
    if (r.systems.photovoltaic) {
        parts.push_back("fotovoltaica " + he4_kwh(r.year.photovoltaic_kwh));
    }
    if (r.systems.biomass) parts.push_back("biomasa " + he4_kwh(r.year.biomass_kwh));
    std::string b = "b) Contribución renovable: ";
    if (parts.empty()) {
        b += "ninguna declarada.";
    } else {
        b += he4_kwh(r.year.renewable_kwh) + " al año (";
        // Joins the declared systems with semicolons, in the order they were pushed.
        for (std::size_t i = 0; i < parts.size(); ++i) b += (i ? "; " : "") + parts[i];
        b += ")";
        // Mentions capping only when at least one month was capped.
        b += r.capped_months > 0 ? ", sin computar en ningún mes más que la demanda del mes (" +
                                       std::to_string(r.capped_months) + " meses limitados)."
                                 : "; ningún mes supera la demanda del mes.";
    }
    if (r.systems.legionella_booster) {
        b += " La resistencia eléctrica del ciclo antilegionela aporta " +
             he4_kwh(r.year.booster_kwh) + " al año, que no son renovables.";
    }
    r.justification[1] = {"b)", b, std::string(sources::HE4_MONTHLY_CAP)};
    r.justification[2] = {"c)", "c) Energía residual: no se declara ni se computa.",
                          std::string(sources::HE4_JUSTIFICATION)};
    // Reuses the compliance text, so the verdict must be set before this call.
    r.justification[3] = {"d)", "d) " + r.compliance.text, std::string(sources::HE4_MINIMUM)};
}

void he4_write_figures(He4Result& r, const He4Inputs& in) {
    const He4Options& o = in.options;
    // Figures land in r.figures in the order of the calls below.
    auto add = [&r](std::string label, std::optional<double> value, std::string unit,
                    std::string_view source) {
        r.figures.push_back({std::move(label), value, std::move(unit), std::string(source)});
    };
    add("Demanda de referencia a 60 ºC (Anejo F)", in.demand_60, "l/día", sources::ANEJO_F_DEMAND);
    add("Demanda anual de ACS sin pérdidas", r.year.useful_kwh, "kWh/año",
        sources::HE4_MONTHLY_DEMAND);
    if (r.losses_declared) {
        add("Pérdidas térmicas declaradas (" + he4_percent(*o.losses_percent) + ")",
            r.year.losses_kwh, "kWh/año", sources::HE4_LOSSES);
    } else {
        // With no declared losses the row is still listed, with no value, so the missing losses
        // stay visible.
        add("Pérdidas térmicas: sin pérdidas declaradas", std::nullopt, "kWh/año",
            sources::HE4_LOSSES);
    }
    add("Demanda anual de ACS con pérdidas", r.year.demand_kwh, "kWh/año", sources::HE4_MINIMUM);
    if (r.systems.heat_pump) {
        add("Bomba de calor: parte renovable", r.year.heat_pump_kwh, "kWh/año",
            sources::HE4_HEAT_PUMP_RENEWABLE);
    }
    if (r.systems.solar_thermal) {
        add("Solar térmica", r.year.solar_thermal_kwh, "kWh/año", sources::HE4_ON_SITE);
    }
    if (r.systems.photovoltaic) {
        add("Fotovoltaica para el ACS", r.year.photovoltaic_kwh, "kWh/año", sources::HE4_ON_SITE);
    }
    if (r.systems.biomass) {
        // systems.biomass mirrors o.biomass.has_value(), so biomass is present here, and
        // validation has made fep_tot positive.
        add("Biomasa (fep,ren / fep,tot = " +
                he4_number(o.biomass->fep_ren / o.biomass->fep_tot, 4) + ")",
            r.year.biomass_kwh, "kWh/año", sources::HE4_BIOMASS);
    }
    if (r.systems.legionella_booster) {
        add("Resistencia del ciclo antilegionela (no renovable)", r.year.booster_kwh, "kWh/año",
            sources::HE4_NOT_RENEWABLE);
    }
    add("Contribución renovable computada", r.year.renewable_kwh, "kWh/año",
        sources::HE4_MONTHLY_CAP);
    add("Contribución renovable", r.renewable_percent, "%", sources::HE4_MINIMUM);
    add("Contribución mínima exigida", r.minimum_percent, "%", sources::HE4_MINIMUM);
    if (r.systems.heat_pump) {
        // Only these two kinds carry a SCOP value. Any other kind leaves the figure empty.
        const bool has_scop = r.lowest_scop.kind == ScopTargetKind::threshold ||
                              r.lowest_scop.kind == ScopTargetKind::scop;
        add("SCOPdhw mínimo de la bomba de calor para el " + he4_percent(r.minimum_percent),
            has_scop ? std::optional<double>(r.lowest_scop.scop) : std::nullopt, "",
            sources::HE4_LOWEST_SCOP);
        const He4HeatPump& pump = *o.heat_pump;
        // The coldest mains month gives the largest rise, and so the longest reheat.
        double coldest = r.months[0].mains_temp;
        for (const He4Month& m : r.months) coldest = std::min(coldest, m.mains_temp);
        const double rise = pump.preparation_temp - coldest;
        std::optional<double> hours;
        // Without a declared output, or when the preparation temperature is not above the coldest
        // water, the hours stay empty.
        if (pump.output_kw && rise > 0) {
            hours = cte::heating_hours(in.tank_litres, rise, *pump.output_kw);
        }
        add("Recalentamiento del depósito con la bomba de calor, de " + he4_degrees(coldest) +
                " a " + he4_degrees(pump.preparation_temp),
            hours, "h", sources::HE4_HEAT_PUMP_REHEAT);
    }
}

}  // namespace

// Strictly above the scope limit, so a demand exactly at it is outside the section.
bool he4_applies(double demand_60) { return demand_60 > he4::SCOPE_ABOVE_LITRES_PER_DAY; }

double he4_minimum_percent(double demand_60) {
    // The reduced minimum applies only below the threshold. A demand exactly at it takes the full
    // minimum.
    return demand_60 < he4::REDUCED_MINIMUM_BELOW_LITRES_PER_DAY ? he4::REDUCED_MINIMUM_PERCENT
                                                                 : he4::MINIMUM_PERCENT;
}

bool heat_pump_counts(const He4HeatPump& pump) {
    return pump.preparation_temp >= he4::LOWEST_PREPARATION_TEMP &&
           pump.scop_dhw >= he4_scop_threshold(pump.drive);
}

double heat_pump_renewable_kwh(double usable_kwh, const He4HeatPump& pump) {
    if (!heat_pump_counts(pump)) return 0;
    // For example, 1000 kWh delivered at SCOP 2.5 give 1000 × 0.6 = 600 kWh renewable. A pump that
    // does not count gives 0.
    return usable_kwh * (1 - 1 / pump.scop_dhw);
}

double biomass_renewable_kwh(double kwh, const He4Biomass& biomass) {
    // fep_ren equal to fep_tot makes all the heat renewable.
    return kwh * biomass.fep_ren / biomass.fep_tot;
}

He4Result check_he4(const He4Inputs& in) {
    He4Result r;
    const He4Options& o = in.options;
    r.problems = he4_problems(in);

    // A non-finite demand, already reported as a problem, is read as 0 so the scope and minimum
    // texts can still be written.
    const double demand_60 = std::isfinite(in.demand_60) ? in.demand_60 : 0;
    const bool applies = he4_applies(demand_60);
    r.scope.label = "Ámbito de la sección HE 4";
    r.scope.source = sources::HE4_SCOPE;
    r.scope.holds = applies;
    r.scope.text = "La demanda de ACS del edificio según el Anejo F es de " +
                   he4_litres(demand_60) +
                   (applies ? ", superior a 100 l/día: la sección HE 4 es de aplicación a "
                              "un edificio nuevo (apartado 1, punto 1, letra a)."
                            : ", no superior a 100 l/día: la sección HE 4 no es de aplicación.");
    // The scope, minimum and losses texts are filled even when the check stops at problems.
    r.minimum_percent = he4_minimum_percent(demand_60);
    r.minimum_reason =
        "demanda de ACS de " + he4_litres(demand_60) +
        (demand_60 < he4::REDUCED_MINIMUM_BELOW_LITRES_PER_DAY ? ", inferior a 5000 l/día"
                                                               : ", no inferior a 5000 l/día");
    r.compliance.label = "Contribución renovable mínima (HE 4)";
    r.compliance.source = sources::HE4_MINIMUM;
    r.losses_declared = o.losses_percent.has_value();
    r.losses_text = r.losses_declared
                        ? "unas pérdidas declaradas del " + he4_percent(*o.losses_percent)
                        : "sin pérdidas declaradas";
    // Kept aside and appended to verdict_text at the end, so the note appears in the verdict but
    // not in the compliance sentence.
    const std::string losses_note = r.losses_declared ? "" : " (sin pérdidas declaradas)";
    // With any problem, the result has no monthly balance, lowest SCOP, justification or figures.
    if (!r.problems.empty()) {
        r.verdict = He4Verdict::not_checked;
        r.verdict_text = "SIN COMPROBAR";
        r.compliance.text = "Sin comprobar: " + r.problems.front();
        return r;
    }

    // Validation has already found this capital, so the lookup has a value here.
    const cte::MainsWaterCapital& capital =
        cte::mains_water_capitals()[*cte::find_mains_water_capital(o.capital)];
    r.capital = std::string(capital.capital);
    r.capital_altitude_m = capital.altitude_m;
    r.site_altitude_m = o.site_altitude_m.value_or(capital.altitude_m);
    r.systems.heat_pump = o.heat_pump.has_value();
    r.systems.solar_thermal = he4_declared(o.solar_thermal);
    r.systems.photovoltaic = he4_declared(o.photovoltaic);
    r.systems.biomass = o.biomass.has_value();
    // A booster is marked only for a positive yearly figure.
    r.systems.legionella_booster = o.legionella_booster_kwh_per_year > 0;

    // The demand of each month: the litres of Anejo F heated from the
    // site's mains water to 60 ºC every day of the month, and the losses.
    double year_demand = 0;
    // Day-weighted sum of mains temperatures, later divided into the year's mean.
    double degree_days = 0;
    for (int month = 1; month <= cte::MONTHS; ++month) {
        He4Month& m = r.months[static_cast<std::size_t>(month - 1)];
        m.month = month;
        m.days = cte::days_in_month(month);
        m.mains_temp = cte::site_mains_temperature(capital, month, r.site_altitude_m);
        m.litres_per_day_60 = demand_60;
        // The rise is clamped at 0, so a month whose mains water is above the reference adds no
        // negative heat.
        m.useful_kwh =
            cte::heat_kwh(demand_60 * m.days, std::max(0.0, cte::REFERENCE_TEMP - m.mains_temp));
        // Losses are a percentage of the useful heat: 10 % on 2000 kWh adds 200 kWh.
        m.losses_kwh = r.losses_declared ? m.useful_kwh * *o.losses_percent / 100 : 0;
        m.demand_kwh = m.useful_kwh + m.losses_kwh;
        year_demand += m.demand_kwh;
        degree_days += m.days * m.mains_temp;
    }

    // Each system's renewable part, capped at the month's demand, and their
    // sum capped at it too.
    int overlapping_months = 0;
    int frozen_months = 0;
    // Needs the yearly demand from the loop above to spread annual figures, which is why the
    // months are walked twice.
    for (He4Month& m : r.months) {
        const double demand = m.demand_kwh;
        double heat_pump_heat = 0;
        if (o.heat_pump) {
            heat_pump_heat = o.heat_pump->demand_share_percent / 100 * demand;
            // Zero when the pump does not count, since heat_pump_renewable_kwh then returns 0.
            m.heat_pump_kwh =
                std::min(demand, heat_pump_renewable_kwh(heat_pump_heat, *o.heat_pump));
        }
        const double solar_heat =
            he4_month_production(o.solar_thermal, m.month, demand, year_demand);
        m.solar_thermal_kwh = std::min(demand, solar_heat);
        m.photovoltaic_kwh =
            std::min(demand, he4_month_production(o.photovoltaic, m.month, demand, year_demand));
        double biomass_heat = 0;
        if (o.biomass) {
            biomass_heat = o.biomass->demand_share_percent / 100 * demand;
            m.biomass_kwh = std::min(demand, biomass_renewable_kwh(biomass_heat, *o.biomass));
        }
        const double sum =
            m.heat_pump_kwh + m.solar_thermal_kwh + m.photovoltaic_kwh + m.biomass_kwh;
        m.renewable_kwh = std::min(demand, sum);
        // Compared against the sum of the parts that are already individually capped.
        m.capped = sum > demand;
        if (m.capped) ++r.capped_months;
        // The booster's yearly energy is spread by each month's share of demand and kept out of
        // the renewable sum.
        m.booster_kwh =
            year_demand > 0 ? o.legionella_booster_kwh_per_year * demand / year_demand : 0;
        // Compares the raw heat each system is said to supply, before renewable factors, with the
        // demand. The relative slack keeps shares that add to exactly 100 % from counting.
        // Photovoltaic output is left out of this comparison.
        if (heat_pump_heat + biomass_heat + solar_heat > demand * (1 + 1e-12)) ++overlapping_months;
        if (m.mains_temp < 0) ++frozen_months;
    }

    // The yearly mean mains temperature divides the day-weighted sum by 365.
    r.year.days = 365;
    r.year.mains_temp = degree_days / r.year.days;
    r.year.litres_per_day_60 = demand_60;
    for (const He4Month& m : r.months) {
        r.year.useful_kwh += m.useful_kwh;
        r.year.losses_kwh += m.losses_kwh;
        r.year.demand_kwh += m.demand_kwh;
        r.year.heat_pump_kwh += m.heat_pump_kwh;
        r.year.solar_thermal_kwh += m.solar_thermal_kwh;
        r.year.photovoltaic_kwh += m.photovoltaic_kwh;
        r.year.biomass_kwh += m.biomass_kwh;
        r.year.renewable_kwh += m.renewable_kwh;
        r.year.booster_kwh += m.booster_kwh;
    }
    r.year.capped = r.capped_months > 0;
    // Zero demand gives 0 % instead of a division by zero.
    r.renewable_percent =
        r.year.demand_kwh > 0 ? r.year.renewable_kwh / r.year.demand_kwh * 100 : 0;

    // A zero demand never counts as reaching the minimum.
    const bool reached =
        r.year.demand_kwh > 0 && he4_reaches(r.renewable_percent, r.minimum_percent);
    r.compliance.holds = reached;
    const std::string share = he4_percent(r.renewable_percent);
    const std::string minimum = he4_percent(r.minimum_percent);
    // Out of scope, the share is still reported, but the verdict is not applicable whatever the
    // share.
    if (!applies) {
        r.verdict = He4Verdict::not_applicable;
        r.verdict_text = "NO ES DE APLICACIÓN";
        r.compliance.text =
            "La sección HE 4 no es de aplicación (demanda de ACS no superior a "
            "100 l/día); la contribución renovable cubriría el " +
            share + " de la demanda anual de ACS.";
    } else {
        r.verdict = reached ? He4Verdict::complies : He4Verdict::fails;
        r.verdict_text = reached ? "CUMPLE" : "NO CUMPLE";
        r.compliance.text = "La contribución renovable cubre el " + share +
                            " de la demanda anual de ACS, que " +
                            (reached ? "alcanza" : "no alcanza") + " el mínimo del " + minimum +
                            " (" + r.minimum_reason + "): " + r.verdict_text + ".";
    }
    r.verdict_text += losses_note;
    // Order matters: the SCOP search reads the months and the minimum, the justification reads
    // compliance.text, and the figures read lowest_scop.
    if (o.heat_pump) r.heat_pump = he4_heat_pump_verdict(*o.heat_pump);
    r.lowest_scop = he4_lowest_scop(r, o);
    he4_write_justification(r, demand_60);
    he4_write_figures(r, in);

    if (!r.losses_declared) {
        r.remarks.push_back(
            "Sin pérdidas declaradas: la demanda no incluye las pérdidas por distribución, "
            "acumulación y recirculación que el HE 4 manda incluir; declare las del proyecto (el "
            "DB-HE no da un valor).");
    }
    // Counts months where even the individually capped parts summed above demand.
    if (r.capped_months > 0) {
        r.remarks.push_back("En " + std::to_string(r.capped_months) +
                            (r.capped_months == 1 ? " mes" : " meses") +
                            " las renovables suman más que la demanda del mes y se computa solo "
                            "la demanda (balance mensual).");
    }
    if (overlapping_months > 0) {
        r.remarks.push_back(
            "En " + std::to_string(overlapping_months) +
            (overlapping_months == 1 ? " mes" : " meses") +
            " la bomba de calor, la biomasa y la solar térmica declaradas aportan entre todas más "
            "calor que la demanda: compruebe la fracción de la demanda que cubre cada sistema.");
    }
    // Counts months whose altitude-corrected mains temperature is below 0.
    if (frozen_months > 0) {
        r.remarks.push_back(
            "El agua de red corregida por la altitud baja de 0 ºC en " +
            std::to_string(frozen_months) + (frozen_months == 1 ? " mes" : " meses") +
            ": el Anejo G, punto 3, admite temperaturas de otras fuentes de reconocida solvencia.");
    }
    return r;
}

He4Inputs he4_inputs(const CalculationRecord& record, const CheckOptions& options,
                     const He4Options& he4) {
    He4Inputs in;
    // Runs the full regulation check only to take its Anejo F demand. A missing value becomes 0,
    // which puts the building out of scope.
    in.demand_60 = check_regulations(record, options).demand_60.value.value_or(0);
    // The record's volume is the tank volume used for the reheat hours.
    in.tank_litres = record.volume;
    in.options = he4;
    return in;
}

He4Result check_he4(const CalculationRecord& record, const CheckOptions& options,
                    const He4Options& he4) {
    return check_he4(he4_inputs(record, options, he4));
}

He4Table he4_table(const He4Result& result) {
    He4Table table;
    struct Column {
        He4Column header;
        // A plain function pointer, to which the captureless lambdas below convert.
        std::string (*cell)(const He4Month&);
    };
    // Optional system columns are added only for declared systems, in the same order as the
    // figures.
    std::vector<Column> columns = {
        {{"Días", "", std::string(sources::HE4_MONTHLY_DEMAND)},
         [](const He4Month& m) { return std::to_string(m.days); }},
        {{"Agua de red", "ºC", std::string(sources::ANEJO_G_ALTITUDE)},
         [](const He4Month& m) { return he4_number(m.mains_temp, 1); }},
        {{"Demanda a 60 ºC", "l/día", std::string(sources::ANEJO_F_DEMAND)},
         [](const He4Month& m) { return he4_number(m.litres_per_day_60, 0); }},
        {{"Demanda con pérdidas", "kWh", std::string(sources::HE4_MONTHLY_DEMAND)},
         [](const He4Month& m) { return he4_number(m.demand_kwh, 1); }},
    };
    if (result.systems.heat_pump) {
        columns.push_back({{"Bomba de calor", "kWh", std::string(sources::HE4_HEAT_PUMP_RENEWABLE)},
                           [](const He4Month& m) { return he4_number(m.heat_pump_kwh, 1); }});
    }
    if (result.systems.solar_thermal) {
        columns.push_back({{"Solar térmica", "kWh", std::string(sources::HE4_ON_SITE)},
                           [](const He4Month& m) { return he4_number(m.solar_thermal_kwh, 1); }});
    }
    if (result.systems.photovoltaic) {
        columns.push_back({{"Fotovoltaica", "kWh", std::string(sources::HE4_ON_SITE)},
                           [](const He4Month& m) { return he4_number(m.photovoltaic_kwh, 1); }});
    }
    if (result.systems.biomass) {
        columns.push_back({{"Biomasa", "kWh", std::string(sources::HE4_BIOMASS)},
                           [](const He4Month& m) { return he4_number(m.biomass_kwh, 1); }});
    }
    columns.push_back({{"Renovable computada", "kWh", std::string(sources::HE4_MONTHLY_CAP)},
                       [](const He4Month& m) {
                           return he4_number(m.renewable_kwh, 1) + (m.capped ? " (límite)" : "");
                       }});
    if (result.systems.legionella_booster) {
        columns.push_back({{"Resistencia antilegionela (no renovable)", "kWh",
                            std::string(sources::HE4_NOT_RENEWABLE)},
                           [](const He4Month& m) { return he4_number(m.booster_kwh, 1); }});
    }

    // The month column is added separately because its cell is the month name rather than a
    // formatted field.
    table.columns.push_back({"Mes", "", ""});
    for (const Column& column : columns) table.columns.push_back(column.header);
    for (const He4Month& m : result.months) {
        std::vector<std::string> row = {std::string(cte::month_name(m.month))};
        for (const Column& column : columns) row.push_back(column.cell(m));
        table.rows.push_back(std::move(row));
    }
    table.total = {"Año"};
    // The same formatters run on result.year, so the total row shows 365 days, the yearly mean
    // mains temperature and the daily demand at 60 ºC set in check_he4.
    for (const Column& column : columns) table.total.push_back(column.cell(result.year));
    return table;
}

}  // namespace zoltera
