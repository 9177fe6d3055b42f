/*
 * Gives the number a typed entry reads as through the count-entry parser, or nothing when the
 * entry is not numeric.
 */
#include "zoltera/entry_number.h"

#include "zoltera/count_entry.h"

namespace zoltera {

std::optional<double> read_entry_number(std::string_view text) {
    const CountEntry entry = parse_count_entry(text);
    if (!entry.numeric) return std::nullopt;
    return entry.value;
}

}  // namespace zoltera
