// Reading the text of a selector entry ("12 ", "45") as a number, with the
// same Spanish convention as a typed count: blanks around it are ignored, a
// point is read as the decimal comma, and the process locale plays no part.
#pragma once

#include <optional>
#include <string_view>

namespace zoltera {

// The number the text stands for, or nothing when it is not a plain decimal
// of finite value.
std::optional<double> read_entry_number(std::string_view text);

}  // namespace zoltera
