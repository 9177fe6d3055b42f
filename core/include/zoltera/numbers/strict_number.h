// Numbers in the cells of a table, read strictly and never guessed. A cell
// holds a plain decimal in the Spanish convention: digits, at most one
// comma as the decimal mark with digits on both sides, an optional sign,
// blanks (spaces, tabs) around. Anything else is refused with the reason,
// for the caller to name the row and the column: "1.500" could be fifteen
// hundred or one and a half, so a point is never read.
#pragma once

#include <string>
#include <string_view>

namespace zoltera {

enum class NumberProblem {
    none,
    empty,         // nothing but blanks
    point,         // a point, as a thousands or a decimal mark
    not_a_number,  // letters, an exponent, a second comma, blanks inside...
    out_of_range,  // more than a real can hold
};

struct StrictNumber {
    double value = 0;
    NumberProblem problem = NumberProblem::none;
    bool ok() const { return problem == NumberProblem::none; }
};

StrictNumber read_strict_number(std::string_view cell);

// What is wrong with `cell`, in Spanish, to follow the row and column
// ("«1.500» lleva un punto: ..."). Empty for NumberProblem::none.
std::string number_problem_text(NumberProblem problem, std::string_view cell);

// `value` as a cell in the same convention: the shortest decimal that reads
// back as the same real, with the comma as decimal mark and no exponent
// ("20", "20,5", "-0,001"). `value` must be finite.
std::string decimal_comma_text(double value);

}  // namespace zoltera
