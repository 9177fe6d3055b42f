// Reading typed numbers: the text of a count box and of a selector entry
// ("12 ", "45"). The Spanish convention holds whatever the machine's
// locale: blanks around the number are ignored, every point is read as a
// comma, and the comma is the decimal separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zoltera {

// The number the text stands for, or nothing when it is not a plain decimal
// of finite value.
std::optional<double> read_entry_number(std::string_view text);

// A count box's text as a count calculates with it.
struct CountEntry {
    bool numeric = false;    // the working copy is a plain signed decimal of finite value
    double value = 0;        // the working copy as a real, sign and fraction kept
    std::string echo;        // digits of |value| rounded half to even
    bool echo_fits = false;  // that rounded value fits a 32-bit signed integer
};

CountEntry parse_count_entry(std::string_view text);

// The validators' test: the text, with every point read as a comma, is
// written as a plain decimal number ('12,', ',5' and '12.' pass; '', '-',
// ',' do not). The form alone: digits beyond the range of a real pass.
bool passes_count_test(std::string_view text);

// The keystroke check of a count box: a text that is neither empty nor
// written as a plain decimal is refused. Texts met while typing ('12,',
// ',5') pass.
bool count_text_refused(std::string_view text);
// The same for a box that takes no 0 (dwellings, showers, persons): a lone
// "0" is refused too. A count whose echo is 0 ('00', '0,4') passes here and
// is refused only once its echo is written back.
bool nonzero_count_text_refused(std::string_view text);

}  // namespace zoltera
