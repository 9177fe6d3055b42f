#include "script_runner.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>

#include "zoltera/files/calculation_file.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/report/report_data.h"

namespace zoltera::scripts {

namespace {

std::vector<std::string_view> split(std::string_view line, char by) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = line.find(by);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

std::optional<int> whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Control, std::size_t N>
std::optional<Control> control_of(std::string_view name, const std::array<Control, N>& all) {
    for (const Control c : all) {
        if (control_name(c) == name) return c;
    }
    return std::nullopt;
}

constexpr std::array<TextBox, 7> COUNT_BOXES = {TextBox::txtnv,    TextBox::txtnhd, TextBox::txtnhi,
                                                TextBox::txtnhcdd, TextBox::txtnhcdi, TextBox::txtnd,
                                                TextBox::txtmdh};
constexpr std::array<ComboBox, 9> LISTS = {ComboBox::cboun,  ComboBox::Combo1, ComboBox::Combo2,
                                           ComboBox::Combo3, ComboBox::Combo4, ComboBox::Combo5,
                                           ComboBox::Combo6, ComboBox::cbohab, ComboBox::cboes};

}  // namespace

std::string_view script_key(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return "viviendas";
        case BuildingKind::hotel: return "hoteles";
        case BuildingKind::sports_centre: return "polideportivos";
    }
    return {};
}

std::optional<Script> read_script(std::string_view line, std::string& problem) {
    const auto fields = split(line, '\t');
    Script script;
    script.key = std::string(fields[0]);
    const std::optional<BuildingKind> kind =
        fields[0] == "polideportivos" ? BuildingKind::sports_centre : building_of_key(fields[0]);
    if (!kind) {
        problem = "no hay calculadora «" + script.key + "»";
        return std::nullopt;
    }
    script.kind = *kind;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string_view field = fields[i];
        const auto colon = field.find(':');
        Action action{std::string(field.substr(0, colon)), {}, {}};
        if (colon != std::string_view::npos) {
            const std::string_view rest = field.substr(colon + 1);
            const auto eq = rest.find('=');
            action.name = std::string(rest.substr(0, eq));
            if (eq != std::string_view::npos) action.value = std::string(rest.substr(eq + 1));
        }
        static constexpr std::string_view VERBS[] = {"type", "keys", "focus", "pick",
                                                     "bar",  "calc", "reset", "reopen"};
        if (std::find(std::begin(VERBS), std::end(VERBS), action.verb) == std::end(VERBS)) {
            problem = "acción desconocida «" + std::string(field) + "»";
            return std::nullopt;
        }
        script.actions.push_back(std::move(action));
    }
    return script;
}

std::string outcome(const Shown& shown) {
    std::string out;
    for (std::size_t i = 0; i < shown.warnings.size(); ++i) out += (i ? " / " : "") + shown.warnings[i];
    out += "|" + shown.volume + "|" + shown.power + "|" + std::to_string(shown.bar) + "|" +
           (shown.bar_enabled ? "on" : "off") + "|" + shown.unit + "|";
    for (const std::string& line : shown.notice) out += line + "~";
    out += "|";
    if (shown.record) {
        const bool in_kw = shown.record->unit == PowerUnit::kW;
        for (const TankRow& row : shown.record->tanks) {
            const double power = in_kw ? row.power_kcal_per_h / KCALH_PER_KW : row.power_kcal_per_h;
            out += std::to_string(row.position) + ":" + round_for_display(row.litres) + ":" +
                   round_for_display(power) + ":" + report::verdict_text(row) +
                   (row.chosen ? ":*" : "") + ",";
        }
    }
    return out;
}

Shown shown_by(const Calculator& c, std::vector<std::string> warnings) {
    Shown shown;
    shown.warnings = std::move(warnings);
    shown.volume = c.text(TextBox::txtva);
    shown.power = c.text(TextBox::txtp);
    shown.bar = c.bar();
    shown.bar_enabled = c.bar_enabled();
    shown.unit = c.choice(ComboBox::cboun);
    if (c.notice_shown()) shown.notice = c.notice();
    shown.record = c.shown_record();
    return shown;
}

std::string Sessions::run(const Script& script) {
    Screen& screen = screens_[script.kind];
    if (!screen.calculator) screen.calculator = Calculator::make(script.kind, display_);
    Calculator& c = *screen.calculator;
    const auto move_into = [&screen, &c](InputControl input) {
        if (screen.keyboard == input) return;
        screen.keyboard = input;
        c.enter_input(input);
    };
    const std::size_t warned_before = c.warnings().size();
    for (const Action& a : script.actions) {
        const auto box = control_of(a.name, COUNT_BOXES);
        const auto list = control_of(a.name, LISTS);
        if (a.verb == "type" && box) {
            move_into(*box);
            c.type(*box, a.value);
        } else if (a.verb == "keys" && box) {
            move_into(*box);
            for (const char key : a.value) c.type(*box, c.text(*box) + key);
        } else if (a.verb == "focus") {
            if (box) move_into(*box);
            if (list) move_into(*list);
        } else if (a.verb == "pick" && list) {
            const auto& items = c.list(*list).items;
            const auto at = whole(a.value);
            move_into(*list);
            if (at && *at >= 0 && *at < static_cast<int>(items.size())) {
                c.choose(*list, items[static_cast<std::size_t>(*at)]);
            }
        } else if (a.verb == "bar") {
            if (const auto to = whole(a.name); to && c.bar_enabled()) {
                screen.keyboard.reset();
                c.move_bar(*to);
            }
        } else if (a.verb == "calc") {
            screen.keyboard.reset();
            c.calculate();
        } else if (a.verb == "reset") {
            c.restart();
            screen.keyboard = c.count_boxes().front();
        } else if (a.verb == "reopen") {
            if (const auto saved = c.saved_calculation({}, "1.0", "2026-12-14")) {
                const auto read = read_calculation_file(calculation_file_text(*saved));
                if (read.calculation) c.open(*read.calculation, "guardado.zoltera");
            }
        }
    }
    return outcome(shown_by(c, {c.warnings().begin() + static_cast<std::ptrdiff_t>(warned_before),
                                c.warnings().end()}));
}

std::vector<ScriptCase> read_script_table(const std::string& path) {
    std::vector<ScriptCase> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        if (line.rfind("= ", 0) == 0 && !cases.empty()) {
            cases.back().exact = line.substr(2);
        } else if (line.rfind("=> ", 0) == 0 && !cases.empty()) {
            cases.back().start = line.substr(3);
        } else {
            cases.push_back({line, {}, {}});
        }
    }
    return cases;
}

std::vector<std::string> random_scripts(unsigned seed, int count) {
    std::mt19937 engine(seed);
    const auto next = [&engine](int n) {
        return static_cast<int>(engine() % static_cast<unsigned>(n));
    };
    const auto count_text = [&next]() -> std::string {
        const int r = next(20);
        if (r == 0) return "";
        if (r == 1) return "abc";
        if (r == 2) return std::to_string(next(50)) + "," + std::to_string(next(10));
        if (r == 3) return std::to_string(next(100000));
        if (r == 4) return "-3";
        return std::to_string(next(r < 12 ? 60 : 400));
    };
    NoDisplay none;
    std::vector<std::string> scripts;
    for (int i = 0; i < count; ++i) {
        const auto kind = static_cast<BuildingKind>(next(3));
        const auto calculator = Calculator::make(kind, none);
        std::string line(script_key(kind));
        const auto add = [&line](const std::string& action) { line += "\t" + action; };
        for (const TextBox box : calculator->count_boxes()) {
            const std::string name(control_name(box));
            add(std::string(next(4) == 0 ? "keys:" : "type:") + name + "=" + count_text());
        }
        for (const ScreenList& l : calculator->lists()) {
            if (l.id == ComboBox::cboun || l.locked || next(3) != 0) continue;
            const std::string name(control_name(l.id));
            add("pick:" + name + "=" + std::to_string(next(static_cast<int>(l.items.size()))));
        }
        add("calc");
        for (int k = next(4); k > 0; --k) add("bar:" + std::to_string(next(21)));
        if (next(3) == 0) add("pick:cboun=" + std::to_string(next(2)));
        if (next(6) == 0) add("focus:" + std::string(control_name(calculator->count_boxes()[0])));
        if (next(4) == 0) add("bar:" + std::to_string(next(21)));
        if (next(8) == 0) add("reopen");
        if (next(10) == 0) {
            add("reset");
            add("type:" + std::string(control_name(calculator->count_boxes()[0])) + "=" + count_text());
            add("calc");
        }
        scripts.push_back(line);
    }
    return scripts;
}

}  // namespace zoltera::scripts
