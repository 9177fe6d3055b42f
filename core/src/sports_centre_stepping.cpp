// The sports centre's volume stepping: a move up is judged against the
// recommended maximum (exclusive), a move down against the recommended
// minimum, half the required volume (inclusive).

#include "zoltera/sports_centre_sizing.h"

namespace zoltera {

namespace {

constexpr double SMALLEST_VOLUME = STANDARD_VOLUMES_LITRES.front();
constexpr double LARGEST_VOLUME = STANDARD_VOLUMES_LITRES.back();

}  // namespace

std::optional<StepOutcome> SportsCentreSizing::step_volume(int new_position, PowerUnit shown,
                                                           SizingView& view) {
    if (!has_result()) return std::nullopt;
    const double v = volume;
    const double s = series[begin_step(new_position, view)];
    // Set only when this run accepts a move; a nested step keeps its own.
    bool redisplay_power = false;
    double power_kcal_per_h = 0;
    std::optional<StepOutcome> outcome;

    if (v < s) {  // a move up
        redisplay_power = true;
        view.show_text(TextBox::txtva, general_format(s));
        volume = s;
        if (s < recommended_max) {
            power_kcal_per_h = recompute_power_kcal_per_h();
            outcome = StepOutcome::accepted;
        } else {
            redisplay_power = false;
            outcome = refuse_move_up(view);
        }
    } else if (v > s && s >= recommended_min()) {  // a move down, accepted
        redisplay_power = true;
        view.show_text(TextBox::txtva, general_format(s));
        volume = s;
        power_kcal_per_h = recompute_power_kcal_per_h();
        outcome = StepOutcome::accepted;
    } else if (v == SMALLEST_VOLUME || s < recommended_min()) {
        outcome = refuse_below_minimum(s, view);
    } else if (v == LARGEST_VOLUME) {  // no move, at the top of the series
        view.warn(MSG_MAX_VOLUME);
        take_volume_at_bar(view);
        outcome = StepOutcome::above_maximum;
    }
    // Any other no-move step shows nothing.

    if (redisplay_power) {
        express_power(*this, power_kcal_per_h, shown);
        view.show_text(TextBox::txtp, round_for_display(power));
    }
    return outcome;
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
    if (at_bar < recommended_min()) {
        // A required volume above twice the largest tank puts even 15000
        // litres under the minimum; there is no place above 20, so the bar
        // stays there and 15000 litres is kept.
        if (position < LAST_POSITION) view.show_position(position + 1);  // runs the nested step
    }
    take_volume_at_bar(view);
    return StepOutcome::below_minimum;
}

// After a refusal: whatever the nested steps did, the volume is the one at
// the bar's present position.
void SportsCentreSizing::take_volume_at_bar(SizingView& view) {
    volume = series[position];
    view.show_text(TextBox::txtva, round_for_display(volume));
}

}  // namespace zoltera
