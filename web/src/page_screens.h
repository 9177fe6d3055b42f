// The three calculators as the page lays them out: each input's control
// name, label, items and default, in the screens' order. The page builds its
// form from this table, and the native check tool emulates the same
// controls from it.
#pragma once

#include <string>
#include <vector>

namespace zoltera::web {

enum class Building { housing, hotel, sports_centre };

// A count box, or a list of choices when `items` is not empty.
struct PageInput {
    std::string name;   // the control's name, as the core calls it ("txtnv", "Combo1")
    std::string label;  // what the page says beside it
    std::vector<std::string> items = {};
    std::string default_text = {};  // a list's choice after REINICIAR
    std::string initial_text = {};  // a list's choice at first, when not the default
    bool locked = false;            // a list with nothing to choose
    // A count box whose focus empties the results but leaves the bar.
    bool keeps_bar = false;
    std::string group = "datos";  // "datos" or "temperaturas"

    bool is_list() const { return !items.empty(); }
};

struct PageScreen {
    Building building;
    std::string key;      // "viviendas", "hoteles", "polideportivos"
    std::string heading;  // the building's name under its picture
    std::string picture;  // a picture of assets/, without ".svg"
    std::vector<std::string> notes;  // lines under the heading
    std::vector<PageInput> inputs;
    // The count boxes that Enter and the arrow keys move between, in the
    // order Enter, Right and Down go (Left and Up go back), the last and the
    // first being neighbours; empty where those keys move nothing.
    std::vector<std::string> ring = {};
};

const std::vector<PageScreen>& page_screens();
const PageScreen& page_screen(Building building);
const PageScreen* page_screen(const std::string& key);
const PageInput* find_input(const PageScreen& screen, const std::string& name);

// The table as JSON, for the page's script.
std::string page_screens_json();

}  // namespace zoltera::web
