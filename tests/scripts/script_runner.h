// Scripts of a user's actions on the calculator screens, and what the screen
// shows after each, computed on the core's calculators. The same scripts run
// through the desktop's screens (tests/ui), the page in a browser
// (tests/web) and `zoltera calcular` (tests/app), and each front end must
// show what the core shows.
//
// A script is one line of tab-separated fields: the calculator's key
// ("viviendas", "hoteles", "polideportivos"), then its actions in order:
//   type:NAME=TEXT   the count box's text becomes TEXT (a paste over it: one
//                    change)
//   keys:NAME=TEXT   TEXT typed into the count box, a key at a time
//   focus:NAME       the user moves into an input
//   pick:NAME=N      the user chooses entry N of a list (the unit list too)
//   bar:N            the user moves the bar to N (when it is enabled)
//   calc             CALCULAR
//   reset            REINICIAR
//   reopen           the calculation shown saved, then opened again
// The keyboard goes where the user acts, as it does on a screen: typing into
// a box or choosing from a list moves into it first unless the keyboard is
// there already (moving into an input empties the results), CALCULAR and the
// bar take it from the inputs, REINICIAR puts it into the first count box.
// What the screen shows is one line (outcome): the warnings given during
// the script, joined by " / ", then txtva, txtp, the bar's position, "on" or
// "off", the unit, the notice's lines (each ending in "~") and the tank
// table's rows ("position:litres:power:verdict", ":*" for the one chosen,
// each ending in ","), separated by "|".
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zoltera/calculator/calculator.h"

namespace zoltera::scripts {

struct Action {
    std::string verb;
    std::string name;
    std::string value;
};

struct Script {
    std::string key;  // as the page names the calculator
    BuildingKind kind = BuildingKind::housing;
    std::vector<Action> actions;
};

// The script on a line, or a Spanish problem.
std::optional<Script> read_script(std::string_view line, std::string& problem);

// The calculator's key as the page names it.
std::string_view script_key(BuildingKind kind);

// What a screen shows, as a front end reads it off its controls.
struct Shown {
    std::vector<std::string> warnings;  // given during the script
    std::string volume, power;          // txtva, txtp
    int bar = 0;
    bool bar_enabled = false;
    std::string unit;                   // cboun
    std::vector<std::string> notice;    // empty while hidden
    // The calculation whose figures the result boxes show, and its unit.
    std::optional<CalculationRecord> record;
};

// The outcome line of what a screen shows.
std::string outcome(const Shown& shown);
// What `calculator` shows, with the warnings given.
Shown shown_by(const Calculator& calculator, std::vector<std::string> warnings);

// One calculator per building for all the scripts run on it, as one loaded
// page or one run of the program has: each script goes on from what the
// last one of its building left.
class Sessions {
public:
    // Runs the script and returns what the screen then shows.
    std::string run(const Script& script);

private:
    struct Screen {
        std::unique_ptr<Calculator> calculator;
        // Where the keyboard is: a count box or a list, or elsewhere.
        std::optional<InputControl> keyboard;
    };
    NoDisplay display_;
    std::map<BuildingKind, Screen> screens_;
};

// A script of the table of scripts (user_scripts.txt) with what the screen
// must show after it: all of it (`exact`) or as far as `start` goes.
struct ScriptCase {
    std::string line;
    std::string exact;
    std::string start;
};
// The table's scripts, in order; empty when the file cannot be read.
std::vector<ScriptCase> read_script_table(const std::string& path);

// Random scripts from a seed: counts typed or pasted (sound, fractional,
// empty, letters, negative, huge), entries chosen, CALCULAR, moves of the
// bar, the unit, REINICIAR, moving into inputs. The same seed gives the
// same scripts everywhere.
std::vector<std::string> random_scripts(unsigned seed, int count);

}  // namespace zoltera::scripts
