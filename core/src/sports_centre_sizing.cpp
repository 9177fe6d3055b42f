#include "zoltera/sports_centre_sizing.h"

#include "zoltera/count_entry.h"
#include "zoltera/entry_number.h"

namespace zoltera {

namespace {

// The count boxes' check: a text that is neither empty nor a plain decimal
// is refused, and so is a lone "0". Texts met while typing ('12,', ',5')
// pass; a count whose echo is 0 ('00', '0,4') passes here and is refused
// only once its echo is written back.
bool count_text_refused(std::string_view text) {
    return (!text.empty() && !passes_count_test(text)) || text == "0";
}

}  // namespace

SportsCentreOutcome SportsCentreSizing::calculate(const SportsCentreInputs& inputs,
                                                  SportsCentreView& view) {
    begin_calculation(view);

    // Both boxes are read and written back before the one warning.
    const std::optional<double> showers_read = read_count(TextBox::txtnd, inputs.showers_text, view);
    const std::optional<double> persons_read =
        read_count(TextBox::txtmdh, inputs.persons_text, view);
    if (!showers_read || !persons_read) {
        view.warn(MSG_INPUT_DATA);
        return SportsCentreOutcome::counts_rejected;
    }

    showers = *showers_read;
    peak_hours = inputs.peak_hours;
    persons_per_hour = *persons_read;
    if (persons_per_hour / showers > MAX_PERSONS_PER_SHOWER_HOUR) {
        view.show_notice(OCCUPANCY_NOTICE);
        return SportsCentreOutcome::occupancy_exceeded;
    }
    view.hide_notice();

    shower_flow = inputs.shower_flow;
    peak_consumption = ((peak_hours * persons_per_hour) * MINUTES_PER_SHOWER) * shower_flow;
    const bool more_persons = persons_per_hour > showers;
    const double smaller_count = more_persons ? showers : persons_per_hour;
    const double larger_count = more_persons ? persons_per_hour : showers;
    required_volume = smaller_count * MINUTES_PER_SHOWER * shower_flow;
    recommended_max = larger_count * MINUTES_PER_SHOWER * shower_flow;
    mains_temp = inputs.temperatures.mains_temp;
    use_temp = inputs.temperatures.use_temp;
    storage_temp = inputs.temperatures.storage_temp;
    series.write_standard();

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
std::optional<double> SportsCentreSizing::read_count(TextBox box, std::string_view text,
                                                     SizingView& view) {
    const CountEntry entry = parse_count_entry(text);
    if (!entry.numeric || !entry.echo_fits) {
        view.show_text(box, "");  // runs validate_count_text, nested, which accepts it
        return std::nullopt;
    }
    view.show_text(box, entry.echo);  // runs validate_count_text, nested, if the text changed
    // The nested check's verdict on the echo, taken by running the same test.
    if (count_text_refused(entry.echo)) return std::nullopt;
    return read_entry_number(entry.echo);
}

bool SportsCentreSizing::validate_count_text(TextBox box, std::string_view text,
                                             SizingView& view) {
    if (!count_text_refused(text)) return true;
    view.warn(MSG_INPUT_DATA);
    view.show_text(box, "");  // runs this check again, nested, on the empty text
    return false;
}

void SportsCentreSizing::reset() { drop_result(); }

PowerTerms SportsCentreSizing::power_terms_for(double litres) const {
    return {(peak_consumption - litres) * ((use_temp - mains_temp) / peak_hours),
            litres * (storage_temp - mains_temp) / HEAT_UP_HOURS};
}

}  // namespace zoltera
