// The sports centre's volume stepping: a move up is judged against the
// recommended maximum (exclusive), a move down against the recommended
// minimum, half the required volume (inclusive).

#include "zoltera/sports_centre_sizing.h"

namespace zoltera {

namespace {

constexpr double SMALLEST_VOLUME = STANDARD_VOLUMES_LITRES.front();
constexpr double LARGEST_VOLUME = STANDARD_VOLUMES_LITRES.back();

}  // namespace

bool SportsCentreSizing::under_minimum(double litres) const { return litres < recommended_min(); }

StepOutcome SportsCentreSizing::verdict_for_move(double from_litres, double to_litres) const {
    if (to_litres > from_litres) {
        return to_litres < recommended_max ? StepOutcome::accepted : StepOutcome::above_maximum;
    }
    return under_minimum(to_litres) ? StepOutcome::below_minimum : StepOutcome::accepted;
}

std::optional<StepOutcome> SportsCentreSizing::step_with_result(int new_position, PowerUnit shown,
                                                                SizingView& view) {
    const double from_litres = volume;
    const double to_litres = series[begin_step(new_position, view)];
    if (to_litres == from_litres) return step_without_move(view);

    const StepOutcome verdict = verdict_for_move(from_litres, to_litres);
    if (verdict == StepOutcome::below_minimum) return refuse_below_minimum(to_litres, view);
    // Accepted, or refused above the maximum: the volume is taken first.
    view.show_text(TextBox::txtva, general_format(to_litres));
    volume = to_litres;
    if (verdict == StepOutcome::above_maximum) return refuse_move_up(view);
    express_power(*this, recompute_power_kcal_per_h(), shown);
    view.show_text(TextBox::txtp, round_for_display(power));
    return StepOutcome::accepted;
}

// The bar already at the volume held: at 200 litres, or under the minimum,
// the minimum warning; at 15000 litres the maximum warning; anywhere else
// the step shows nothing.
std::optional<StepOutcome> SportsCentreSizing::step_without_move(SizingView& view) {
    if (volume == SMALLEST_VOLUME || under_minimum(volume)) {
        return refuse_below_minimum(volume, view);
    }
    if (volume == LARGEST_VOLUME) {
        view.warn(MSG_MAX_VOLUME);
        take_volume_at_bar(view);
        return StepOutcome::above_maximum;
    }
    return std::nullopt;
}

// The volume just taken is at or above the maximum: back one place, where the
// nested step accepts the smaller volume as a move down and shows its power.
StepOutcome SportsCentreSizing::refuse_move_up(SizingView& view) {
    view.warn(MSG_MAX_VOLUME);
    // A move up from a series volume never starts below position 1; the
    // bar has no place below 0 in any case.
    if (position > 0) view.show_position(position - 1);  // runs the nested step
    take_volume_at_bar(view);
    return StepOutcome::above_maximum;
}

// A volume under the minimum, or a no-move step at 200 litres: one place up,
// where the nested step judges the next volume (a further refusal moves it up
// again), or, with no move to undo, the bar stays.
StepOutcome SportsCentreSizing::refuse_below_minimum(double at_bar, SizingView& view) {
    view.warn(MSG_MIN_VOLUME);
    if (under_minimum(at_bar)) {
        // A required volume above twice the largest tank puts even 15000
        // litres under the minimum; there is no place above 20, so the bar
        // stays there and 15000 litres is kept.
        if (position < LAST_POSITION) view.show_position(position + 1);  // runs the nested step
    }
    take_volume_at_bar(view);
    return StepOutcome::below_minimum;
}

}  // namespace zoltera
