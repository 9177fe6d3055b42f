#include "zoltera/housing_sizing.h"

#include <cmath>

#include "zoltera/count_entry.h"

namespace zoltera {

namespace {

double rooms_level_of(RoomsPerDwelling rooms) {
    switch (rooms) {
        case RoomsPerDwelling::three_or_fewer: return 3;
        case RoomsPerDwelling::four: return 4;
        case RoomsPerDwelling::five: return 5;
        case RoomsPerDwelling::six:
        case RoomsPerDwelling::more_than_six: return 6;  // "Más de 6" counts as 6
        case RoomsPerDwelling::by_default: break;
    }
    return 0;
}

double appliance_level_of(double appliances_per_dwelling) {
    if (appliances_per_dwelling == 1) return 4;
    if (appliances_per_dwelling == 2) return 5;
    return 7;
}

}  // namespace

void HousingSizing::calculate(const HousingInputs& inputs, SizingView& view) {
    begin_calculation(view);
    series.write_standard();
    count_ok = true;
    read_count(inputs.count_text, view);

    baths_per_dwelling = inputs.baths_per_dwelling;
    showers_per_dwelling = inputs.showers_per_dwelling;
    const double t = baths_per_dwelling + showers_per_dwelling;
    if (!(t != 0 && t <= 3)) {
        count_ok = false;
        view.warn(MSG_APPLIANCES);
        view.show_choice(ComboBox::Combo5, "1");
        view.show_choice(ComboBox::Combo6, "1");
    }
    if (!count_ok) return;

    const double s = t * dwellings;
    appliance_count = s;
    peak_coefficient = 1.342 * std::pow(1.0015, s) * std::pow(s, -0.3676);
    volume_coefficient = 1.04 * std::pow(1.851, 1 / s) * std::pow(s, -0.5175);
    compute_occupancy_factor(inputs.rooms, t);
    bath_litres = inputs.bath_litres;
    const double demand = baths_per_dwelling * bath_litres + showers_per_dwelling * 50;
    peak_flow = demand * peak_coefficient * dwellings * occupancy_factor;
    required_volume = demand * volume_coefficient * dwellings * 1.15 * occupancy_factor;
    mains_temp = inputs.temperatures.mains_temp;
    use_temp = inputs.temperatures.use_temp;
    storage_temp = inputs.temperatures.storage_temp;

    // A block so large that its figures overflow has no result to show, and
    // the bar must not step on them.
    if (refuse_overflowing({required_volume, power_kcal_per_h_for(series[0]) / KCALH_PER_KW,
                            power_kcal_per_h_for(series[LAST_POSITION])},
                           view)) {
        return;
    }

    settle_result(required_volume, view);
}

// Writes the count's echo back, or refuses the count; returns nothing, the
// verdict is in count_ok. Besides a text that is not a number, a negative
// count (a pasted '-5') and one too large to echo are refused the same way.
// A negative count that rounds to 0 is left to the nested validator, which
// refuses its echo "0", so no count gives two warnings.
bool HousingSizing::read_count(std::string_view text, SizingView& view) {
    const CountEntry entry = parse_count_entry(text);
    const bool acceptable =
        entry.numeric && entry.echo_fits && !(entry.value < 0 && entry.echo != "0");
    if (!acceptable) {
        view.warn(MSG_DWELLINGS);
        view.show_text(TextBox::txtnv, "");
        count_ok = false;
        return false;
    }
    view.show_text(TextBox::txtnv, entry.echo);  // runs validate_count_text, nested
    if (entry.value >= 0) dwellings = entry.value;
    return count_ok;
}

void HousingSizing::compute_occupancy_factor(RoomsPerDwelling rooms, double appliances_per_dwelling) {
    occupancy_factor = 1.0;
    if (rooms == RoomsPerDwelling::by_default) return;
    rooms_level = rooms_level_of(rooms);
    appliance_level = appliance_level_of(appliances_per_dwelling);
    if (appliance_level >= rooms_level) return;
    const double gap = rooms_level - appliance_level;
    occupancy_factor = gap == 1 ? 1.5 : 2.0;
}

void HousingSizing::validate_count_text(std::string_view text, SizingView& view) {
    if ((!text.empty() && !passes_count_test(text)) || text == "0") {
        view.warn(MSG_DWELLINGS);
        view.show_text(TextBox::txtnv, "");  // runs this validator again, nested
        count_ok = false;
        return;
    }
    count_ok = true;
}

void HousingSizing::reset() { drop_result(); }

double HousingSizing::peak_hours_of_block() const { return (2.8 + 0.04 * dwellings) / 2; }

PowerTerms HousingSizing::power_terms_for(double litres) const {
    const double h = peak_hours_of_block();
    return {(h * peak_flow - litres) * ((use_temp - mains_temp) / h),
            litres * (storage_temp - mains_temp) / 3};
}

double HousingSizing::recompute_power_kcal_per_h() {
    peak_hours = peak_hours_of_block();
    return SizingModel::recompute_power_kcal_per_h();
}

HousingSizing::Limits HousingSizing::limits() const {
    Limits limits;
    limits.min_by_dwellings = 9 * dwellings;
    limits.min_by_demand =
        required_volume * (use_temp - mains_temp) / (storage_temp - mains_temp);
    limits.recommended_min = limits.min_by_dwellings <= limits.min_by_demand
                                 ? limits.min_by_dwellings
                                 : limits.min_by_demand;
    limits.recommended_max = dwellings * bath_litres;
    return limits;
}

// A move to a smaller volume is judged against the minimum, any other
// against the maximum.
StepOutcome HousingSizing::verdict_for_move(double from_litres, double to_litres) const {
    const Limits limits = this->limits();
    if (from_litres > to_litres) {
        return to_litres >= 0.95 * limits.recommended_min ? StepOutcome::accepted
                                                           : StepOutcome::below_minimum;
    }
    return to_litres <= limits.recommended_max ? StepOutcome::accepted
                                               : StepOutcome::above_maximum;
}

std::optional<StepOutcome> HousingSizing::step_with_result(int new_position, PowerUnit shown,
                                                           SizingView& view) {
    const Limits limits = this->limits();
    min_by_dwellings = limits.min_by_dwellings;
    min_by_demand = limits.min_by_demand;
    recommended_min = limits.recommended_min;
    recommended_max = limits.recommended_max;
    return step_by_verdict(new_position, shown, view);
}

}  // namespace zoltera
