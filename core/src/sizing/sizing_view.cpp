/*
 * Gives each text box and combo box of the sizing screens the name of its control, as text.
 */
#include "zoltera/sizing/sizing_view.h"

namespace zoltera {

std::string_view control_name(TextBox box) {
    switch (box) {
        case TextBox::txtnv: return "txtnv";
        case TextBox::txtnhd: return "txtnhd";
        case TextBox::txtnhi: return "txtnhi";
        case TextBox::txtnhcdd: return "txtnhcdd";
        case TextBox::txtnhcdi: return "txtnhcdi";
        case TextBox::txtnd: return "txtnd";
        case TextBox::txtmdh: return "txtmdh";
        case TextBox::txtva: return "txtva";
        case TextBox::txtp: return "txtp";
    }
    // A value outside the listed enumerators, such as one made by a cast, gets an empty name.
    return {};
}

std::string_view control_name(ComboBox combo) {
    switch (combo) {
        case ComboBox::cboun: return "cboun";
        case ComboBox::Combo1: return "Combo1";
        case ComboBox::Combo2: return "Combo2";
        case ComboBox::Combo3: return "Combo3";
        case ComboBox::Combo4: return "Combo4";
        case ComboBox::Combo5: return "Combo5";
        case ComboBox::Combo6: return "Combo6";
        case ComboBox::cbohab: return "cbohab";
        case ComboBox::cboes: return "cboes";
    }
    return {};
}

}  // namespace zoltera
