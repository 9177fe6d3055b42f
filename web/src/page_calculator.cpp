#include "page_calculator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "page_files.h"
#include "zoltera/calculation_replay.h"
#include "zoltera/entry_number.h"
#include "zoltera/hotel_sizing.h"
#include "zoltera/housing_sizing.h"
#include "zoltera/power.h"
#include "zoltera/result_display.h"
#include "zoltera/sports_centre_sizing.h"

namespace zoltera::web {

namespace {

std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The place among `items` of the item that `text` names: the item itself,
// or the one that reads the same with blanks around it ignored; -1 for none.
int item_for(const std::vector<std::string>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (trimmed(items[i]) == trimmed(text)) return static_cast<int>(i);
    }
    return -1;
}

std::string verdict_text(StepOutcome outcome) {
    switch (outcome) {
        case StepOutcome::accepted: return "aceptable";
        case StepOutcome::below_minimum: return "bajo el mínimo";
        case StepOutcome::above_maximum: return "sobre el máximo";
    }
    return {};
}

}  // namespace

std::vector<std::string> unit_items() {
    return {std::string(unit_text(PowerUnit::kcal_per_h)), std::string(unit_text(PowerUnit::kW))};
}

std::string default_unit() { return std::string(unit_text(PowerUnit::kW)); }

struct PageCalculator::State {
    State(Building b, PageControls& c, PageCalculator& calc)
        : building(b), controls(c), screen(page_screen(b)), owner(calc) {}

    Building building;
    PageControls& controls;
    const PageScreen& screen;
    PageCalculator& owner;
    HousingSizing housing;
    HotelSizing hotel;
    SportsCentreSizing sports;
    std::unique_ptr<View> view;
    // The project of the calculation last opened, saved with it again.
    ProjectInfo project;

    SizingModel& model() {
        switch (building) {
            case Building::housing: return housing;
            case Building::hotel: return hotel;
            case Building::sports_centre: return sports;
        }
        throw std::logic_error("no model for a building");
    }
    const std::vector<std::string>& items_of(const std::string& name) const {
        static const std::vector<std::string> units = unit_items();
        if (name == UNIT_LIST) return units;
        const PageInput* input = find_input(screen, name);
        if (input == nullptr || !input->is_list()) throw std::logic_error("no list " + name);
        return input->items;
    }
    std::string default_of(const std::string& name) const {
        if (name == UNIT_LIST) return default_unit();
        return find_input(screen, name)->default_text;
    }
    // A write from code: the item the text names, or the list's default.
    void choose(const std::string& name, const std::string& text) {
        const auto& items = items_of(name);
        int at = item_for(items, text);
        if (at < 0) at = std::max(0, item_for(items, default_of(name)));
        controls.choose_index(name, at);
    }
    void restore_defaults(std::initializer_list<ComboBox> ids) {
        for (ComboBox id : ids) {
            const std::string name(control_name(id));
            choose(name, default_of(name));
        }
    }
    std::string chosen_text(ComboBox id) {
        const std::string name(control_name(id));
        const auto& items = items_of(name);
        const int at = controls.chosen_index(name);
        return at >= 0 && at < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(at)]
                                                              : default_of(name);
    }
    // A list's text read as a real, the same whatever the locale.
    double list_real(ComboBox id) {
        if (const auto shown = read_entry_number(chosen_text(id))) return *shown;
        return read_entry_number(default_of(std::string(control_name(id)))).value_or(0);
    }
    WaterTemperatures temperatures() {
        return {list_real(ComboBox::Combo1), list_real(ComboBox::Combo2),
                list_real(ComboBox::Combo3)};
    }
    PowerUnit shown_unit() {
        return chosen_text(ComboBox::cboun) == unit_text(PowerUnit::kcal_per_h)
                   ? PowerUnit::kcal_per_h
                   : PowerUnit::kW;
    }
    bool is_count_box(const std::string& name) const {
        const PageInput* input = find_input(screen, name);
        return input != nullptr && !input->is_list();
    }
    void clear_results(bool keep_bar) {
        controls.set_text(std::string(control_name(TextBox::txtva)), "");
        controls.set_text(std::string(control_name(TextBox::txtp)), "");
        if (!keep_bar) controls.enable_bar(false);
    }
    // The screen's own code moves the focus into an input, which clears
    // the results as the user's move does.
    void focus_input(TextBox box) {
        const std::string name(control_name(box));
        controls.focus(name);
        clear_results(find_input(screen, name)->keeps_bar);
    }
};

// The models' view over the page's controls, with the nesting rules of
// sizing_view.h: a changed count box runs its check, a moved bar the step.
class PageCalculator::View : public SportsCentreView {
public:
    explicit View(State& state) : s_(state) {}

    void warn(std::string_view message) override { s_.controls.warn(std::string(message)); }
    void show_text(TextBox box, std::string_view text) override {
        const std::string name(control_name(box));
        const std::string written(text);
        const bool changed = s_.controls.text(name) != written;
        s_.controls.set_text(name, written);
        if (changed && s_.is_count_box(name)) s_.owner.count_changed(name, written);
    }
    void show_choice(ComboBox combo, std::string_view text) override {
        s_.choose(std::string(control_name(combo)), std::string(text));
    }
    void show_position(int position) override {
        if (s_.controls.bar() == position) return;
        s_.controls.set_bar(position);
        s_.owner.bar_changed(position);
    }
    void enable_bar(bool enabled) override { s_.controls.enable_bar(enabled); }
    void show_notice(std::span<const std::string_view> lines) override {
        s_.controls.show_notice(std::vector<std::string>(lines.begin(), lines.end()));
    }
    void hide_notice() override { s_.controls.hide_notice(); }

private:
    State& s_;
};

PageCalculator::PageCalculator(Building building, PageControls& controls)
    : state_(std::make_unique<State>(building, controls, *this)) {
    state_->view = std::make_unique<View>(*state_);
}

PageCalculator::~PageCalculator() = default;

const PageScreen& PageCalculator::screen() const { return state_->screen; }

void PageCalculator::calculate() {
    State& s = *state_;
    PageControls& c = s.controls;
    const auto text_of = [&c](TextBox box) { return c.text(std::string(control_name(box))); };
    switch (s.building) {
        case Building::housing: {
            HousingInputs in;
            in.count_text = text_of(TextBox::txtnv);
            in.baths_per_dwelling = s.list_real(ComboBox::Combo5);
            in.showers_per_dwelling = s.list_real(ComboBox::Combo6);
            in.bath_litres = s.list_real(ComboBox::Combo4);
            in.rooms = static_cast<RoomsPerDwelling>(
                std::max(0, c.chosen_index(std::string(control_name(ComboBox::cbohab)))));
            in.temperatures = s.temperatures();
            s.housing.calculate(in, *s.view);
            break;
        }
        case Building::hotel: {
            HotelInputs in;
            for (const RoomType type : ROOM_TYPES) {
                in.room_texts[static_cast<std::size_t>(type)] = text_of(room_box(type));
            }
            in.stars = static_cast<StarRating>(
                std::max(0, c.chosen_index(std::string(control_name(ComboBox::cboes)))));
            in.bath_litres = s.list_real(ComboBox::Combo4);
            in.temperatures = s.temperatures();
            s.hotel.calculate(in, *s.view);
            break;
        }
        case Building::sports_centre: {
            SportsCentreInputs in;
            in.showers_text = text_of(TextBox::txtnd);
            in.persons_text = text_of(TextBox::txtmdh);
            in.peak_hours = s.list_real(ComboBox::Combo5);
            in.shower_flow = s.list_real(ComboBox::Combo4);
            in.temperatures = s.temperatures();
            s.sports.calculate(in, *s.view);
            break;
        }
    }
}

void PageCalculator::restart() {
    State& s = *state_;
    View& view = *s.view;
    using enum ComboBox;
    switch (s.building) {
        case Building::housing:
            s.housing.restart(view);
            s.restore_defaults({cboun, cbohab, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6});
            s.focus_input(TextBox::txtnv);
            break;
        case Building::hotel:
            s.hotel.restart(view);
            s.restore_defaults({cboun, cboes, Combo1, Combo2, Combo3, Combo4});
            s.focus_input(room_box(RoomType::double_bath));
            break;
        case Building::sports_centre:
            s.sports.restart(view);
            s.restore_defaults({Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, cboun});
            s.focus_input(TextBox::txtnd);
            break;
    }
}

void PageCalculator::count_changed(const std::string& name, const std::string& text) {
    State& s = *state_;
    switch (s.building) {
        case Building::housing: s.housing.validate_count_text(text, *s.view); break;
        case Building::hotel:
            for (const RoomType type : ROOM_TYPES) {
                if (control_name(room_box(type)) == name) {
                    s.hotel.validate_room_text(type, text, *s.view);
                }
            }
            break;
        case Building::sports_centre:
            for (TextBox box : {TextBox::txtnd, TextBox::txtmdh}) {
                if (control_name(box) == name) s.sports.validate_count_text(box, text, *s.view);
            }
            break;
    }
}

// A change of the bar, as the models run it everywhere.
void PageCalculator::bar_changed(int position) {
    State& s = *state_;
    s.model().bar_changed(position, s.shown_unit(), *s.view);
}

void PageCalculator::unit_chosen(int index) {
    State& s = *state_;
    s.controls.choose_index(UNIT_LIST, index);
    s.model().set_power_unit(s.shown_unit(), *s.view);
}

void PageCalculator::input_focused(const std::string& name) {
    const PageInput* input = find_input(state_->screen, name);
    if (input == nullptr) return;
    state_->clear_results(input->keeps_bar);
}

bool PageCalculator::has_result() const { return state_->model().has_result(); }

std::optional<CalculationRecord> PageCalculator::shown_record() const {
    PageControls& c = state_->controls;
    if (c.text(std::string(control_name(TextBox::txtva))).empty() ||
        c.text(std::string(control_name(TextBox::txtp))).empty()) {
        return std::nullopt;
    }
    return state_->model().record();
}

std::string PageCalculator::saved_file_text(const std::string& date) const {
    const auto record = shown_record();
    if (!record) return {};
    return calculation_file_text(
        saved_calculation_of(*record, state_->project, program_version(), date));
}

std::string PageCalculator::proposed_file_name(const std::string& date) const {
    return proposed_calculation_file_name(kind_of(state_->building), date);
}

void PageCalculator::replay(const SavedCalculation& saved, const std::string& file_name) {
    State& s = *state_;
    PageControls& c = s.controls;
    s.project = saved.project;
    // The user's typing: each change of a count box runs its check.
    for (const auto& [box, text] : saved.typed) {
        const std::string name(control_name(box));
        if (c.text(name) == text) continue;
        c.set_text(name, text);
        count_changed(name, text);
    }
    // The entries chosen from the lists (the reading took only entries
    // the page offers).
    for (const auto& [combo, entry] : saved.chosen) {
        const std::string name(control_name(combo));
        const int at = item_for(s.items_of(name), entry);
        if (at >= 0) c.choose_index(name, at);
    }
    calculate();
    // The bar moved to the saved tank as the user's drag moves it: one
    // change, which runs the model's step (and its warning, if it refuses).
    if (c.bar_enabled() && c.bar() != saved.position) {
        c.set_bar(saved.position);
        bar_changed(saved.position);
    }
    const std::string unit(unit_text(saved.unit));
    if (s.chosen_text(ComboBox::cboun) != unit) {
        const int at = item_for(unit_items(), unit);
        if (at >= 0) unit_chosen(at);
    }
    const std::string volume_now = c.text(std::string(control_name(TextBox::txtva)));
    const std::string power_now = c.text(std::string(control_name(TextBox::txtp)));
    const std::string unit_now = s.chosen_text(ComboBox::cboun);
    if (volume_now != saved_figure_text(saved.volume) ||
        power_now != saved_figure_text(saved.power) || unit_now != unit) {
        c.warn(figures_differ_text(file_name, saved, volume_now, power_now, unit_now));
    }
}

std::vector<TankLine> PageCalculator::tank_lines() const {
    std::vector<TankLine> lines;
    const auto table = state_->model().tank_table();
    if (!table) return lines;
    const bool in_kw = state_->shown_unit() == PowerUnit::kW;
    for (const TankRow& row : *table) {
        TankLine line;
        line.position = row.position;
        line.litres_value = row.litres;
        line.power_value = in_kw ? row.power_kcal_per_h / KCALH_PER_KW : row.power_kcal_per_h;
        line.litres = round_for_display(row.litres);
        line.power = round_for_display(line.power_value);
        line.verdict = verdict_text(row.verdict);
        line.chosen = row.chosen;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace zoltera::web
