// Reading a typed count. The Spanish convention holds whatever the machine's
// locale: every point is read as a comma, and the comma is the decimal
// separator.
#pragma once

#include <string>
#include <string_view>

namespace zoltera {

struct CountEntry {
    bool numeric = false;  // the working copy is a plain signed decimal of finite value
    double value = 0;      // the working copy as a real, sign and fraction kept
    std::string echo;      // digits of |value| rounded half to even
    bool echo_fits = false;  // that rounded value fits a 32-bit signed integer
};

CountEntry parse_count_entry(std::string_view text);

// The validators' test: the text, with every point read as a comma, is
// written as a plain decimal number ('12,', ',5' and '12.' pass; '', '-',
// ',' do not). The form alone: digits beyond the range of a real pass.
bool passes_count_test(std::string_view text);

}  // namespace zoltera
