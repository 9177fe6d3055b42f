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

bool SizingModel::refuse_overflowing(std::initializer_list<double> figures, SizingView& view) {
    for (const double figure : figures) {
        if (is_displayable(figure)) continue;
        view.warn(MSG_OUT_OF_RANGE);
        view.show_text(TextBox::txtva, "");
        view.show_text(TextBox::txtp, "");
        view.enable_bar(false);
        return true;
    }
    return false;
}

void SizingModel::show_volume_and_power(SizingView& view) const {
    view.show_text(TextBox::txtva, round_for_display(volume));
    view.show_text(TextBox::txtp, round_for_display(power));
}

void SizingModel::take_volume_at_bar(SizingView& view) {
    volume = series[position];
    view.show_text(TextBox::txtva, round_for_display(volume));
}

}  // namespace zoltera
