// What opening a saved calculation tells the user when it goes wrong: a
// file that cannot be read, one whose inputs give no result, one whose
// figures the program no longer gives.
#pragma once

#include <string>
#include <string_view>

#include "zoltera/files/calculation_file.h"

namespace zoltera {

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
