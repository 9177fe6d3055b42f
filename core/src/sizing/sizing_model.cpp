/*
 * Holds the state the sizing screens share: the series of standard volumes, the bar position, the
 * chosen volume and the boiler power in its shown unit, and writes them to the SizingView. A
 * screen's calculation calls begin_calculation first, then refuse_result_too_large, then
 * settle_result, which picks the nominal volume and moves the bar. Each later bar move goes
 * through bar_changed and step_volume to the screen's step_with_result. A refused move shifts the
 * bar one place with show_position, which runs the step again nested. The screen supplies the
 * power terms, the verdict on a move and the building part of the record.
 */
#include "zoltera/sizing/sizing_model.h"

#include <algorithm>
#include <utility>

namespace zoltera {

void express_power(SizingModel& model, double power_kcal_per_h, PowerUnit shown) {
    model.power_ = shown == PowerUnit::kW ? power_kcal_per_h / KCALH_PER_KW : power_kcal_per_h;
    model.current_unit_ = shown;
}

// The unit is switched before the check, so a converted power that cannot be shown drops the
// result under the newly chosen unit.
void SizingModel::set_power_unit(PowerUnit chosen, SizingView& view) {
    if (current_unit_ == chosen) return;
    const double converted =
        chosen == PowerUnit::kcal_per_h ? power_ * KCALH_PER_KW : power_ / KCALH_PER_KW;
    current_unit_ = chosen;
    if (refuse_overflowing({converted}, view)) {
        drop_result();
        return;
    }
    power_ = converted;
    show_power(view);
}

PowerUnit SizingModel::unit_kept_by_guard() const {
    if (power_on_screen_ && current_unit_ == PowerUnit::kcal_per_h) {
        return PowerUnit::kcal_per_h;
    }
    return PowerUnit::kW;
}

// Every calculation starts in kW. A power held in kcal/h is converted here, and unit_turned_to_kw_
// remembers the turn so that a refused calculation can redraw the old result in kW, matching the
// combo just set.
void SizingModel::begin_calculation(SizingView& view) {
    view.show_choice(ComboBox::cboun, unit_text(PowerUnit::kW));
    unit_turned_to_kw_ = current_unit_ == PowerUnit::kcal_per_h;
    if (unit_turned_to_kw_) power_ = power_ / KCALH_PER_KW;
    current_unit_ = PowerUnit::kW;
}

void SizingModel::end_refused_calculation(SizingView& view) {
    if (unit_turned_to_kw_ && has_result_ && power_on_screen_) show_power(view);
}

// The first figure that cannot be shown warns once and empties the volume and power boxes; volume_
// and power_ keep their values, and only the two flags fall.
bool SizingModel::refuse_overflowing(std::initializer_list<double> figures, SizingView& view) {
    for (const double figure : figures) {
        if (is_displayable(figure)) continue;
        view.warn(MSG_OUT_OF_RANGE);
        view.show_text(TextBox::txtva, "");
        view.show_text(TextBox::txtp, "");
        view.enable_bar(false);
        has_result_ = false;
        power_on_screen_ = false;
        return true;
    }
    return false;
}

// Checked before settle_result moves the bar: the required volume and the power at both ends of
// the series, position 0 and LAST_POSITION.
bool SizingModel::refuse_result_too_large(double required_litres, SizingView& view) {
    return refuse_overflowing({required_litres, power_kcal_per_h_for(series_[0]),
                               power_kcal_per_h_for(series_[LAST_POSITION])},
                              view);
}

void SizingModel::reset() { drop_result(); }

// The stored hot volume that holds the heat of the required litres at use temperature. With 1000
// litres, mains 10, use 45 and storage 60, this gives 1000 · 35 / 50 = 700 litres.
double SizingModel::minimum_by_demand(double required_litres) const {
    return required_litres * (temperatures_.use_temp - temperatures_.mains_temp) /
           (temperatures_.storage_temp - temperatures_.mains_temp);
}

void SizingModel::drop_result() {
    volume_ = 0;
    power_ = 0;
    has_result_ = false;
    power_on_screen_ = false;
}

void SizingModel::settle_result(double required_litres, SizingView& view) {
    has_result_ = true;  // before the bar moves: the step it runs works on it
    const int index = select_nominal_volume(required_litres);
    volume_ = series_[index];
    view.show_position(index);  // may run step_volume, nested
    // The power is computed after the bar has settled, for whatever volume_ holds by then, and
    // shown in kW to match begin_calculation.
    express_power(*this, recompute_power_kcal_per_h(), PowerUnit::kW);
    show_volume_and_power(view);
    view.enable_bar(true);
}

std::optional<StepOutcome> SizingModel::bar_changed(int new_position, PowerUnit shown,
                                                    SizingView& view) {
    // Stored before the step, so that a refusal counts its one-place move from the new position.
    position_ = static_cast<std::int16_t>(new_position);
    return step_volume(new_position, shown, view);
}

std::optional<StepOutcome> SizingModel::step_volume(int new_position, PowerUnit shown,
                                                    SizingView& view) {
    // With no result, a bar move does nothing and gives no verdict.
    if (!has_result_) return std::nullopt;
    return step_with_result(new_position, shown, view);
}

StepOutcome SizingModel::step_by_verdict(int new_position, PowerUnit shown, SizingView& view) {
    const double from_litres = volume_;
    volume_ = series_[begin_step(new_position, view)];
    const StepOutcome verdict = verdict_for_move(from_litres, volume_);
    if (verdict == StepOutcome::accepted) return accept_volume(shown, view);
    return refuse(verdict, shown, view);
}

int SizingModel::begin_step(int new_position, SizingView& view) {
    const int kept = std::clamp(new_position, 0, LAST_POSITION);
    view.show_text(TextBox::txtva, general_format(series_[kept]));
    return kept;
}

StepOutcome SizingModel::refuse(StepOutcome refusal, PowerUnit shown, SizingView& view) {
    const bool below = refusal == StepOutcome::below_minimum;
    view.warn(below ? MSG_MIN_VOLUME : MSG_MAX_VOLUME);
    return refuse_towards(below ? +1 : -1, refusal, shown, view);
}

StepOutcome SizingModel::refuse_towards(int direction, StepOutcome refusal, PowerUnit shown,
                                        SizingView& view) {
    // refusal_direction_ holds the direction of the refusal already under way. A nested refusal
    // pointing the other way, or one that would leave the bar, accepts the volume in place and
    // still reports the refusal. For example, a move to a volume below the minimum sends the bar
    // up one place; if the step there is refused above the maximum, it would go back down, so it
    // accepts instead. The outer direction is restored afterwards, and the volume is reread at the
    // place where the nested step left the bar.
    const int next = position_ + direction;
    const bool turns_back = direction == -refusal_direction_;
    if (next < 0 || next > LAST_POSITION || turns_back) {
        accept_volume(shown, view);
        return refusal;
    }
    const int outer = std::exchange(refusal_direction_, direction);
    view.show_position(next);  // runs the nested step
    refusal_direction_ = outer;
    take_volume_at_bar(view);
    return refusal;
}

double SizingModel::power_kcal_per_h_for(double litres) const {
    return boiler_power(power_terms_for(litres));
}

double SizingModel::recompute_power_kcal_per_h() {
    const PowerTerms terms = power_terms_for(volume_);
    peak_power_ = terms.peak;
    heat_up_power_ = terms.heat_up;
    return boiler_power(terms);
}

std::optional<TankTable> SizingModel::tank_table() const {
    if (!has_result_) return std::nullopt;
    TankTable table;
    for (int index = 0; index < VOLUME_POSITIONS; ++index) {
        TankRow& row = table[static_cast<std::size_t>(index)];
        row.position = index;
        row.litres = series_[index];
        row.power_kcal_per_h = power_kcal_per_h_for(row.litres);
        row.chosen = index == position_;
        // Every other row is judged as a move from the held volume, the same way the bar would
        // judge it.
        row.verdict = row.chosen ? StepOutcome::accepted : verdict_for_move(volume_, row.litres);
    }
    return table;
}

StepOutcome SizingModel::accept_volume(PowerUnit shown, SizingView& view) {
    express_power(*this, recompute_power_kcal_per_h(), shown);
    show_volume_and_power(view);
    return StepOutcome::accepted;
}

void SizingModel::show_volume_and_power(SizingView& view) {
    view.show_text(TextBox::txtva, round_for_display(volume_));
    show_power(view);
}

void SizingModel::show_power(SizingView& view) {
    view.show_text(TextBox::txtp, round_for_display(power_));
    // Read by unit_kept_by_guard and end_refused_calculation.
    power_on_screen_ = true;
}

std::optional<CalculationRecord> SizingModel::record() const {
    const std::optional<TankTable> tanks = tank_table();
    if (!tanks) return std::nullopt;
    CalculationRecord record;
    record.temperatures = temperatures_;
    record.position = position_;
    record.volume = volume_;
    record.power = power_;
    record.unit = current_unit_.value_or(PowerUnit::kW);
    record.peak_power = peak_power_;
    record.heat_up_power = heat_up_power_;
    record.tanks = *tanks;
    describe(record);
    return record;
}

void SizingModel::take_volume_at_bar(SizingView& view) {
    volume_ = series_[position_];
    view.show_text(TextBox::txtva, round_for_display(volume_));
}

}  // namespace zoltera
