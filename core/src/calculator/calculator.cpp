/*
 * Holds the control state of a building's calculator screen, and serves both as the handler of the
 * user's actions and as the SportsCentreView the sizing model writes to. Screen::of builds each
 * building's count boxes, lists with their defaults, focus ring and bar-keeping box once, and
 * every calculator of that kind refers to them. User actions (type, choose, move_bar, enter_input,
 * restart) update the held texts and choices and call the building's run_* hooks or the model. The
 * model's writes (show_text, show_choice, show_position, warn and the notice) update the same held
 * state and pass on to the display, so a changed count box runs its check again and a bar move
 * reaches the model. A record can be read or saved only while both result boxes hold text.
 */
#include "zoltera/calculator/calculator.h"

#include <algorithm>
#include <stdexcept>

#include "zoltera/calculator/building_calculators.h"
#include "zoltera/numbers/entry_number.h"
#include "zoltera/sizing/hotel_sizing.h"
#include "zoltera/sizing/input_choices.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/sizing/volume_series.h"

namespace zoltera {

namespace {

template <std::size_t N>
std::vector<std::string> texts_of(const std::array<std::string_view, N>& texts) {
    // Copies the fixed texts into owned strings, in the same order.
    return {texts.begin(), texts.end()};
}

std::vector<std::string> whole_numbers(WholeRange range) {
    std::vector<std::string> items;
    // Both ends are included: a range from 5 to 7 gives "5", "6", "7"; a first above the last
    // gives an empty list.
    for (int n = range.first; n <= range.last; ++n) items.push_back(std::to_string(n));
    return items;
}

ScreenList plain_list(ComboBox id, std::vector<std::string> items, std::string default_text) {
    return {id, std::move(items), default_text, default_text};
}

// The temperatures and the unit, the same on the three screens; the
// temperatures' defaults are those a calculation takes when nobody chooses.
std::vector<ScreenList> with_frame_lists(std::vector<ScreenList> lists) {
    // A default-built WaterTemperatures supplies the defaults, formatted as a list entry would be.
    const WaterTemperatures defaults;
    lists.push_back(plain_list(ComboBox::Combo1, whole_numbers(MAINS_TEMP_CHOICES),
                               general_format(defaults.mains_temp)));
    lists.push_back(plain_list(ComboBox::Combo2, whole_numbers(USE_TEMP_CHOICES),
                               general_format(defaults.use_temp)));
    lists.push_back(plain_list(ComboBox::Combo3, whole_numbers(STORAGE_TEMP_CHOICES),
                               general_format(defaults.storage_temp)));
    // The unit list offers kcal/h and kW, with kW as its default.
    lists.push_back(plain_list(ComboBox::cboun,
                               {std::string(unit_text(PowerUnit::kcal_per_h)),
                                std::string(unit_text(PowerUnit::kW))},
                               std::string(unit_text(PowerUnit::kW))));
    return lists;
}

}  // namespace

// A calculator screen's controls, as its building has them.
struct Calculator::Screen {
    // Boxes whose text the model checks as a count.
    std::vector<TextBox> count_boxes;
    std::vector<ScreenList> lists;
    // Boxes the focus cycles through; housing's is empty, so ring_neighbour finds no neighbour
    // there.
    std::vector<TextBox> ring;
    // Moving into this box leaves the bar as it is.
    std::optional<TextBox> keeps_bar;

    static const Screen& of(BuildingKind kind) {
        // Each screen is built once, on the first call, and then shared by reference.
        static const Screen housing = make_housing();
        static const Screen hotel = make_hotel();
        static const Screen sports = make_sports_centre();
        switch (kind) {
            case BuildingKind::housing: return housing;
            case BuildingKind::hotel: return hotel;
            case BuildingKind::sports_centre: return sports;
        }
        throw std::logic_error("no screen for a building");
    }

private:
    static Screen make_housing() {
        const HousingInputs defaults;
        const auto appliances = texts_of(APPLIANCES_PER_DWELLING_TEXTS);
        // Housing keeps the bar when the user enters its one count box, txtnv.
        return {{TextBox::txtnv},
                with_frame_lists(
                    {plain_list(ComboBox::Combo5, appliances,
                                general_format(defaults.baths_per_dwelling)),
                     plain_list(ComboBox::Combo4, texts_of(BATH_LITRES_TEXTS),
                                general_format(defaults.bath_litres)),
                     plain_list(ComboBox::Combo6, appliances,
                                general_format(defaults.showers_per_dwelling)),
                     plain_list(ComboBox::cbohab, texts_of(ROOMS_PER_DWELLING_TEXTS),
                                std::string(choice_text(defaults.rooms, ROOMS_PER_DWELLING_TEXTS)))}),
                {},
                TextBox::txtnv};
    }
    static Screen make_hotel() {
        const HotelInputs defaults;
        std::vector<TextBox> rooms;
        for (const RoomType room : ROOM_TYPES) rooms.push_back(room_box(room));
        // The hotel's count boxes and ring are both its room boxes, in ROOM_TYPES order.
        return {rooms,
                with_frame_lists({plain_list(ComboBox::Combo4, texts_of(BATH_LITRES_TEXTS),
                                             general_format(defaults.bath_litres)),
                                  plain_list(ComboBox::cboes, texts_of(STAR_RATING_TEXTS),
                                             std::string(choice_text(defaults.stars,
                                                                     STAR_RATING_TEXTS)))}),
                rooms,
                std::nullopt};
    }
    static Screen make_sports_centre() {
        const SportsCentreInputs defaults;
        // The flow's entries end in a blank; the default written back has
        // none, and the list shows the entry at first.
        ScreenList flows = plain_list(ComboBox::Combo4, texts_of(SHOWER_FLOW_TEXTS),
                                      general_format(defaults.shower_flow));
        flows.initial_text = flows.default_text + " ";
        ScreenList way = plain_list(ComboBox::Combo6, {std::string(SPREAD_IN_ONE_HOUR)},
                                    std::string(SPREAD_IN_ONE_HOUR));
        // choose ignores a locked list, and edit_list writes its current choice back rather than a
        // default.
        way.locked = true;
        return {{TextBox::txtnd, TextBox::txtmdh},
                with_frame_lists({flows,
                                  plain_list(ComboBox::Combo5, texts_of(PEAK_HOURS_TEXTS),
                                             general_format(defaults.peak_hours)),
                                  way}),
                {TextBox::txtnd, TextBox::txtmdh},
                std::nullopt};
    }
};

const std::vector<ScreenList>& screen_lists(BuildingKind kind) {
    // Lets callers read a screen's lists without building a calculator.
    return Calculator::Screen::of(kind).lists;
}

std::span<const TextBox> screen_count_boxes(BuildingKind kind) {
    return Calculator::Screen::of(kind).count_boxes;
}

Calculator::Calculator(BuildingKind kind, CalculatorDisplay& display)
    : kind_(kind), display_(display), screen_(Screen::of(kind)) {
    for (const ScreenList& l : screen_.lists) {
        // choices_ is indexed by the list's enum value; a list that is not on the screen keeps an
        // empty choice.
        choices_[static_cast<std::size_t>(l.id)] = l.initial_text;
    }
}

// Copies all held state but takes a new display; moves_to builds its silent copies this way.
Calculator::Calculator(const Calculator& other, CalculatorDisplay& display)
    : SportsCentreView(other),
      kind_(other.kind_),
      display_(display),
      screen_(other.screen_),
      texts_(other.texts_),
      choices_(other.choices_),
      bar_(other.bar_),
      bar_enabled_(other.bar_enabled_),
      notice_shown_(other.notice_shown_),
      notice_(other.notice_) {}

Calculator::~Calculator() = default;

std::unique_ptr<Calculator> Calculator::make(BuildingKind kind, CalculatorDisplay& display) {
    switch (kind) {
        case BuildingKind::housing: return std::make_unique<HousingCalculator>(display);
        case BuildingKind::hotel: return std::make_unique<HotelCalculator>(display);
        case BuildingKind::sports_centre: return std::make_unique<SportsCentreCalculator>(display);
    }
    throw std::logic_error("no calculator for a building");
}

std::span<const TextBox> Calculator::count_boxes() const { return screen_.count_boxes; }

const std::vector<ScreenList>& Calculator::lists() const { return screen_.lists; }

// Throws logic_error for a list not on this screen; choose, edit_list, list_number and list_index
// all depend on it.
const ScreenList& Calculator::list(ComboBox id) const {
    for (const ScreenList& l : screen_.lists) {
        if (l.id == id) return l;
    }
    throw std::logic_error("no such list on this screen");
}

std::span<const TextBox> Calculator::ring() const { return screen_.ring; }

std::optional<TextBox> Calculator::ring_neighbour(TextBox box, bool forward) const {
    const auto& ring = screen_.ring;
    const auto at = std::find(ring.begin(), ring.end(), box);
    if (at == ring.end()) return std::nullopt;
    const auto size = static_cast<std::ptrdiff_t>(ring.size());
    // Adding size - 1 steps back without a negative remainder: in a ring of 3, going backward from
    // index 0 gives (0 + 2) % 3 = 2, and going forward from 2 gives 3 % 3 = 0.
    const std::ptrdiff_t place = (at - ring.begin() + (forward ? 1 : size - 1)) % size;
    return ring[static_cast<std::size_t>(place)];
}

bool Calculator::keeps_bar_on_entry(InputControl input) const {
    const auto* box = std::get_if<TextBox>(&input);
    // Only a text box can keep the bar; entering a list never does.
    return box != nullptr && screen_.keeps_bar == *box;
}

const std::string& Calculator::text(TextBox box) const {
    return texts_[static_cast<std::size_t>(box)];
}

const std::string& Calculator::choice(ComboBox list) const {
    return choices_[static_cast<std::size_t>(list)];
}

PowerUnit Calculator::shown_unit() const {
    // Any choice other than the kcal/h text, an empty one included, reads as kW.
    return choice(ComboBox::cboun) == unit_text(PowerUnit::kcal_per_h) ? PowerUnit::kcal_per_h
                                                                       : PowerUnit::kW;
}

double Calculator::list_number(ComboBox id) const {
    // When the choice does not read as a number, the list's default is read instead, and 0 when
    // that fails too.
    if (const auto shown = read_entry_number(choice(id))) return *shown;
    return read_entry_number(list(id).default_text).value_or(0);
}

int Calculator::list_index(ComboBox id) const {
    const auto& items = list(id).items;
    const auto at = std::find(items.begin(), items.end(), choice(id));
    // A choice not among the items counts as the first one; inputs() casts this index to an enum,
    // so the items' order must follow the enum's.
    return at == items.end() ? 0 : static_cast<int>(at - items.begin());
}

WaterTemperatures Calculator::temperatures() const {
    return {list_number(ComboBox::Combo1), list_number(ComboBox::Combo2),
            list_number(ComboBox::Combo3)};
}

// The user's actions. What the user did to a control the front end shows
// already: the display is told only of what follows from it.

void Calculator::type(TextBox box, std::string_view text) {
    std::string& held = texts_[static_cast<std::size_t>(box)];
    // Typing the held text again runs no check; the display is not told, since the front end
    // already shows the typing.
    if (held == text) return;
    held = std::string(text);
    run_check(box, held);
}

void Calculator::choose(ComboBox id, std::string_view item) {
    const ScreenList& l = list(id);
    // A locked list or an item outside the list is ignored, and the choice stays as it was.
    if (l.locked || std::find(l.items.begin(), l.items.end(), item) == l.items.end()) return;
    choices_[static_cast<std::size_t>(id)] = std::string(item);
    // Only the unit list reaches the model at once, so the shown power can be converted; the other
    // choices wait for calculate.
    if (id == ComboBox::cboun) sizing_model().set_power_unit(shown_unit(), view());
}

// The unit list puts back the unit of the power shown beside it, so that
// the two never disagree; every other list its default.
void Calculator::edit_list(ComboBox id) {
    const ScreenList& l = list(id);
    const std::string kept = id == ComboBox::cboun
                                 ? std::string(unit_text(model().unit_kept_by_guard()))
                                 : l.locked ? choice(id) : l.default_text;
    show_choice(id, kept);
}

void Calculator::calculate() { run_calculation(); }

void Calculator::move_bar(int position) {
    // An out-of-range position is clamped first, so a drag past either end changes nothing when
    // the bar already sits at that end.
    position = std::clamp(position, 0, LAST_POSITION);
    if (position == bar_) return;
    bar_ = position;
    // Unlike show_position, the display is not told, since the user moved the bar on it.
    sizing_model().bar_changed(position, shown_unit(), view());
}

void Calculator::enter_input(InputControl input) {
    // Entering the unit list leaves the results shown, since a unit change only converts the
    // power.
    if (input == InputControl{ComboBox::cboun}) return;
    clear_results(keeps_bar_on_entry(input));
}

void Calculator::clear_results(bool keep_bar) {
    // The result boxes run no check when emptied (see show_text), but the model is told its
    // results are gone.
    show_text(TextBox::txtva, "");
    show_text(TextBox::txtp, "");
    sizing_model().results_cleared();
    // With keep_bar, the bar stays as enabled or disabled as it was.
    if (!keep_bar) enable_bar(false);
}

void Calculator::restart() {
    // The building's restart runs before the lists' defaults are written, then the focus moves and
    // results are cleared as on entering that control.
    run_restart();
    for (const ComboBox id : restart_defaults()) show_choice(id, list(id).default_text);
    display_.move_focus(restart_focus());
    enter_input(restart_focus());
}

// The view the model writes to.

void Calculator::warn(std::string_view message) {
    // Warnings are kept, so that a calculator with no screen can report what the model said.
    warnings_.emplace_back(message);
    display_.warn(message);
}

// Every write reaches the display, as a write of a control does on a
// screen; only a change runs the box's check.
void Calculator::show_text(TextBox box, std::string_view text) {
    std::string& held = texts_[static_cast<std::size_t>(box)];
    // Whether the text changed is decided before it is stored, and the display is told even when
    // it did not change.
    const bool changed = held != text;
    held = std::string(text);
    display_.show_text(box, text);
    if (!changed || box == TextBox::txtva || box == TextBox::txtp) return;
    // The check gets its own copy: it may write the box again, nested.
    run_check(box, std::string(text));
}

// Code writes only a list's default or one of its entries.
void Calculator::show_choice(ComboBox id, std::string_view text) {
    // No check against the list's items: the text is stored and shown as given.
    choices_[static_cast<std::size_t>(id)] = std::string(text);
    display_.show_choice(id, text);
}

void Calculator::show_position(int position) {
    position = std::clamp(position, 0, LAST_POSITION);
    if (position == bar_) return;
    // bar_ is set before the model runs, so a nested write of the same position by the model
    // returns early.
    bar_ = position;
    display_.show_position(position);
    sizing_model().bar_changed(position, shown_unit(), view());
}

void Calculator::enable_bar(bool enabled) {
    bar_enabled_ = enabled;
    display_.enable_bar(enabled);
}

void Calculator::show_notice(std::span<const std::string_view> lines) {
    // The notice's lines are kept, so they can be read back after it is shown.
    notice_shown_ = true;
    notice_.assign(lines.begin(), lines.end());
    display_.show_notice(lines);
}

void Calculator::hide_notice() {
    notice_shown_ = false;
    display_.hide_notice();
}

// What is shown.

std::optional<CalculationRecord> Calculator::shown_record() const {
    // An empty result box means the results were cleared, so there is no record to give.
    if (text(TextBox::txtva).empty() || text(TextBox::txtp).empty()) return std::nullopt;
    return model().record();
}

std::optional<SavedCalculation> Calculator::saved_calculation(const ProjectInfo& project,
                                                              std::string_view program_version,
                                                              std::string_view date) const {
    const auto record = shown_record();
    // Nothing to save while no result is shown.
    if (!record) return std::nullopt;
    return saved_calculation_of(*record, project, program_version, date);
}

}  // namespace zoltera
