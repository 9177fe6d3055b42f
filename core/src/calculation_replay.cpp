/*
 * Replays a saved calculation without a screen to learn whether its inputs still give a result,
 * and builds the user-facing sentences for opening one. calculation_refusal picks the sizing model
 * for the saved building kind and wires an OffScreenView to it: a changed count box runs the
 * model's check, and a moved bar runs the model's bar step in kW. It then types the saved texts,
 * reads the saved list entries into the model's inputs and calculates. It returns nothing when the
 * model has a result, and otherwise the words the model said. The text helpers join the file name,
 * the problem and the figures into messages, showing an empty figure as a dash.
 */
#include "zoltera/calculation_replay.h"

#include <functional>
#include <map>

#include "zoltera/entry_number.h"
#include "zoltera/power.h"
#include "zoltera/hotel_sizing.h"
#include "zoltera/housing_sizing.h"
#include "zoltera/sports_centre_sizing.h"
#include "zoltera/sports_centre_view.h"

namespace zoltera {

namespace {

// A view of no screen that keeps the nesting rules (a changed count box
// runs its check, a moved bar runs the model's step) and gathers what the
// model says.
class OffScreenView : public SportsCentreView {
public:
    // Set per building in calculation_refusal, and called only when a box other than txtva and
    // txtp takes a text different from the one it holds.
    std::function<void(TextBox, std::string_view)> check_count;
    // Set by wire, so that a changed bar position reaches the model as a user's move would.
    std::function<void(int)> bar_changed;
    // Every warning and notice line, in the order the model gave them, joined by single spaces.
    std::string said;

    void warn(std::string_view message) override { say(message); }
    void show_text(TextBox box, std::string_view text) override {
        // operator[] creates an empty entry on the first write, so writing an empty text to a box
        // never written counts as no change and runs no check.
        std::string& held = texts_[box];
        if (held == text) return;
        held = std::string(text);
        // txtva and txtp hold results, not counts, so they never run a check; the check may write
        // the box again, nested.
        if (box != TextBox::txtva && box != TextBox::txtp && check_count) check_count(box, text);
    }
    void show_choice(ComboBox, std::string_view) override {}
    void show_position(int position) override {
        // The bar starts at 0, so a model's show_position(0) before any move reaches the model's
        // step only when the bar is elsewhere.
        if (position == bar_) return;
        bar_ = position;
        if (bar_changed) bar_changed(position);
    }
    void enable_bar(bool) override {}
    void show_notice(std::span<const std::string_view> lines) override {
        for (std::string_view line : lines) say(line);
    }
    void hide_notice() override {}

    // The user's typing, before CALCULAR.
    void type(TextBox box, const std::string& text) { show_text(box, text); }

private:
    void say(std::string_view text) {
        // A space goes only between pieces; for example, "a" then "b" gives "a b", with no leading
        // blank.
        if (!said.empty()) said += " ";
        said += text;
    }
    std::map<TextBox, std::string> texts_;
    int bar_ = 0;
};

// Gives the first saved text for the box, or an empty text when the box was not saved.
std::string typed_in(const SavedCalculation& saved, TextBox box) {
    for (const auto& [b, text] : saved.typed) {
        if (b == box) return text;
    }
    return {};
}

std::string chosen_in(const SavedCalculation& saved, ComboBox combo) {
    for (const auto& [c, text] : saved.chosen) {
        if (c == combo) return text;
    }
    return {};
}

// A missing entry or one that does not read as a number counts as 0.
double number_in(const SavedCalculation& saved, ComboBox combo) {
    return read_entry_number(chosen_in(saved, combo)).value_or(0);
}

WaterTemperatures temperatures_in(const SavedCalculation& saved) {
    // The three lists are read in the order Combo1, Combo2, Combo3, matching the order of the
    // temperatures' fields.
    return {number_in(saved, ComboBox::Combo1), number_in(saved, ComboBox::Combo2),
            number_in(saved, ComboBox::Combo3)};
}

template <class Model>
void wire(Model& model, OffScreenView& view) {
    view.bar_changed = [&model, &view](int position) {
        // The unit is always kW here, whatever unit the saved calculation was shown in.
        model.bar_changed(position, PowerUnit::kW, view);
    };
}

}  // namespace

std::optional<std::string> calculation_refusal(const SavedCalculation& saved) {
    OffScreenView view;
    bool result = false;
    switch (saved.kind) {
        case BuildingKind::housing: {
            HousingSizing model;
            wire(model, view);
            // The check is set before any typing, so that typing the saved count runs it just as
            // the user's typing would.
            view.check_count = [&](TextBox, std::string_view text) {
                model.validate_count_text(text, view);
            };
            HousingInputs inputs;
            inputs.count_text = typed_in(saved, TextBox::txtnv);
            view.type(TextBox::txtnv, inputs.count_text);
            inputs.baths_per_dwelling = number_in(saved, ComboBox::Combo5);
            inputs.showers_per_dwelling = number_in(saved, ComboBox::Combo6);
            inputs.bath_litres = number_in(saved, ComboBox::Combo4);
            // A rooms text that matches no entry falls back to RoomsPerDwelling::by_default.
            inputs.rooms = choice_of_text<RoomsPerDwelling>(chosen_in(saved, ComboBox::cbohab),
                                                            ROOMS_PER_DWELLING_TEXTS)
                               .value_or(RoomsPerDwelling::by_default);
            inputs.temperatures = temperatures_in(saved);
            model.calculate(inputs, view);
            result = model.has_result();
            break;
        }
        case BuildingKind::hotel: {
            HotelSizing model;
            wire(model, view);
            view.check_count = [&](TextBox box, std::string_view text) {
                for (RoomType room : ROOM_TYPES) {
                    // Only the room whose box was typed in has its text checked; a box of no room
                    // runs nothing.
                    if (room_box(room) == box) model.validate_room_text(room, text, view);
                }
            };
            HotelInputs inputs;
            for (RoomType room : ROOM_TYPES) {
                const std::string text = typed_in(saved, room_box(room));
                view.type(room_box(room), text);
                inputs.room_texts[static_cast<std::size_t>(room)] = text;
            }
            // A missing or unmatched star text falls back to five stars.
            inputs.stars = choice_of_text<StarRating>(chosen_in(saved, ComboBox::cboes),
                                                      STAR_RATING_TEXTS)
                               .value_or(StarRating::five);
            inputs.bath_litres = number_in(saved, ComboBox::Combo4);
            inputs.temperatures = temperatures_in(saved);
            model.calculate(inputs, view);
            result = model.has_result();
            break;
        }
        case BuildingKind::sports_centre: {
            SportsCentreSizing model;
            wire(model, view);
            view.check_count = [&](TextBox box, std::string_view text) {
                model.validate_count_text(box, text, view);
            };
            SportsCentreInputs inputs;
            inputs.showers_text = typed_in(saved, TextBox::txtnd);
            inputs.persons_text = typed_in(saved, TextBox::txtmdh);
            view.type(TextBox::txtnd, inputs.showers_text);
            view.type(TextBox::txtmdh, inputs.persons_text);
            inputs.peak_hours = number_in(saved, ComboBox::Combo5);
            inputs.shower_flow = number_in(saved, ComboBox::Combo4);
            inputs.temperatures = temperatures_in(saved);
            model.calculate(inputs, view);
            result = model.has_result();
            break;
        }
    }
    if (result) return std::nullopt;
    // With no result and nothing said, a fixed sentence takes the place of the model's words.
    if (view.said.empty()) return "el cálculo no da ningún resultado";
    return view.said;
}

namespace {

// The model's words without the blank lines and spaces around them.
std::string refusal_words(std::string_view text) {
    // Any mix of spaces, newlines, tabs and carriage returns counts as blank; an all-blank text
    // gives an empty result.
    const auto begin = text.find_first_not_of(" \n\t\r");
    if (begin == std::string_view::npos) return {};
    // For example, "\n  sin datos \n" keeps "sin datos": the end index minus the begin index plus
    // one is the kept length.
    return std::string(text.substr(begin, text.find_last_not_of(" \n\t\r") - begin + 1));
}

std::string or_dash(std::string_view figure) {
    // An empty figure shows as an em dash, so the message never shows a gap.
    return figure.empty() ? std::string("—") : std::string(figure);
}

}  // namespace

std::string cannot_open_text(std::string_view file, std::string_view problem) {
    return "No se puede abrir el cálculo «" + std::string(file) + "»: " + std::string(problem) + ".";
}

std::string gives_no_result_text(std::string_view file, std::string_view refusal) {
    return "No se puede abrir el cálculo «" + std::string(file) +
           "»: sus datos no dan ningún resultado. " + refusal_words(refusal);
}

std::string figures_differ_text(std::string_view file, const SavedCalculation& saved,
                                std::string_view volume_now, std::string_view power_now,
                                std::string_view unit_now) {
    return "Los resultados del cálculo «" + std::string(file) +
           "» no coinciden con los que da ahora el programa.\nGuardados: " +
           saved_figure_text(saved.volume) + " l, " + saved_figure_text(saved.power) + " " +
           std::string(unit_text(saved.unit)) + ".\nCalculados ahora: " + or_dash(volume_now) +
           " l, " + or_dash(power_now) + " " + std::string(unit_now) + ".";
}

}  // namespace zoltera
