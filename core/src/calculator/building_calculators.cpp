#include "zoltera/calculator/building_calculators.h"

#include <algorithm>
#include <array>

namespace zoltera {

using enum ComboBox;

// Housing.

std::unique_ptr<Calculator> HousingCalculator::clone(CalculatorDisplay& display) const {
    return std::make_unique<HousingCalculator>(*this, display);
}

HousingInputs HousingCalculator::inputs() const {
    HousingInputs in;
    in.count_text = text(TextBox::txtnv);
    in.baths_per_dwelling = list_number(Combo5);
    in.showers_per_dwelling = list_number(Combo6);
    in.bath_litres = list_number(Combo4);
    in.rooms = static_cast<RoomsPerDwelling>(list_index(cbohab));
    in.temperatures = temperatures();
    return in;
}

void HousingCalculator::run_calculation() { model_.calculate(inputs(), view()); }

void HousingCalculator::run_check(TextBox, std::string_view text) {
    model_.validate_count_text(text, view());
}

// The count box's check runs on its emptying, before the model is reset.
void HousingCalculator::run_restart() { model_.restart(view()); }

std::span<const ComboBox> HousingCalculator::restart_defaults() const {
    static constexpr std::array order{cboun, cbohab, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6};
    return order;
}

// Hotel.

std::unique_ptr<Calculator> HotelCalculator::clone(CalculatorDisplay& display) const {
    return std::make_unique<HotelCalculator>(*this, display);
}

HotelInputs HotelCalculator::inputs() const {
    HotelInputs in;
    for (const RoomType room : ROOM_TYPES) {
        in.room_texts[static_cast<std::size_t>(room)] = text(room_box(room));
    }
    in.stars = static_cast<StarRating>(list_index(cboes));
    in.bath_litres = list_number(Combo4);
    in.temperatures = temperatures();
    return in;
}

void HotelCalculator::run_calculation() { model_.calculate(inputs(), view()); }

// Each box checks the count of its own kind of room.
void HotelCalculator::run_check(TextBox box, std::string_view text) {
    const auto room = std::find_if(ROOM_TYPES.begin(), ROOM_TYPES.end(),
                                   [box](RoomType r) { return room_box(r) == box; });
    if (room != ROOM_TYPES.end()) model_.validate_room_text(*room, text, view());
}

// The room boxes' checks run on their emptying, before txtva is emptied and
// the model reset.
void HotelCalculator::run_restart() { model_.restart(view()); }

std::span<const ComboBox> HotelCalculator::restart_defaults() const {
    static constexpr std::array order{cboun, cboes, Combo1, Combo2, Combo3, Combo4};
    return order;
}

// Sports centre.

std::unique_ptr<Calculator> SportsCentreCalculator::clone(CalculatorDisplay& display) const {
    return std::make_unique<SportsCentreCalculator>(*this, display);
}

SportsCentreInputs SportsCentreCalculator::inputs() const {
    SportsCentreInputs in;
    in.showers_text = text(TextBox::txtnd);
    in.persons_text = text(TextBox::txtmdh);
    in.peak_hours = list_number(Combo5);
    in.shower_flow = list_number(Combo4);
    in.temperatures = temperatures();
    return in;
}

void SportsCentreCalculator::run_calculation() { model_.calculate(inputs(), view()); }

void SportsCentreCalculator::run_check(TextBox box, std::string_view text) {
    model_.validate_count_text(box, text, view());
}

// The notice goes first, and the count boxes' checks run on their emptying
// after the model is reset.
void SportsCentreCalculator::run_restart() { model_.restart(view()); }

std::span<const ComboBox> SportsCentreCalculator::restart_defaults() const {
    static constexpr std::array order{Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, cboun};
    return order;
}

}  // namespace zoltera
