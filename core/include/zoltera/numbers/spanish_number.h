// Numbers written the Spanish way in check texts: decimal comma, no
// thousands separator, whatever the process locale.
#pragma once

#include <string>

namespace zoltera {

// `value` with `decimals` decimals ("2100", "0,44"); trailing zeros after
// the comma are dropped, and the comma with them.
std::string spanish_decimal(double value, int decimals);

}  // namespace zoltera
