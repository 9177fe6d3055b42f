// Prints, for each case read from standard input, what the page would show
// after the case's user actions (the cases of a building following each
// other on one calculator, as on one loaded page), computed by the native core through the
// same page calculators as the browser: the browser tests compare the
// page's figures with these.
//
// A case is one line of tab-separated fields: the calculator's key, then
// the actions in order:
//   type:NAME=TEXT   the user puts TEXT in a count box
//   pick:NAME=N      the user chooses item N of a list (the unit list too)
//   focus:NAME       the user moves into an input
//   bar:N            the user moves the bar to N
//   calc             CALCULAR
//   reset            REINICIAR
// The answer is one line (see describe()).
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "page_calculator.h"

namespace zoltera::web {
namespace {

class MemoryControls : public PageControls {
public:
    explicit MemoryControls(const PageScreen& screen) {
        for (const PageInput& input : screen.inputs) {
            if (!input.is_list()) continue;
            const std::string& first = input.initial_text.empty() ? input.default_text : input.initial_text;
            for (std::size_t i = 0; i < input.items.size(); ++i) {
                if (input.items[i] == first) chosen[input.name] = static_cast<int>(i);
            }
        }
        chosen[UNIT_LIST] = 1;  // kW
    }
    void warn(const std::string& message) override { warnings.push_back(message); }
    std::string text(const std::string& name) override { return texts[name]; }
    void set_text(const std::string& name, const std::string& text) override { texts[name] = text; }
    int chosen_index(const std::string& name) override { return chosen[name]; }
    void choose_index(const std::string& name, int index) override { chosen[name] = index; }
    int bar() override { return position; }
    void set_bar(int p) override { position = p; }
    void enable_bar(bool enabled) override { bar_on = enabled; }
    bool bar_enabled() override { return bar_on; }
    void show_notice(const std::vector<std::string>& lines) override {
        notice_shown = true;
        notice = lines;
    }
    void hide_notice() override { notice_shown = false; }
    void focus(const std::string&) override {}

    std::vector<std::string> warnings;
    std::map<std::string, std::string> texts;
    std::map<std::string, int> chosen;
    int position = 0;
    bool bar_on = false;
    bool notice_shown = false;
    std::vector<std::string> notice;
};

std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = line.find(by, start);
        parts.push_back(line.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// warnings | txtva | txtp | bar | enabled | unit | notice | tank rows
std::string describe(MemoryControls& c, PageCalculator& calculator) {
    std::string out;
    for (std::size_t i = 0; i < c.warnings.size(); ++i) out += (i ? " / " : "") + c.warnings[i];
    out += "|" + c.texts["txtva"] + "|" + c.texts["txtp"] + "|" + std::to_string(c.position) + "|" +
           (c.bar_on ? "on" : "off") + "|" + unit_items()[static_cast<std::size_t>(c.chosen[UNIT_LIST])] + "|";
    if (c.notice_shown) {
        for (const std::string& line : c.notice) out += line + "~";
    }
    out += "|";
    for (const TankLine& row : calculator.tank_lines()) {
        out += std::to_string(row.position) + ":" + row.litres + ":" + row.power + ":" + row.verdict +
               (row.chosen ? ":*" : "") + ",";
    }
    return out;
}

// One calculator per building for the whole input, as one loaded page has:
// each case goes on from what the previous case of its building left.
struct Session {
    explicit Session(const PageScreen& screen) : controls(screen), calculator(screen.building, controls) {}
    MemoryControls controls;
    PageCalculator calculator;
};

int run() {
    std::map<std::string, std::unique_ptr<Session>> sessions;
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto fields = split(line, '\t');
        const PageScreen* screen = page_screen(fields[0]);
        if (screen == nullptr) {
            std::cerr << "page_figures: no calculator " << fields[0] << "\n";
            return 2;
        }
        auto& session = sessions[screen->key];
        if (!session) session = std::make_unique<Session>(*screen);
        MemoryControls& controls = session->controls;
        PageCalculator& calculator = session->calculator;
        controls.warnings.clear();
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const std::string& action = fields[i];
            const auto colon = action.find(':');
            const std::string verb = action.substr(0, colon);
            const std::string rest = colon == std::string::npos ? "" : action.substr(colon + 1);
            const auto eq = rest.find('=');
            const std::string name = rest.substr(0, eq);
            const std::string value = eq == std::string::npos ? "" : rest.substr(eq + 1);
            if (verb == "calc") {
                calculator.calculate();
            } else if (verb == "reset") {
                calculator.restart();
            } else if (verb == "focus") {
                calculator.input_focused(name);
            } else if (verb == "type") {
                const bool changed = controls.text(name) != value;
                controls.set_text(name, value);
                if (changed) calculator.count_changed(name, value);
            } else if (verb == "pick") {
                if (name == UNIT_LIST) {
                    calculator.unit_chosen(std::stoi(value));
                } else {
                    controls.choose_index(name, std::stoi(value));
                }
            } else if (verb == "bar") {
                const int to = std::stoi(rest);
                if (controls.bar_on && controls.bar() != to) {
                    controls.set_bar(to);
                    calculator.bar_changed(to);
                }
            } else {
                std::cerr << "page_figures: unknown action " << action << "\n";
                return 2;
            }
        }
        std::cout << describe(controls, calculator) << "\n";
    }
    return 0;
}

}  // namespace
}  // namespace zoltera::web

int main() { return zoltera::web::run(); }
