#include "zoltera/sizing_model.h"

namespace zoltera {

void express_power(SizingModel& model, double power_kcal_per_h, PowerUnit shown) {
    if (shown == PowerUnit::kW) {
        model.power = power_kcal_per_h / KCALH_PER_KW;
    } else {
        model.power = power_kcal_per_h;
    }
    model.current_unit = unit_text(shown);
}

void SizingModel::set_power_unit(PowerUnit chosen, SizingView& view) {
    if (unit_text(chosen) == current_unit) return;
    if (chosen == PowerUnit::kcal_per_h) {
        power = power * KCALH_PER_KW;
    } else {
        power = power / KCALH_PER_KW;
    }
    current_unit = unit_text(chosen);
    view.show_text(TextBox::txtp, round_for_display(power));
}

}  // namespace zoltera
