// The narrow interface through which a sizing model writes to its screen.
//
// Nesting rules that every implementation reproduces:
//  N1  show_text of a count box with a text different from the one it holds
//      runs that box's validator at once, nested, before show_text returns.
//  N2  show_position to a position different from the model's `position`
//      sets `position` and runs the model's step_volume at once, nested.
//      Moving to the position already held runs nothing.
//  N3  show_choice runs only the combo's selection guard, never
//      set_power_unit.
// Each nested run happens exactly once per change.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zoltera {

// Text boxes a model writes, named as on the screens.
enum class TextBox { txtnv, txtnhd, txtnhi, txtnhcdd, txtnhcdi, txtnd, txtmdh, txtva, txtp };
// Combo boxes a model writes.
enum class ComboBox { cboun, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, cbohab, cboes };

// An input control of a calculator screen: a count box or a list.
using InputControl = std::variant<TextBox, ComboBox>;

std::string_view control_name(TextBox box);
std::string_view control_name(ComboBox combo);

class SizingView {
public:
    virtual ~SizingView() = default;

    // Modal warning; returns once the user has dismissed it.
    virtual void warn(std::string_view message) = 0;
    virtual void show_text(TextBox box, std::string_view text) = 0;
    virtual void show_choice(ComboBox combo, std::string_view text) = 0;
    virtual void show_position(int position) = 0;
    virtual void enable_bar(bool enabled) = 0;
};

}  // namespace zoltera
