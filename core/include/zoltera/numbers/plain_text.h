// Blanks, digits and quoting as the core's readers of typed and tabled text
// see them.
#pragma once

#include <string>
#include <string_view>

namespace zoltera::plain_text {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text without the blanks around it.
inline std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// A value quoted in a message: «text» (not std::quoted, which argument-
// dependent lookup would pick for a std::string).
inline std::string in_guillemets(std::string_view text) { return "«" + std::string(text) + "»"; }

}  // namespace zoltera::plain_text
