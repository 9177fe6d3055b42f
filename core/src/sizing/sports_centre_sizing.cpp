#include "zoltera/sizing/sports_centre_sizing.h"

#include "zoltera/sizing/method_figures.h"
#include "zoltera/numbers/entry_number.h"
#include "zoltera/numbers/exact_compare.h"

namespace zoltera {

namespace {

using namespace sports_centre_method;

// One person occupies a shower for 10 minutes, so a shower serves at most
// 6 arrivals an hour.
constexpr double MAX_PERSONS_PER_SHOWER_HOUR = 6;

constexpr double SMALLEST_VOLUME = STANDARD_VOLUMES_LITRES.front();
constexpr double LARGEST_VOLUME = STANDARD_VOLUMES_LITRES.back();

}  // namespace

SportsCentreOutcome SportsCentreSizing::calculate(const SportsCentreInputs& inputs,
                                                  SportsCentreView& view) {
    begin_calculation(view);

    // Both boxes are read and written back before the one warning.
    const std::optional<CountRead> showers_read =
        read_count(TextBox::txtnd, inputs.showers_text, view);
    const std::optional<CountRead> persons_read =
        read_count(TextBox::txtmdh, inputs.persons_text, view);
    if (!showers_read || !persons_read) {
        view.warn(MSG_INPUT_DATA);
        end_refused_calculation(view);
        return SportsCentreOutcome::counts_rejected;
    }

    if (persons_read->value / showers_read->value > MAX_PERSONS_PER_SHOWER_HOUR) {
        view.show_notice(OCCUPANCY_NOTICE);
        end_refused_calculation(view);
        return SportsCentreOutcome::occupancy_exceeded;
    }
    view.hide_notice();

    accepted_showers_ = *showers_read;
    accepted_persons_ = *persons_read;
    showers = showers_read->value;
    peak_hours = inputs.peak_hours;
    persons_per_hour = persons_read->value;

    shower_flow = inputs.shower_flow;
    peak_consumption = ((peak_hours * persons_per_hour) * MINUTES_PER_SHOWER) * shower_flow;
    const bool more_persons = persons_per_hour > showers;
    const double smaller_count = more_persons ? showers : persons_per_hour;
    const double larger_count = more_persons ? persons_per_hour : showers;
    required_volume = smaller_count * MINUTES_PER_SHOWER * shower_flow;
    recommended_max = larger_count * MINUTES_PER_SHOWER * shower_flow;
    temperatures_ = inputs.temperatures;
    series_.write_standard();

    // Counts fit 32 bits, so every figure here is finite; a power beyond the
    // 32-bit range shows all its digits, as on the other screens.
    settle_result(required_volume, view);
    return SportsCentreOutcome::sized;
}

// Writes the count's echo back into its box and returns the echo read as a
// number, or nothing when the count is not acceptable: a text that is not a
// number, an echo of 0 (refused by the nested check, which warns and empties
// the box), or an echo too large for 32 bits, which cannot be written back
// and so is refused like a text that is not a number.
std::optional<CountRead> SportsCentreSizing::read_count(TextBox box, std::string_view text,
                                                     SizingView& view) {
    const CountEntry entry = parse_count_entry(text);
    if (!entry.numeric || !entry.echo_fits) {
        view.show_text(box, "");  // runs validate_count_text, nested, which accepts it
        return std::nullopt;
    }
    view.show_text(box, entry.echo);  // runs validate_count_text, nested, if the text changed
    // The nested check's verdict on the echo, taken by running the same test.
    if (nonzero_count_text_refused(entry.echo)) return std::nullopt;
    const std::optional<double> value = read_entry_number(entry.echo);
    if (!value) return std::nullopt;
    return CountRead{entry.echo, *value, std::string(text)};
}

void SportsCentreSizing::restart(SportsCentreView& view) {
    view.hide_notice();
    reset();
    // Emptying a count box runs its check, which accepts the empty text.
    for (TextBox box : {TextBox::txtva, TextBox::txtp, TextBox::txtnd, TextBox::txtmdh}) {
        view.show_text(box, "");
    }
    view.enable_bar(false);
}

bool SportsCentreSizing::validate_count_text(TextBox box, std::string_view text, SizingView& view) {
    if (!nonzero_count_text_refused(text)) return true;
    view.warn(MSG_INPUT_DATA);
    view.show_text(box, "");  // runs this check again, nested, on the empty text
    return false;
}

// The peak's draw less the stored volume, heated from the mains to use over
// the peak's hours; and the stored volume heated from the mains to storage.
PowerTerms SportsCentreSizing::power_terms_for(double litres) const {
    const WaterTemperatures& water = temperatures_;
    return {(peak_consumption - litres) * ((water.use_temp - water.mains_temp) / peak_hours),
            litres * (water.storage_temp - water.mains_temp) / sports_centre_method::HEAT_UP_HOURS};
}

double SportsCentreSizing::recommended_min() const {
    return required_volume * MIN_SHARE_OF_REQUIRED;
}

bool SportsCentreSizing::under_minimum(double litres) const { return litres < recommended_min(); }

// A move up is judged against the maximum (exclusive), a move down against
// the minimum (inclusive).
StepOutcome SportsCentreSizing::verdict_for_move(double from_litres, double to_litres) const {
    if (to_litres > from_litres) {
        return to_litres < recommended_max ? StepOutcome::accepted : StepOutcome::above_maximum;
    }
    return under_minimum(to_litres) ? StepOutcome::below_minimum : StepOutcome::accepted;
}

std::optional<StepOutcome> SportsCentreSizing::step_with_result(int new_position, PowerUnit shown,
                                                                SizingView& view) {
    const double from_litres = volume_;
    const double to_litres = series_[begin_step(new_position, view)];
    if (exactly_equal(to_litres, from_litres)) return step_without_move(view);

    const StepOutcome verdict = verdict_for_move(from_litres, to_litres);
    if (verdict == StepOutcome::below_minimum) return refuse_below_minimum(to_litres, view);
    // Accepted, or refused above the maximum: the volume is taken first.
    view.show_text(TextBox::txtva, general_format(to_litres));
    volume_ = to_litres;
    if (verdict == StepOutcome::above_maximum) return refuse_move_up(view);
    express_power(*this, recompute_power_kcal_per_h(), shown);
    show_power(view);
    return StepOutcome::accepted;
}

// The bar already at the volume held: at 200 litres, or under the minimum,
// the minimum warning; at 15000 litres the maximum warning; anywhere else
// the step shows nothing.
std::optional<StepOutcome> SportsCentreSizing::step_without_move(SizingView& view) {
    if (exactly_equal(volume_, SMALLEST_VOLUME) || under_minimum(volume_)) {
        return refuse_below_minimum(volume_, view);
    }
    if (exactly_equal(volume_, LARGEST_VOLUME)) {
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
    if (position_ > 0) view.show_position(position_ - 1);  // runs the nested step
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
        if (position_ < LAST_POSITION) view.show_position(position_ + 1);  // runs the nested step
    }
    take_volume_at_bar(view);
    return StepOutcome::below_minimum;
}

void SportsCentreSizing::describe(CalculationRecord& record) const {
    SportsCentreRecord sports;
    sports.showers = accepted_showers_;
    sports.persons_per_hour = accepted_persons_;
    sports.peak_hours = peak_hours;
    sports.shower_flow = shower_flow;
    sports.peak_consumption = peak_consumption;
    record.building = sports;
    record.required_volume = required_volume;
    record.recommended_min = recommended_min();
    record.recommended_max = recommended_max;
}

}  // namespace zoltera
