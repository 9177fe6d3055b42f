/*
 * Computes the housing method's peak coefficient and peak hours from the figures of
 * method_figures.h, finds where each leaves the range the method holds in, and words the Spanish
 * warning or note for such a block. The coefficient is out of range only past the point
 * housing_peak_coefficient_lowest_at returns, and only above 1; the peak is out of range once it
 * lasts more than 24 hours. Each first failing count is found once, stepping up by whole units,
 * and cached in a function-local static. The warnings quote that count less 1 as the last one the
 * method serves.
 */
#include "zoltera/sizing/method_range.h"

#include <cmath>

#include "zoltera/sizing/method_figures.h"
#include "zoltera/numbers/spanish_number.h"
#include "zoltera/numbers/result_display.h"

namespace zoltera::method_range {

namespace {

// The housing method's peak coefficient and peak hours are
// method_figures.h's.
using namespace housing_method;

constexpr double HOURS_A_DAY = 24;

// More than every appliance running at once.
constexpr double MOST_COEFFICIENT = 1;

}  // namespace

// Coefficient for s appliances: PEAK_SCALE times PEAK_GROWTH raised to s times s raised to
// PEAK_EXPONENT, an exponential in s multiplied by a power of s.
double housing_peak_coefficient(double appliances) {
    return PEAK_SCALE * std::pow(PEAK_GROWTH, appliances) * std::pow(appliances, PEAK_EXPONENT);
}

// d/ds ln(coefficient) = ln(growth) + exponent / s, zero here.
double housing_peak_coefficient_lowest_at() { return -PEAK_EXPONENT / std::log(PEAK_GROWTH); }

double housing_first_appliances_out_of_range() {
    // Starts at the lowest point rounded up and adds one appliance until the coefficient passes 1;
    // the lambda runs only on the first call, and later calls return the cached count.
    static const double first = [] {
        double s = std::ceil(housing_peak_coefficient_lowest_at());
        while (!(housing_peak_coefficient(s) > MOST_COEFFICIENT)) s += 1;
        return s;
    }();
    return first;
}

// A count at or before the lowest point is in range whatever its coefficient; beyond it, a
// coefficient of exactly 1 is still in range.
bool housing_peak_coefficient_in_range(double appliances) {
    return !(appliances > housing_peak_coefficient_lowest_at() &&
             housing_peak_coefficient(appliances) > MOST_COEFFICIENT);
}

bool housing_peak_coefficient_grows(double appliances) {
    return appliances > housing_peak_coefficient_lowest_at() &&
           housing_peak_coefficient_in_range(appliances);
}

std::string housing_out_of_range_warning(double appliances) {
    // A block so large that the coefficient cannot be computed names none.
    const double coefficient = housing_peak_coefficient(appliances);
    const std::string figure =
        is_displayable(coefficient) ? " (" + spanish_decimal(coefficient, 3) + ")" : "";
    return "El bloque, con " + round_for_display(appliances) +
           " bañeras y duchas, queda fuera del campo de aplicación del método: su coeficiente de "
           "simultaneidad de punta" +
           figure +
           " supera 1, más que todos los aparatos abiertos a la vez. El método sirve hasta " +
           round_for_display(housing_first_appliances_out_of_range() - 1) + " bañeras y duchas.";
}

std::string housing_growing_coefficient_note(double appliances) {
    return "Con " + round_for_display(appliances) +
           " bañeras y duchas, el coeficiente de simultaneidad de punta del método (" +
           spanish_decimal(housing_peak_coefficient(appliances), 3) +
           ") crece con el tamaño del bloque: pasado su mínimo, hacia " +
           round_for_display(std::floor(housing_peak_coefficient_lowest_at())) +
           " bañeras y duchas, el método da más simultaneidad cuantos más aparatos hay. Compárese "
           "con la demanda de referencia del CTE.";
}

double housing_peak_hours(double dwellings) {
    // The figures are held doubled and halved here, so hours = (TWICE_PEAK_HOURS +
    // TWICE_PEAK_HOURS_PER_DWELLING · dwellings) / 2.
    return (TWICE_PEAK_HOURS + TWICE_PEAK_HOURS_PER_DWELLING * dwellings) / 2;
}

double housing_first_dwellings_peak_over_a_day() {
    // Counts up from one dwelling until the peak passes 24 hours; a peak of exactly 24 hours still
    // counts as within a day.
    static const double first = [] {
        double dwellings = 1;
        while (!(housing_peak_hours(dwellings) > HOURS_A_DAY)) dwellings += 1;
        return dwellings;
    }();
    return first;
}

bool housing_peak_within_a_day(double dwellings) {
    return !(housing_peak_hours(dwellings) > HOURS_A_DAY);
}

std::string housing_peak_over_a_day_warning(double dwellings) {
    return "El bloque, con " + round_for_display(dwellings) +
           " viviendas, queda fuera del campo de aplicación del método: su punta duraría " +
           spanish_decimal(housing_peak_hours(dwellings), 2) +
           " horas, más de un día. El método sirve hasta " +
           round_for_display(housing_first_dwellings_peak_over_a_day() - 1) + " viviendas.";
}

}  // namespace zoltera::method_range
