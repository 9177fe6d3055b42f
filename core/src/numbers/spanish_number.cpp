#include "zoltera/numbers/spanish_number.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

namespace zoltera {

std::string spanish_decimal(double value, int decimals) {
    // Every digit exactly, rounded to `decimals`, without the process locale.
    std::string text = fmt::format("{:.{}f}", value, decimals);
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') {
        text.pop_back();
    } else {
        text[point] = ',';
    }
    if (text == "-0") text = "0";
    return text;
}

}  // namespace zoltera
