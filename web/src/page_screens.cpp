/*
 * Builds, once, the table of the three calculator screens: housing, then hotel, then sports
 * centre, each input with its control name, label, list items and defaults. The defaults come from
 * default-constructed core input structs and WaterTemperatures, formatted with general_format so
 * that they read like list items. The table lives in a function-local static, so references and
 * pointers from the lookups stay valid for the life of the program. The JSON writer walks the same
 * table, field by field, for the page's script.
 */
#include "page_screens.h"

#include <stdexcept>
#include <string_view>

#include "zoltera/sizing/hotel_sizing.h"
#include "zoltera/sizing/housing_sizing.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/sizing/sizing_view.h"
#include "zoltera/sizing/sports_centre_sizing.h"
#include "zoltera/sizing/water_temperatures.h"

namespace zoltera::web {

namespace {

std::string name_of(TextBox box) { return std::string(control_name(box)); }
std::string name_of(ComboBox combo) { return std::string(control_name(combo)); }

// Gives the inclusive range as text, so (5, 15) gives the 11 items "5" to "15"; it gives none when
// first exceeds last.
std::vector<std::string> whole_numbers(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

// The three temperatures, their defaults those a calculation takes when the
// user chooses none.
std::vector<PageInput> temperature_inputs() {
    // A default-constructed WaterTemperatures supplies the temperatures a calculation uses when
    // the user picks none.
    const WaterTemperatures defaults;
    const auto temperature = [](ComboBox id, const char* label, int first, int last, double at) {
        PageInput input{name_of(id), label, whole_numbers(first, last), general_format(at)};
        // Only these three inputs leave the default group "datos".
        input.group = "temperaturas";
        return input;
    };
    return {temperature(ComboBox::Combo1, "Tª red [ºC]", 5, 15, defaults.mains_temp),
            temperature(ComboBox::Combo2, "Tª utilización [ºC]", 42, 50, defaults.use_temp),
            temperature(ComboBox::Combo3, "Tª acumulación [ºC]", 57, 60, defaults.storage_temp)};
}

// A count box has no items, so is_list() is false for it.
PageInput count(TextBox box, const char* label) { return {name_of(box), label}; }

PageInput bath_litres(double at) {
    return {name_of(ComboBox::Combo4), "Litros por bañera", {"120", "150", "180"}, general_format(at)};
}

// Appends the temperatures after a screen's own inputs, so they always come last in that screen's
// order.
std::vector<PageInput> with_temperatures(std::vector<PageInput> inputs) {
    for (PageInput& t : temperature_inputs()) inputs.push_back(std::move(t));
    return inputs;
}

std::vector<PageScreen> build_screens() {
    const HousingInputs housing;
    const HotelInputs hotel;
    const SportsCentreInputs sports;
    const std::vector<std::string> appliances = {"0", "1", "2", "3"};
    PageInput dwellings = count(TextBox::txtnv, "Número de viviendas");
    // The dwellings box is the only input in the table that keeps the bar.
    dwellings.keeps_bar = true;
    std::vector<PageScreen> screens;
    screens.push_back(
        {Building::housing,
         "viviendas",
         "VIVIENDAS",
         "photo_housing",
         {},
         with_temperatures(
             {dwellings,
              {name_of(ComboBox::Combo5), "Nº de bañeras por vivienda", appliances,
               general_format(housing.baths_per_dwelling)},
              bath_litres(housing.bath_litres),
              {name_of(ComboBox::Combo6), "Nº de duchas por vivienda", appliances,
               general_format(housing.showers_per_dwelling)},
              {name_of(ComboBox::cbohab),
               "Nº de habitaciones por vivienda",
               {"Por defecto", "3 ó menos", "4", "5", "6", "Más de 6"},
               "Por defecto"}})});
    screens.push_back({Building::hotel,
                       "hoteles",
                       "HOTELES",
                       "photo_hotel",
                       {"(Se supone hotel de ciudad)."},
                       with_temperatures({count(TextBox::txtnhd, "Hab. dobles con bañera"),
                                          count(TextBox::txtnhi, "Hab. individuales con bañera"),
                                          count(TextBox::txtnhcdd, "Hab. dobles con ducha"),
                                          count(TextBox::txtnhcdi, "Hab. individuales con ducha"),
                                          bath_litres(hotel.bath_litres),
                                          {name_of(ComboBox::cboes),
                                           "Nº de estrellas",
                                           {"5", "4", "3", "2-1"},
                                           "5"}})});
    // The hotel's ring follows ROOM_TYPES order through room_box, so Enter and the arrows move
    // only between room count boxes.
    for (const RoomType room : ROOM_TYPES) screens.back().ring.push_back(name_of(room_box(room)));
    PageInput flows{name_of(ComboBox::Combo4), "Consumo por ducha [l/min]",
                    {"10 ", "12 ", "15 "}, general_format(sports.shower_flow)};
    // These items end in a space, so the first choice gets one too; a flow formatted as "12"
    // starts as "12 " and matches its item, while default_text stays without the space.
    flows.initial_text = general_format(sports.shower_flow) + " ";
    PageInput way{name_of(ComboBox::Combo6), "Forma de uso", {"Distribuida en 1 hora"},
                  "Distribuida en 1 hora"};
    // Its single item gives the user nothing to choose.
    way.locked = true;
    screens.push_back({Building::sports_centre,
                       "polideportivos",
                       "POLIDEPORTIVOS (uso general)",
                       "photo_sports",
                       {"(Duchas con pulsador temporizado y sin cabina)."},
                       with_temperatures({count(TextBox::txtnd, "Número de duchas"),
                                          flows,
                                          {name_of(ComboBox::Combo5),
                                           "Duración período punta (h)",
                                           {"2", "3", "4", "5"},
                                           general_format(sports.peak_hours)},
                                          count(TextBox::txtmdh, "Afluencia máxima personas/hora"),
                                          way})});
    // The sports centre's ring holds only its two count boxes and skips the lists between them.
    screens.back().ring = {name_of(TextBox::txtnd), name_of(TextBox::txtmdh)};
    return screens;
}

// Escapes only the quote and the backslash; every other byte, including the UTF-8 in labels such
// as "ºC", is copied as it is.
void write_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace

const std::vector<PageScreen>& page_screens() {
    // Built on the first call; C++ runs the initialisation once, even if calls come from several
    // threads.
    static const std::vector<PageScreen> screens = build_screens();
    return screens;
}

const PageScreen& page_screen(Building building) {
    for (const PageScreen& s : page_screens()) {
        if (s.building == building) return s;
    }
    // Each of the three Building values has a screen, so this throw needs a Building value that
    // has no entry in the table.
    throw std::logic_error("no page screen for a building");
}

// Looks a screen up by its key, such as "hoteles"; an unknown key gives null.
const PageScreen* page_screen(const std::string& key) {
    for (const PageScreen& s : page_screens()) {
        if (s.key == key) return &s;
    }
    return nullptr;
}

// Searches only this screen, because the same name, such as "Combo4", stands for different inputs
// on different screens; gives null when no input matches.
const PageInput* find_input(const PageScreen& screen, const std::string& name) {
    for (const PageInput& input : screen.inputs) {
        if (input.name == name) return &input;
    }
    return nullptr;
}

std::string page_screens_json() {
    std::string out = "[";
    for (const PageScreen& s : page_screens()) {
        // Anything past the opening "[" means a screen was already written, so every screen but
        // the first is preceded by a comma.
        if (out.size() > 1) out += ',';
        out += "{\"key\":";
        write_json_string(out, s.key);
        out += ",\"heading\":";
        write_json_string(out, s.heading);
        out += ",\"picture\":";
        write_json_string(out, s.picture);
        out += ",\"notes\":[";
        for (std::size_t i = 0; i < s.notes.size(); ++i) {
            if (i) out += ',';
            write_json_string(out, s.notes[i]);
        }
        out += "],\"ring\":[";
        for (std::size_t i = 0; i < s.ring.size(); ++i) {
            if (i) out += ',';
            write_json_string(out, s.ring[i]);
        }
        out += "],\"inputs\":[";
        for (std::size_t i = 0; i < s.inputs.size(); ++i) {
            const PageInput& in = s.inputs[i];
            if (i) out += ',';
            out += "{\"name\":";
            write_json_string(out, in.name);
            out += ",\"label\":";
            write_json_string(out, in.label);
            out += ",\"group\":";
            write_json_string(out, in.group);
            out += ",\"items\":[";
            for (std::size_t k = 0; k < in.items.size(); ++k) {
                if (k) out += ',';
                write_json_string(out, in.items[k]);
            }
            out += "],\"defaultText\":";
            write_json_string(out, in.default_text);
            out += ",\"initialText\":";
            // An empty initial_text means the list starts on its default, so the script always
            // gets a concrete first choice.
            write_json_string(out, in.initial_text.empty() ? in.default_text : in.initial_text);
            out += in.locked ? ",\"locked\":true" : ",\"locked\":false";
            out += in.keeps_bar ? ",\"keepsBar\":true}" : ",\"keepsBar\":false}";
        }
        out += "]}";
    }
    return out + "]";
}

}  // namespace zoltera::web
