// The screens name the fonts "Arial Unicode MS" and "System"; installed
// fonts of the same character stand in for them through font substitution,
// so the code keeps the names.
#pragma once

#include <QFont>

namespace zoltera::ui {

inline constexpr const char* ARIAL_UNICODE = "Arial Unicode MS";
inline constexpr const char* SYSTEM_FONT = "System";

void install_font_substitutes();

// "Arial Unicode MS" at a point size such as 8.25, 9.75, 11.25 or 12.
QFont arial_font(double points, bool bold);
// "System" 9.75 bold: text and combo boxes of the calculator screens.
QFont system_font();

}  // namespace zoltera::ui
