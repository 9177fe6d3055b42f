// How a result box shows a figure, and what it says instead of a figure too
// large to compute.
#pragma once

#include <string>
#include <string_view>

namespace zoltera {

// The text a result box shows for a value: rounded half to even to a whole
// number, plain decimal digits with a leading "-" when negative. Values that
// do not fit a 32-bit integer still show all their whole-number digits.
// A value that is not finite has no number to show; callers check with
// is_displayable() and warn instead.
std::string round_for_display(double value);
bool is_displayable(double value);

// A volume written as a real in general format ("750", "15000").
std::string general_format(double value);
// The shortest digits that read back as a finite value, always in fixed
// form with a decimal point ("0.0001", "1500", "20.5").
std::string fixed_format(double value);

// Shown instead of a result whose figures are too large to compute.
inline constexpr std::string_view MSG_OUT_OF_RANGE =
    "Los datos de entrada dan un resultado demasiado grande para calcularlo. "
    "Revise los datos de entrada.";

}  // namespace zoltera
