#include "zoltera/sizing_model.h"

#include <algorithm>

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

void SizingModel::settle_result(double required_litres, SizingView& view) {
    const int index = select_nominal_volume(required_litres);
    volume = series[index];
    view.show_position(index);  // may run step_volume, nested
    express_power(*this, recompute_power_kcal_per_h(), PowerUnit::kW);
    show_volume_and_power(view);
    view.enable_bar(true);
}

int SizingModel::begin_step(int new_position, SizingView& view) {
    const int p = std::clamp(new_position, 0, LAST_POSITION);
    position = static_cast<std::int16_t>(p);
    view.show_text(TextBox::txtva, general_format(series[p]));
    return p;
}

StepOutcome SizingModel::accept_volume(PowerUnit shown, SizingView& view) {
    express_power(*this, recompute_power_kcal_per_h(), shown);
    show_volume_and_power(view);
    return StepOutcome::accepted;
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
