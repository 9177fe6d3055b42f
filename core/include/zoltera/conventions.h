// Conventions shared by the three sizing models (housing, hotel, sports
// centre): design temperatures, the series of standard storage volumes and
// the rule that picks one, the power units, the boiler-power rule, display
// rounding and the outcome of one step of the volume bar.
//
// Who calls whom: each calculator screen (ui/) owns one model
// (HousingSizing, HotelSizing, SportsCentreSizing), reads its controls and
// calls the model; the model writes back only through SizingView
// (sizing_view.h), whose writes may run nested model operations.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zoltera {

// The three design temperatures, ºC.
struct WaterTemperatures {
    double mains_temp = 10;
    double use_temp = 45;
    double storage_temp = 60;
};

inline constexpr int VOLUME_POSITIONS = 21;
inline constexpr int LAST_POSITION = VOLUME_POSITIONS - 1;

// The 21 standard storage volumes, litres; the index is the position of the
// volume bar.
inline constexpr std::array<double, VOLUME_POSITIONS> STANDARD_VOLUMES_LITRES = {
    200,  300,  500,  750,  1000,  1500,  2000,  2500,  3000,  4000, 5000,
    6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000};

// A model's own copy of the series. It holds zeros until a calculation
// writes the standard values into it.
struct VolumeSeries {
    std::array<double, VOLUME_POSITIONS> litres{};

    void write_standard() { litres = STANDARD_VOLUMES_LITRES; }
    double operator[](int index) const { return litres.at(static_cast<std::size_t>(index)); }
};

// Index 0..20 of the standard volume proposed for a required volume. A value
// equal to a bound belongs to the lower index; anything above the last bound,
// and a value that compares false with every bound (NaN), gives 20.
int select_nominal_volume(double required_litres);

enum class PowerUnit { kcal_per_h, kW };
inline constexpr double KCALH_PER_KW = 860;

std::string_view unit_text(PowerUnit unit);

// 1.1 x the larger of the two terms (the second on a tie), kcal/h.
double boiler_power(double first_term_kcal_per_h, double second_term_kcal_per_h);

// The text a result box shows for a value: rounded half to even to a whole
// number, plain decimal digits with a leading "-" when negative. Values that
// do not fit a 32-bit integer still show all their whole-number digits.
// A value that is not finite has no number to show; callers check with
// is_displayable() and warn instead.
std::string round_for_display(double value);
bool is_displayable(double value);

// A volume written as a real in general format ("750", "15000").
std::string general_format(double value);

enum class StepOutcome { accepted, below_minimum, above_maximum };

inline constexpr std::string_view MSG_MIN_VOLUME =
    "Volumen de acumulación mínimo recomendado para la instalación.";
inline constexpr std::string_view MSG_MAX_VOLUME =
    "Volumen de acumulación máximo recomendado para la instalación.";
// Shown instead of a result whose figures are too large to compute.
inline constexpr std::string_view MSG_OUT_OF_RANGE =
    "Los datos de entrada dan un resultado demasiado grande para calcularlo. "
    "Revise los datos de entrada.";

}  // namespace zoltera
