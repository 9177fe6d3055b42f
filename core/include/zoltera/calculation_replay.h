// A saved calculation made again off screen, before any screen is touched:
// whether CALCULAR with the saved inputs gives a result at all. A file
// edited by hand can hold inputs that each pass on their own and together
// give no result (too many persons for the showers, figures too large); a
// screen opening such a file would be left half filled in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zoltera/calculation_file.h"

namespace zoltera {

// Nothing when CALCULAR gives a result; otherwise what the model says
// instead (its warnings or its notice, one after the other).
std::optional<std::string> calculation_refusal(const SavedCalculation& saved);

// The warnings of opening a file, `file` named as the front end shows it.
// One that cannot be read or is no sound calculation: "No se puede abrir
// el cálculo «FILE»: PROBLEM."
std::string cannot_open_text(std::string_view file, std::string_view problem);
// One whose inputs give no result: the model's own words after it.
std::string gives_no_result_text(std::string_view file, std::string_view refusal);
// Figures shown after the replay that are not those saved; a figure the
// screen does not show is written "—".
std::string figures_differ_text(std::string_view file, const SavedCalculation& saved,
                                std::string_view volume_now, std::string_view power_now,
                                std::string_view unit_now);

}  // namespace zoltera
