// Equality of doubles where it is meant to be exact: the figures compared
// are held exactly (a count as typed, an entry chosen from a list, a whole
// number, a point of the volume series), never a result that arithmetic
// may have rounded one way or the other.
#pragma once

namespace zoltera {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"
constexpr bool exactly_equal(double a, double b) { return a == b; }
#pragma GCC diagnostic pop

}  // namespace zoltera
