#include "zoltera/sizing/hotel_sizing.h"

#include <algorithm>

#include "hotel_tables.h"
#include "zoltera/sizing/method_figures.h"
#include "zoltera/sizing/sizing_figures.h"
#include "zoltera/numbers/entry_number.h"
#include "zoltera/numbers/exact_compare.h"

namespace zoltera {

namespace {

using namespace hotel_method;

// Rooms per person when every room is single: the most there can be.
constexpr double MAX_ROOMS_PER_PERSON = 1;

}  // namespace

TextBox room_box(RoomType room) {
    switch (room) {
        case RoomType::double_bath: return TextBox::txtnhd;
        case RoomType::single_bath: return TextBox::txtnhi;
        case RoomType::double_shower: return TextBox::txtnhcdd;
        case RoomType::single_shower: return TextBox::txtnhcdi;
    }
    return TextBox::txtnhd;
}

double& HotelSizing::rooms(RoomType room) {
    switch (room) {
        case RoomType::double_bath: return double_bath_rooms;
        case RoomType::single_bath: return single_bath_rooms;
        case RoomType::double_shower: return double_shower_rooms;
        case RoomType::single_shower: return single_shower_rooms;
    }
    return double_bath_rooms;
}

void HotelSizing::calculate(const HotelInputs& inputs, SizingView& view) {
    begin_calculation(view);
    const auto counts = read_counts(inputs, view);
    if (!counts) {
        end_refused_calculation(view);
        return;
    }
    if (!size_demand(inputs)) {  // rooms per person in no band: no curve to size with
        view.warn(MSG_ROOMS);
        end_refused_calculation(view);
        return;
    }
    accepted_rooms_ = *counts;
    accepted_stars_ = inputs.stars;
    temperatures_ = inputs.temperatures;
    series_.write_standard();

    // Counts that echo in 32 bits keep every hotel figure finite, so this
    // stands guard only.
    if (refuse_result_too_large(required_volume, view)) return;

    settle_result(required_volume, view);
}

// Echoes each count into its box and takes its value. Refused, with one
// warning for all the boxes and no result: four counts of 0, a negative
// count (a typed '-3' would echo as "3") and a count too large to echo or
// to be a number at all; each refused box is emptied, so its count is 0.
std::optional<std::array<CountRead, 4>> HotelSizing::read_counts(const HotelInputs& inputs,
                                                                 SizingView& view) {
    std::array<CountRead, 4> counts;
    bool refused = false;
    for (const RoomType room : ROOM_TYPES) {
        const std::string& text = inputs.room_texts[static_cast<std::size_t>(room)];
        const CountEntry entry = parse_count_entry(text);
        if (entry.numeric && entry.echo_fits) {
            view.show_text(room_box(room), entry.echo);  // runs validate_room_text, nested
            rooms(room) = entry.value;
            counts[static_cast<std::size_t>(room)] = {entry.echo, entry.value, text};
            continue;
        }
        // Written as a number but not taken (too large): refused. A box
        // holding no number is emptied without a refusal of its own.
        refused = refused || passes_count_test(text);
        view.show_text(room_box(room), "");
        rooms(room) = 0;
    }
    for (const RoomType room : ROOM_TYPES) {
        if (!(rooms(room) < 0)) continue;
        view.show_text(room_box(room), "");  // its validator sets the count to 0
        rooms(room) = 0;
        counts[static_cast<std::size_t>(room)] = {};
        refused = true;
    }
    const bool all_zero =
        exactly_equal(double_bath_rooms, 0) && exactly_equal(single_bath_rooms, 0) &&
        exactly_equal(double_shower_rooms, 0) && exactly_equal(single_shower_rooms, 0);
    if (refused || all_zero) {
        view.warn(MSG_ROOMS);
        return std::nullopt;
    }
    return counts;
}

// Rooms, star rating, coefficients and demand, for counts that are not
// negative and not all 0. False when the rooms per person fall in no band.
bool HotelSizing::size_demand(const HotelInputs& inputs) {
    const double with_bath = double_bath_rooms + single_bath_rooms;
    const double rooms_in_all =
        double_bath_rooms + single_bath_rooms + single_shower_rooms + double_shower_rooms;
    const double persons = PERSONS_PER_DOUBLE_ROOM * double_bath_rooms + single_bath_rooms +
                           PERSONS_PER_DOUBLE_ROOM * double_shower_rooms + single_shower_rooms;
    // The two sums round apart, which with counts of very different sizes
    // can put the ratio just above the most, where no band lies; it is still
    // a hotel of single rooms.
    const double ratio = std::min(rooms_in_all / persons, MAX_ROOMS_PER_PERSON);
    const auto choice = hotel::choose_curves(inputs.stars, rooms_in_all, ratio);
    if (!choice) return false;
    total_rooms = rooms_in_all;
    rooms_per_person = ratio;
    first_curve_ = choice->first;
    second_curve_ = choice->second;

    const hotel::StarTerms terms = hotel::star_terms(inputs.stars, total_rooms);
    shower_litres = terms.shower_litres;
    bath_uses = terms.bath_share * with_bath;
    shower_uses = (double_shower_rooms + single_shower_rooms) + terms.shower_share * with_bath;

    // One curve, or the mean of two.
    const hotel::CoincidenceCurve& first = hotel::curve(choice->first);
    if (choice->second == 0) {
        peak_coefficient = first.peak(total_rooms);
        volume_coefficient = first.volume(total_rooms);
    } else {
        const hotel::CoincidenceCurve& second = hotel::curve(choice->second);
        peak_coefficient = (first.peak(total_rooms) + second.peak(total_rooms)) / 2;
        volume_coefficient = (first.volume(total_rooms) + second.volume(total_rooms)) / 2;
    }

    bath_litres = inputs.bath_litres;
    use_volume = bath_litres * bath_uses + shower_litres * shower_uses;
    peak_flow = use_volume * peak_coefficient;
    required_volume = use_volume * volume_coefficient * STORAGE_MARGIN;
    return true;
}

void HotelSizing::validate_room_text(RoomType room, std::string_view text, SizingView& view) {
    if (count_text_refused(text)) {
        view.warn(MSG_ROOMS);
        view.show_text(room_box(room), "");  // runs this check again, nested
        return;
    }
    // A number, '0' included, waits for the next calculation.
    if (text.empty()) rooms(room) = 0;
}

void HotelSizing::restart(SizingView& view) {
    // Only a box whose text changes runs its check, which accepts the
    // empty text.
    for (const RoomType type : ROOM_TYPES) view.show_text(room_box(type), "");
    view.show_text(TextBox::txtva, "");
    reset();
    view.enable_bar(false);
    view.show_text(TextBox::txtp, "");
}

// The hotel clears its room counts and the power terms as well.
void HotelSizing::reset() {
    double_bath_rooms = single_bath_rooms = double_shower_rooms = single_shower_rooms = 0;
    SizingModel::reset();
    peak_power_ = 0;
    heat_up_power_ = 0;
}

// The peak's draw less the stored volume, heated from the mains to use over
// the peak's hours; and the stored volume heated from the mains to storage.
PowerTerms HotelSizing::power_terms_for(double litres) const {
    const WaterTemperatures& water = temperatures_;
    return {(PEAK_HOURS * peak_flow - litres) * ((water.use_temp - water.mains_temp) / PEAK_HOURS),
            litres * (water.storage_temp - water.mains_temp) / hotel_method::HEAT_UP_HOURS};
}

// The smaller of the hotel's own minimum and the minimum by demand.
HotelSizing::Limits HotelSizing::limits() const {
    Limits limits;
    limits.min_by_half_volume = HALF_VOLUME_SHARE * (required_volume / 2);
    limits.min_by_demand = minimum_by_demand(required_volume);
    limits.recommended_min = limits.min_by_half_volume <= limits.min_by_demand
                                 ? limits.min_by_half_volume
                                 : limits.min_by_demand;
    return limits;
}

// Only a minimum, tested on every move whatever its direction.
StepOutcome HotelSizing::verdict_for_move(double /*from_litres*/, double to_litres) const {
    return to_litres >= MINIMUM_TOLERANCE * limits().recommended_min ? StepOutcome::accepted
                                                                     : StepOutcome::below_minimum;
}

// A refusal climbs one position, nested, so a drag far down warns once for
// each refused position; at the last position there is no place above: the
// bar stays and 15000 litres is taken.
std::optional<StepOutcome> HotelSizing::step_with_result(int new_position, PowerUnit shown,
                                                         SizingView& view) {
    const Limits limits = this->limits();
    min_by_half_volume = limits.min_by_half_volume;
    min_by_demand = limits.min_by_demand;
    recommended_min = limits.recommended_min;
    return step_by_verdict(new_position, shown, view);
}

void HotelSizing::describe(CalculationRecord& record) const {
    HotelRecord hotel;
    hotel.rooms = accepted_rooms_;
    hotel.stars = accepted_stars_;
    hotel.bath_litres = bath_litres;
    hotel.total_rooms = total_rooms;
    hotel.rooms_per_person = rooms_per_person;
    hotel.first_curve = first_curve_;
    hotel.second_curve = second_curve_;
    hotel.peak_coefficient = peak_coefficient;
    hotel.volume_coefficient = volume_coefficient;
    hotel.shower_litres = shower_litres;
    hotel.bath_uses = bath_uses;
    hotel.shower_uses = shower_uses;
    hotel.use_volume = use_volume;
    hotel.peak_flow = peak_flow;
    record.building = hotel;
    record.required_volume = required_volume;
    record.recommended_min = limits().recommended_min;
}

}  // namespace zoltera
