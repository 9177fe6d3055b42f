#include "zoltera/sizing/housing_sizing.h"

#include <cmath>

#include "zoltera/sizing/method_figures.h"
#include "zoltera/sizing/sizing_figures.h"
#include "zoltera/numbers/entry_number.h"
#include "zoltera/numbers/exact_compare.h"
#include "zoltera/sizing/method_range.h"

namespace zoltera {

namespace {

// Baths and showers of one dwelling: at least one, at most three.
constexpr double MAX_APPLIANCES_PER_DWELLING = 3;

// The figures of the method (method_figures.h); the peak coefficient and
// the peak\'s hours are method_range\'s, with the range they hold in.
using namespace housing_method;

// Occupancy factor of a dwelling whose appliances serve its rooms, and of
// one with more rooms than they serve: one room more, or two and more.
constexpr double SERVED_FACTOR = 1;
constexpr double ONE_ROOM_SHORT_FACTOR = 1.5;
constexpr double ROOMS_SHORT_FACTOR = 2.0;

// cbohab's choice as the rooms of a dwelling; none by default.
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

// The rooms that the baths and showers of a dwelling serve.
double appliance_level_of(double appliances_per_dwelling) {
    if (exactly_equal(appliances_per_dwelling, 1)) return 4;
    if (exactly_equal(appliances_per_dwelling, 2)) return 5;
    return 7;
}

}  // namespace

void HousingSizing::calculate(const HousingInputs& inputs, SizingView& view) {
    begin_calculation(view);
    series_.write_standard();
    count_ok = true;
    const std::optional<CountRead> count = read_count(inputs.count_text, view);

    const double appliances_per_dwelling = inputs.baths_per_dwelling + inputs.showers_per_dwelling;
    const bool appliances_ok = !exactly_equal(appliances_per_dwelling, 0) &&
                               appliances_per_dwelling <= MAX_APPLIANCES_PER_DWELLING;
    if (!appliances_ok) {
        count_ok = false;
        view.warn(MSG_APPLIANCES);
        view.show_choice(ComboBox::Combo5, "1");
        view.show_choice(ComboBox::Combo6, "1");
    }
    if (!count || !appliances_ok ||
        !block_in_range(count->value, appliances_per_dwelling * count->value, view)) {
        end_refused_calculation(view);
        return;
    }

    accepted_count_ = *count;
    dwellings = count->value;
    baths_per_dwelling = inputs.baths_per_dwelling;
    showers_per_dwelling = inputs.showers_per_dwelling;
    accepted_rooms_ = inputs.rooms;
    appliance_count = appliances_per_dwelling * dwellings;
    peak_coefficient = method_range::housing_peak_coefficient(appliance_count);
    volume_coefficient = VOLUME_SCALE * std::pow(VOLUME_GROWTH, 1 / appliance_count) *
                         std::pow(appliance_count, VOLUME_EXPONENT);
    compute_occupancy_factor(inputs.rooms, appliances_per_dwelling);
    bath_litres = inputs.bath_litres;
    const double litres_per_dwelling =
        baths_per_dwelling * bath_litres + showers_per_dwelling * SHOWER_LITRES;
    peak_flow = litres_per_dwelling * peak_coefficient * dwellings * occupancy_factor;
    required_volume =
        litres_per_dwelling * volume_coefficient * dwellings * STORAGE_MARGIN * occupancy_factor;
    temperatures_ = inputs.temperatures;

    // A block so large that its figures overflow has no result to show, and
    // the bar must not step on them.
    if (refuse_result_too_large(required_volume, view)) return;

    settle_result(required_volume, view);
}

// A block the method does not describe is refused with one warning: a peak
// coefficient above 1 past its lowest point (more water than every
// appliance open at once), or else a peak longer than a day.
bool HousingSizing::block_in_range(double dwellings, double appliances, SizingView& view) {
    if (!method_range::housing_peak_coefficient_in_range(appliances)) {
        view.warn(method_range::housing_out_of_range_warning(appliances));
        return false;
    }
    if (!method_range::housing_peak_within_a_day(dwellings)) {
        view.warn(method_range::housing_peak_over_a_day_warning(dwellings));
        return false;
    }
    return true;
}

void HousingSizing::restart(SizingView& view) {
    view.show_text(TextBox::txtnv, "");
    reset();
    view.show_text(TextBox::txtva, "");
    view.show_text(TextBox::txtp, "");
    view.enable_bar(false);
}

// Writes the count's echo back and returns its value, or refuses the count
// with a warning. The count stands as count_ok records it: the nested check
// refuses an echo of "0". Besides a text that is not a number, a negative
// count (a pasted '-5') and one too large to echo are refused the same
// way. A negative count that rounds to 0 is left to the nested check, so
// that no count gives two warnings.
std::optional<CountRead> HousingSizing::read_count(std::string_view text, SizingView& view) {
    const CountEntry entry = parse_count_entry(text);
    const bool acceptable =
        entry.numeric && entry.echo_fits && !(entry.value < 0 && entry.echo != "0");
    if (!acceptable) {
        view.warn(MSG_DWELLINGS);
        view.show_text(TextBox::txtnv, "");
        count_ok = false;
        return std::nullopt;
    }
    view.show_text(TextBox::txtnv, entry.echo);  // runs validate_count_text, nested
    if (!count_ok) return std::nullopt;
    return CountRead{entry.echo, entry.value, std::string(text)};
}

// A dwelling whose rooms outnumber what its baths and showers serve is
// occupied more; cbohab "Por defecto" leaves the factor at 1.
void HousingSizing::compute_occupancy_factor(RoomsPerDwelling rooms,
                                             double appliances_per_dwelling) {
    occupancy_factor = SERVED_FACTOR;
    if (rooms == RoomsPerDwelling::by_default) return;
    rooms_level = rooms_level_of(rooms);
    appliance_level = appliance_level_of(appliances_per_dwelling);
    if (appliance_level >= rooms_level) return;
    const double rooms_short = rooms_level - appliance_level;
    occupancy_factor = exactly_equal(rooms_short, 1) ? ONE_ROOM_SHORT_FACTOR : ROOMS_SHORT_FACTOR;
}

void HousingSizing::validate_count_text(std::string_view text, SizingView& view) {
    if (nonzero_count_text_refused(text)) {
        view.warn(MSG_DWELLINGS);
        view.show_text(TextBox::txtnv, "");  // runs this check again, nested
        count_ok = false;
        return;
    }
    count_ok = true;
}

double HousingSizing::peak_hours_of_block() const {
    return method_range::housing_peak_hours(dwellings);
}

// The peak's draw less the stored volume, heated from the mains to use over
// the peak's hours; and the stored volume heated from the mains to storage.
PowerTerms HousingSizing::power_terms_for(double litres) const {
    const double hours = peak_hours_of_block();
    const WaterTemperatures& water = temperatures_;
    return {(hours * peak_flow - litres) * ((water.use_temp - water.mains_temp) / hours),
            litres * (water.storage_temp - water.mains_temp) / housing_method::HEAT_UP_HOURS};
}

double HousingSizing::recompute_power_kcal_per_h() {
    peak_hours = peak_hours_of_block();
    return SizingModel::recompute_power_kcal_per_h();
}

// The smaller of 9 litres a dwelling and the minimum by demand; at most a
// bath's litres for each dwelling.
HousingSizing::Limits HousingSizing::limits() const {
    Limits limits;
    limits.min_by_dwellings = MIN_LITRES_PER_DWELLING * dwellings;
    limits.min_by_demand = minimum_by_demand(required_volume);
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
        return to_litres >= MINIMUM_TOLERANCE * limits.recommended_min ? StepOutcome::accepted
                                                                       : StepOutcome::below_minimum;
    }
    return to_litres <= limits.recommended_max ? StepOutcome::accepted : StepOutcome::above_maximum;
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

void HousingSizing::describe(CalculationRecord& record) const {
    HousingRecord housing;
    housing.dwellings = accepted_count_;
    housing.baths_per_dwelling = baths_per_dwelling;
    housing.showers_per_dwelling = showers_per_dwelling;
    housing.bath_litres = bath_litres;
    housing.rooms = accepted_rooms_;
    housing.appliance_count = appliance_count;
    housing.peak_coefficient = peak_coefficient;
    housing.volume_coefficient = volume_coefficient;
    housing.occupancy_factor = occupancy_factor;
    housing.peak_flow = peak_flow;
    housing.peak_hours = peak_hours;
    record.building = housing;
    record.required_volume = required_volume;
    const Limits limits = this->limits();
    record.recommended_min = limits.recommended_min;
    record.recommended_max = limits.recommended_max;
}

}  // namespace zoltera
