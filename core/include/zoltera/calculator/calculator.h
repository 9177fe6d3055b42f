// A calculator screen without a toolkit: everything a calculator screen
// holds beyond its sizing model (the texts of the count boxes and the
// lists, the result boxes, the bar, the sports centre's notice, the
// warnings given), and every action of its user, done through the model:
// typing into a count box, choosing from a list or typing into one,
// CALCULAR, a move of the bar, a choice of unit, moving into an input,
// REINICIAR, opening a saved calculation. The desktop's screens, the page,
// the command line and the replay of a saved file all drive one of these;
// a front end only shows what its display is told and reports what its
// user does.
//
// The calculator is its model's view and keeps the nesting rules of
// sizing_view.h itself: a count box written with another text runs its
// check at once (N1), the bar moved to another place runs the model's step
// at once (N2), a list written runs nothing of the model (N3). Its display
// is told of each change at the moment it happens, before the nested run.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/files/calculation_file.h"
#include "zoltera/sizing/calculation_record.h"
#include "zoltera/sizing/power.h"
#include "zoltera/files/project_info.h"
#include "zoltera/sizing/sizing_model.h"
#include "zoltera/sizing/sports_centre_view.h"

namespace zoltera {

// What a front end shows of a calculator. Each call comes when the change
// happens, in the screen's order; a front end shows it and runs nothing of
// the calculator's in return. A write of what is shown already may come.
class CalculatorDisplay {
public:
    virtual ~CalculatorDisplay() = default;

    // A modal warning; returns once the user has dismissed it.
    virtual void warn(std::string_view message) = 0;
    virtual void show_text(TextBox box, std::string_view text) = 0;
    virtual void show_choice(ComboBox list, std::string_view text) = 0;
    virtual void show_position(int position) = 0;
    virtual void enable_bar(bool enabled) = 0;
    // The sports centre's notice: shown with these lines, or hidden.
    virtual void show_notice(std::span<const std::string_view> lines) = 0;
    virtual void hide_notice() = 0;
    // The calculator's own code puts the keyboard into a count box
    // (REINICIAR); the move clears what moving into the box clears, which
    // the calculator does itself.
    virtual void move_focus(TextBox box) = 0;
};

// A display that shows nothing: for a calculation made off any screen (the
// command line, a saved file checked before it is opened, a benchmark). The
// warnings stay in the calculator's log.
class NoDisplay final : public CalculatorDisplay {
public:
    void warn(std::string_view) override {}
    void show_text(TextBox, std::string_view) override {}
    void show_choice(ComboBox, std::string_view) override {}
    void show_position(int) override {}
    void enable_bar(bool) override {}
    void show_notice(std::span<const std::string_view>) override {}
    void hide_notice() override {}
    void move_focus(TextBox) override {}
};

// A list of a calculator screen: its entries in order, the entry a change
// that is no choice puts back, and the one it shows at first.
struct ScreenList {
    ComboBox id;
    std::vector<std::string> items;
    std::string default_text;
    std::string initial_text;  // the default's own text but for the shower flow ("12 ")
    bool locked = false;       // nothing to choose: it keeps its text
};

// The lists of the calculator screen of `kind`: the building's own in the
// order of its table, then the temperatures, then the unit.
const std::vector<ScreenList>& screen_lists(BuildingKind kind);
// Its count boxes in the order of its table.
std::span<const TextBox> screen_count_boxes(BuildingKind kind);

// A saved calculation made again off any screen: nothing when CALCULAR with
// its inputs gives a result; otherwise what the model says instead (its
// warnings or its notice, one after the other). A file edited by hand can
// hold inputs that each pass on their own and together give no result; a
// screen opening such a file would be left half filled in.
std::optional<std::string> calculation_refusal(const SavedCalculation& saved);

class Calculator : private SportsCentreView {
public:
    ~Calculator() override;
    Calculator& operator=(const Calculator&) = delete;

    // A calculator of `kind`, showing itself on `display`, as its screen
    // first shows itself: every list at its first entry, every box empty,
    // the bar at 0 and disabled.
    static std::unique_ptr<Calculator> make(BuildingKind kind, CalculatorDisplay& display);
    // The same calculator in its present state, showing itself on
    // `display` from now on; its log of warnings starts empty.
    virtual std::unique_ptr<Calculator> clone(CalculatorDisplay& display) const = 0;

    BuildingKind kind() const { return kind_; }

    // The screen: its count boxes and its lists (the building's own, then
    // the temperatures, then the unit), in the order of its table; the
    // count boxes that Enter and the arrow keys move between, in their
    // ring's order (none on the housing screen).
    std::span<const TextBox> count_boxes() const;
    const std::vector<ScreenList>& lists() const;
    const ScreenList& list(ComboBox id) const;
    std::span<const TextBox> ring() const;
    // The box after (or before) `box` on the ring, for Enter, Right and Down
    // (Left and Up); none off the ring.
    std::optional<TextBox> ring_neighbour(TextBox box, bool forward) const;
    // Moving into `input` empties the result boxes; this says whether it
    // leaves the bar as it is (the housing's count box) rather than
    // disabling it. The unit list is no input: moving into it clears nothing.
    bool keeps_bar_on_entry(InputControl input) const;

    // What the user does. A control the user changed shows the change
    // already: the display is told only of what follows from it.
    // The count box's text is now `text` (a keystroke, a paste, a deletion,
    // or the box written by the user's other means).
    void type(TextBox box, std::string_view text);
    // `item` chosen from the list (also the entry shown); the unit list
    // converts the power.
    void choose(ComboBox list, std::string_view item);
    // The list's text changed otherwise than by a choice: it shows again
    // what it must show.
    void edit_list(ComboBox list);
    void calculate();  // CALCULAR
    // The bar moved to `position` (kept within 0..20) by an arrow, the
    // track, a drag or a key; nothing when it stands there already.
    void move_bar(int position);
    // The keyboard or the mouse moved into an input.
    void enter_input(InputControl input);
    void restart();  // REINICIAR
    // Opens a calculation of this building read from `file` (as the front
    // end names it): the saved texts typed, the entries chosen, CALCULAR,
    // the bar moved to the saved tank the way the model lets the user reach
    // it, the unit chosen. Where the figures then shown are not those saved,
    // a warning shows both.
    void open(const SavedCalculation& saved, std::string_view file);
    // The saved texts and entries written into the controls (each count
    // box's check runs), without CALCULAR.
    void enter_inputs(const SavedCalculation& saved);

    // What the screen shows.
    const std::string& text(TextBox box) const;
    const std::string& choice(ComboBox list) const;
    int bar() const { return bar_; }
    bool bar_enabled() const { return bar_enabled_; }
    bool notice_shown() const { return notice_shown_; }
    const std::vector<std::string>& notice() const { return notice_; }
    PowerUnit shown_unit() const;
    // Every warning given since the calculator was made, in order.
    const std::vector<std::string>& warnings() const { return warnings_; }

    const SizingModel& model() const { return sizing_model(); }
    // The calculation whose figures both result boxes show; nothing while
    // either is empty.
    std::optional<CalculationRecord> shown_record() const;
    // The calculation shown, to be saved; nothing while none is shown.
    std::optional<SavedCalculation> saved_calculation(const ProjectInfo& project,
                                                      std::string_view program_version,
                                                      std::string_view date) const;

protected:
    Calculator(BuildingKind kind, CalculatorDisplay& display);
    Calculator(const Calculator& other, CalculatorDisplay& display);

    // The building's part.
    virtual SizingModel& sizing_model() = 0;
    virtual const SizingModel& sizing_model() const = 0;
    // CALCULAR with the inputs as the screen holds them.
    virtual void run_calculation() = 0;
    // The check of a count box, run on every change of its text.
    virtual void run_check(TextBox box, std::string_view text) = 0;
    // REINICIAR's part of the model, with its view calls.
    virtual void run_restart() = 0;
    // The lists REINICIAR puts back to their defaults, in its order, and
    // the box it then puts the keyboard into.
    virtual std::span<const ComboBox> restart_defaults() const = 0;
    virtual TextBox restart_focus() const = 0;

    // The model's view: the calculator's own.
    SportsCentreView& view() { return *this; }
    // A list's text read as a number (blanks around it ignored), the same
    // whatever the locale; the list's default should it be no number.
    double list_number(ComboBox list) const;
    // The place of the list's text among its items (0 should it be none).
    int list_index(ComboBox list) const;
    WaterTemperatures temperatures() const;

private:
    struct Screen;
    friend const std::vector<ScreenList>& screen_lists(BuildingKind kind);
    friend std::span<const TextBox> screen_count_boxes(BuildingKind kind);
    // The view's operations, called by the model.
    void warn(std::string_view message) override;
    void show_text(TextBox box, std::string_view text) override;
    void show_choice(ComboBox list, std::string_view text) override;
    void show_position(int position) override;
    void enable_bar(bool enabled) override;
    void show_notice(std::span<const std::string_view> lines) override;
    void hide_notice() override;

    void clear_results(bool keep_bar);
    // The user's moves that bring the bar from where it stands to
    // `position`, by the model's own steps; none when no moves do.
    std::optional<std::vector<int>> moves_to(int position) const;

    BuildingKind kind_;
    CalculatorDisplay& display_;
    const Screen& screen_;
    std::array<std::string, 9> texts_;  // by TextBox
    std::array<std::string, 9> choices_;  // by ComboBox
    int bar_ = 0;
    bool bar_enabled_ = false;
    bool notice_shown_ = false;
    std::vector<std::string> notice_;
    std::vector<std::string> warnings_;
};

}  // namespace zoltera
