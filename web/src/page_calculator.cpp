/*
 * Connects one core Calculator to the page's controls and to the calls the script makes. State
 * owns a View, which turns each display call of the calculator into a PageControls call by control
 * name, and it owns the calculator, which is made over that View. PageCalculator's methods pass
 * the user's actions on to the calculator. The page's lists are read back only when calculate()
 * runs take_choices(). The shown record is turned into display strings for the tank table.
 */
#include "page_calculator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "page_files.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/numbers/plain_text.h"
#include "zoltera/sizing/power.h"
#include "zoltera/numbers/result_display.h"

namespace zoltera::web {

namespace {

using plain_text::trim_blanks;

// The place among `items` of the item that `text` names: the item itself,
// or the one that reads the same with blanks around it ignored; -1 for none.
int item_for(const std::vector<std::string>& items, const std::string& text) {
    // The exact match is tried over all items first, so an item written with blanks wins over a
    // trimmed match: with items {" 12", "12 "}, the text "12 " gives 1 by the first loop, while
    // "12" gives 0 by the second.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (trim_blanks(items[i]) == trim_blanks(text)) return static_cast<int>(i);
    }
    return -1;
}

// A value outside the three outcomes falls through the switch and gives an empty text.
std::string verdict_text(StepOutcome outcome) {
    switch (outcome) {
        case StepOutcome::accepted: return "aceptable";
        case StepOutcome::below_minimum: return "bajo el mínimo";
        case StepOutcome::above_maximum: return "sobre el máximo";
    }
    return {};
}

}  // namespace

// Index 0 is kcal/h and index 1 is kW; unit_chosen() maps the page's index onto this same order.
std::vector<std::string> unit_items() {
    return {std::string(unit_text(PowerUnit::kcal_per_h)), std::string(unit_text(PowerUnit::kW))};
}

std::string default_unit() { return std::string(unit_text(PowerUnit::kW)); }

// The calculator's display over the page's controls. A list of the page
// shows one of its entries: a text that is none ("12", the flow's default)
// shows the entry that reads the same, blanks around it ignored.
class PageCalculator::View final : public CalculatorDisplay {
public:
    View(PageControls& controls, const PageScreen& screen) : controls_(controls), screen_(screen) {}

    void warn(std::string_view message) override { controls_.warn(std::string(message)); }
    void show_text(TextBox box, std::string_view text) override {
        controls_.set_text(std::string(control_name(box)), std::string(text));
    }
    void show_choice(ComboBox list, std::string_view text) override {
        const std::string name(control_name(list));
        const auto& items = items_of(name);
        // A text that matches no item gives -1, which std::max turns into the first entry.
        controls_.choose_index(name, std::max(0, item_for(items, std::string(text))));
    }
    void show_position(int position) override { controls_.set_bar(position); }
    void enable_bar(bool enabled) override { controls_.enable_bar(enabled); }
    void show_notice(std::span<const std::string_view> lines) override {
        controls_.show_notice(std::vector<std::string>(lines.begin(), lines.end()));
    }
    void hide_notice() override { controls_.hide_notice(); }
    void move_focus(TextBox box) override { controls_.focus(std::string(control_name(box))); }

    // The unit list is the same on every screen, so it is built once in a static. Any other name
    // must be a list input of this screen; a missing name or a non-list input throws
    // std::logic_error. Both show_choice() and take_choices() go through this lookup.
    const std::vector<std::string>& items_of(const std::string& name) const {
        static const std::vector<std::string> units = unit_items();
        if (name == UNIT_LIST) return units;
        const PageInput* input = find_input(screen_, name);
        if (input == nullptr || !input->is_list()) throw std::logic_error("no list " + name);
        return input->items;
    }

private:
    // Both are references: the controls and the screen must outlive the View.
    PageControls& controls_;
    const PageScreen& screen_;
};

// Fields are initialised in declaration order, and that order is needed: screen comes before view,
// which is given it, and view comes before calculator, which Calculator::make builds over it.
// Reordering the fields would hand out references to objects not yet made.
struct PageCalculator::State {
    State(Building b, PageControls& c)
        : building(b),
          controls(c),
          screen(page_screen(b)),
          view(c, screen),
          calculator(Calculator::make(kind_of(b), view)) {}

    Building building;
    PageControls& controls;
    const PageScreen& screen;
    View view;
    std::unique_ptr<Calculator> calculator;
    // The project of the calculation last opened, saved with it again.
    ProjectInfo project;

    // The entry each list of the page shows, as the user chose it: the
    // page's lists report their choices when a calculation needs them.
    void take_choices() {
        // Locked inputs, non-list inputs, indexes outside the items (such as -1 for none chosen)
        // and names with no ComboBox are all skipped. choose() runs only when the entry differs
        // from the calculator's, so a repeated calculate() leaves unchanged lists alone.
        for (const PageInput& input : screen.inputs) {
            if (!input.is_list() || input.locked) continue;
            const auto& items = view.items_of(input.name);
            const int at = controls.chosen_index(input.name);
            if (at < 0 || at >= static_cast<int>(items.size())) continue;
            const auto id = combo_of(input.name);
            const std::string& item = items[static_cast<std::size_t>(at)];
            if (id && calculator->choice(*id) != item) calculator->choose(*id, item);
        }
    }
    // A linear search over a fixed set; names outside it give nullopt, and callers then do
    // nothing.
    static std::optional<ComboBox> combo_of(const std::string& name) {
        for (const ComboBox id : {ComboBox::Combo1, ComboBox::Combo2, ComboBox::Combo3,
                                  ComboBox::Combo4, ComboBox::Combo5, ComboBox::Combo6,
                                  ComboBox::cbohab, ComboBox::cboes, ComboBox::cboun}) {
            if (control_name(id) == name) return id;
        }
        return std::nullopt;
    }
    static std::optional<TextBox> box_of(const std::string& name) {
        for (const TextBox box : {TextBox::txtnv, TextBox::txtnhd, TextBox::txtnhi,
                                  TextBox::txtnhcdd, TextBox::txtnhcdi, TextBox::txtnd,
                                  TextBox::txtmdh}) {
            if (control_name(box) == name) return box;
        }
        return std::nullopt;
    }
};

PageCalculator::PageCalculator(Building building, PageControls& controls)
    : state_(std::make_unique<State>(building, controls)) {}

PageCalculator::~PageCalculator() = default;

const PageScreen& PageCalculator::screen() const { return state_->screen; }

void PageCalculator::calculate() {
    // The lists are read before calculating, so the calculation uses what the page shows now and
    // not the calculator's earlier choices.
    state_->take_choices();
    state_->calculator->calculate();
}

void PageCalculator::restart() { state_->calculator->restart(); }

void PageCalculator::count_changed(const std::string& name, const std::string& text) {
    if (const auto box = State::box_of(name)) state_->calculator->type(*box, text);
}

void PageCalculator::bar_changed(int position) { state_->calculator->move_bar(position); }

// An index outside the items is ignored. Otherwise the page's list is set first and the calculator
// is then told the item: index 1 chooses kW.
void PageCalculator::unit_chosen(int index) {
    const auto items = unit_items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    state_->controls.choose_index(UNIT_LIST, index);
    state_->calculator->choose(ComboBox::cboun, items[static_cast<std::size_t>(index)]);
}

void PageCalculator::input_focused(const std::string& name) {
    // Text boxes are tried before lists; a name that is neither is ignored.
    if (const auto box = State::box_of(name)) {
        state_->calculator->enter_input(*box);
    } else if (const auto list = State::combo_of(name)) {
        state_->calculator->enter_input(*list);
    }
}

bool PageCalculator::has_result() const { return state_->calculator->model().has_result(); }

std::optional<CalculationRecord> PageCalculator::shown_record() const {
    return state_->calculator->shown_record();
}

std::string PageCalculator::saved_file_text(const std::string& date) const {
    // With no saved calculation the text is empty, and ScriptCalculator::saved_file turns that
    // into null.
    const auto saved = state_->calculator->saved_calculation(state_->project, program_version(), date);
    return saved ? calculation_file_text(*saved) : std::string();
}

std::string PageCalculator::proposed_file_name(const std::string& date) const {
    return proposed_calculation_file_name(kind_of(state_->building), date);
}

void PageCalculator::replay(const SavedCalculation& saved, const std::string& file_name) {
    // The project is kept so that a later save of this calculation writes the same project back.
    state_->project = saved.project;
    state_->calculator->open(saved, file_name);
}

// The table of the calculation the result boxes show, in the unit shown;
// none while they show none.
std::vector<TankLine> PageCalculator::tank_lines() const {
    std::vector<TankLine> lines;
    const auto record = state_->calculator->shown_record();
    if (!record) return lines;
    // Powers are held in kcal/h; when kW is shown, each row's power is divided by KCALH_PER_KW.
    const bool in_kw = state_->calculator->shown_unit() == PowerUnit::kW;
    for (const TankRow& row : record->tanks) {
        TankLine line;
        line.position = row.position;
        line.litres_value = row.litres;
        line.power_value = in_kw ? row.power_kcal_per_h / KCALH_PER_KW : row.power_kcal_per_h;
        // The display strings are rounded from the same values stored in the *_value fields, so
        // the table's text and the drawn curve agree.
        line.litres = round_for_display(row.litres);
        line.power = round_for_display(line.power_value);
        line.verdict = verdict_text(row.verdict);
        line.chosen = row.chosen;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace zoltera::web
