// The three calculator screens as the fuzz sessions play them: each adapts
// its model's test harness with the count boxes, the input combos, the
// focus that clears the results and the REINICIAR of its screen.
#pragma once

#include <array>
#include <string>

#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"

namespace zoltera::fuzz {

using namespace test_support;

// The items of the temperature combos, the same on every screen.
inline constexpr std::array<double, 11> MAINS_ITEMS = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
inline constexpr std::array<double, 9> USE_ITEMS = {42, 43, 44, 45, 46, 47, 48, 49, 50};
inline constexpr std::array<double, 4> STORAGE_ITEMS = {57, 58, 59, 60};

template <std::size_t N>
double item(const std::array<double, N>& items, int index) {
    return items[static_cast<std::size_t>(index) % N];
}

// Chooses a temperature combo's item for combos 0..2; false for another combo.
inline bool choose_temperature(WaterTemperatures& temperatures, int combo, int index) {
    switch (combo) {
        case 0: temperatures.mains_temp = item(MAINS_ITEMS, index); return true;
        case 1: temperatures.use_temp = item(USE_ITEMS, index); return true;
        case 2: temperatures.storage_temp = item(STORAGE_ITEMS, index); return true;
        default: return false;
    }
}

// What the screen's frame does when the user moves into an input.
template <class Harness>
void clear_results(Harness& harness, bool bar_too) {
    auto& view = harness.view;
    view.texts[TextBox::txtva].clear();
    view.texts[TextBox::txtp].clear();
    harness.model.results_cleared();
    if (bar_too) view.bar_enabled = false;
}

// Typing: each keystroke changes the box's text once, so its validator runs
// once per key, on the text as the box then holds it.
template <class View>
void type_into(View& view, TextBox box, const std::string& text) {
    for (const char key : text) view.set_text(box, view.text(box) + key);
}

// REINICIAR: the model's own view calls, then what the screen's frame does
// besides them (the unit back to kW by a code write, which the model does
// not convert; the inputs back to the screen's first ones; the results
// cleared, the bar too where the screen disables it).
template <class Harness, class Inputs>
void restart_screen(Harness& harness, bool bar_too) {
    auto& view = harness.view;
    harness.model.restart(view);
    view.choices[ComboBox::cboun] = "kW";
    harness.inputs = Inputs{};
    clear_results(harness, bar_too);
}

struct HousingScreen {
    static constexpr int COUNT_BOXES = 1;
    HousingHarness harness;

    void type(int, const std::string& text) { type_into(harness.view, TextBox::txtnv, text); }
    void paste(int, const std::string& text) {
        harness.view.set_text(TextBox::txtnv, harness.view.text(TextBox::txtnv) + text);
    }
    void erase(int) { harness.view.set_text(TextBox::txtnv, ""); }
    void choose(int combo, int index) {
        clear_results(harness, true);
        HousingInputs& in = harness.inputs;
        if (choose_temperature(in.temperatures, combo % 7, index)) return;
        constexpr std::array<double, 4> APPLIANCES = {0, 1, 2, 3};
        constexpr std::array<double, 3> BATH_LITRES = {120, 150, 180};
        switch (combo % 7) {
            case 3: in.baths_per_dwelling = item(APPLIANCES, index); break;
            case 4: in.showers_per_dwelling = item(APPLIANCES, index); break;
            case 5: in.bath_litres = item(BATH_LITRES, index); break;
            default: in.rooms = static_cast<RoomsPerDwelling>(index % 6); break;
        }
    }
    void focus(int input) { clear_results(harness, input % 2 != 0); }  // txtnv keeps the bar
    void calculate() { harness.press_calculate(); }
    void restart() { restart_screen<HousingHarness, HousingInputs>(harness, false); }
};

struct HotelScreen {
    static constexpr int COUNT_BOXES = 4;
    HotelHarness harness;

    static TextBox box_of(int box) {
        return room_box(ROOM_TYPES[static_cast<std::size_t>(box) % 4]);
    }
    void type(int box, const std::string& text) { type_into(harness.view, box_of(box), text); }
    void paste(int box, const std::string& text) {
        harness.view.set_text(box_of(box), harness.view.text(box_of(box)) + text);
    }
    void erase(int box) { harness.view.set_text(box_of(box), ""); }
    void choose(int combo, int index) {
        clear_results(harness, true);
        HotelInputs& in = harness.inputs;
        if (choose_temperature(in.temperatures, combo % 5, index)) return;
        constexpr std::array<double, 3> BATH_LITRES = {120, 150, 180};
        if (combo % 5 == 3)
            in.bath_litres = item(BATH_LITRES, index);
        else
            in.stars = static_cast<StarRating>(index % 4);
    }
    void focus(int) { clear_results(harness, true); }
    void calculate() { harness.press_calculate(); }
    void restart() { restart_screen<HotelHarness, HotelInputs>(harness, true); }
};

struct SportsCentreScreen {
    static constexpr int COUNT_BOXES = 2;
    SportsCentreHarness harness;

    static TextBox box_of(int box) { return box % 2 == 0 ? TextBox::txtnd : TextBox::txtmdh; }
    void type(int box, const std::string& text) { type_into(harness.view, box_of(box), text); }
    void paste(int box, const std::string& text) {
        harness.view.set_text(box_of(box), harness.view.text(box_of(box)) + text);
    }
    void erase(int box) { harness.view.set_text(box_of(box), ""); }
    void choose(int combo, int index) {
        clear_results(harness, true);
        SportsCentreInputs& in = harness.inputs;
        if (choose_temperature(in.temperatures, combo % 5, index)) return;
        constexpr std::array<const char*, 3> FLOWS = {"10 ", "12 ", "15 "};
        constexpr std::array<double, 4> PEAK_HOURS = {2, 3, 4, 5};
        if (combo % 5 == 3)
            harness.flow_entry = FLOWS[static_cast<std::size_t>(index) % 3];
        else
            in.peak_hours = item(PEAK_HOURS, index);
    }
    void focus(int) { clear_results(harness, true); }
    void calculate() { harness.press_calculate(); }
    void restart() {
        restart_screen<SportsCentreHarness, SportsCentreInputs>(harness, true);
        harness.flow_entry = "12";
    }
};

}  // namespace zoltera::fuzz
