// One calculator of the page: its model, wired to the page's controls as
// the desktop screens wire theirs (a changed count box runs its check, a
// change of the bar sets the model's position and then runs its step, the
// unit list runs set_power_unit, REINICIAR in each screen's order). The
// browser and the native check tool both drive it; it computes nothing of
// its own beyond putting the core's figures into text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "page_controls.h"
#include "zoltera/files/calculation_file.h"
#include "zoltera/sizing/calculation_record.h"
#include "page_screens.h"

namespace zoltera::web {

// The bar's control name and the unit list's.
inline constexpr const char* BAR = "hscvas";
inline constexpr const char* UNIT_LIST = "cboun";
// The unit list's items, in order, and its default.
std::vector<std::string> unit_items();
std::string default_unit();

// A row of the tank table as the page shows it.
struct TankLine {
    int position = 0;
    std::string litres;  // rounded for display
    std::string power;   // in the unit shown, rounded for display
    std::string verdict;  // "aceptable", "bajo el mínimo", "sobre el máximo"
    bool chosen = false;
    double litres_value = 0;  // for drawing the curve
    double power_value = 0;   // in the unit shown, for drawing the curve
};

class PageCalculator {
public:
    PageCalculator(Building building, PageControls& controls);
    ~PageCalculator();
    PageCalculator(const PageCalculator&) = delete;
    PageCalculator& operator=(const PageCalculator&) = delete;

    const PageScreen& screen() const;

    // CALCULAR, with the inputs as the controls hold them.
    void calculate();
    // REINICIAR.
    void restart();
    // The user changed a count box's text.
    void count_changed(const std::string& name, const std::string& text);
    // The user moved the bar to `position`.
    void bar_changed(int position);
    // The user chose an item of the unit list.
    void unit_chosen(int index);
    // The user moved the focus into an input: the results are emptied, and
    // the bar disabled unless the input keeps it.
    void input_focused(const std::string& name);

    bool has_result() const;
    // The calculation the result boxes show; none while they are empty.
    std::optional<CalculationRecord> shown_record() const;

    // The shown calculation as a calculation file's text, saved on `date`
    // (AAAA-MM-DD); empty when nothing is shown.
    std::string saved_file_text(const std::string& date) const;
    // The name a saved file is proposed under.
    std::string proposed_file_name(const std::string& date) const;
    // Opens a calculation of this building read from `file_name`, as a
    // user would make it: the saved texts typed, the entries chosen,
    // CALCULAR, the bar moved to the saved tank, the unit chosen. Warns,
    // showing both, where the figures shown then differ from those saved.
    void replay(const SavedCalculation& saved, const std::string& file_name);
    // The tank table of the last calculation in the unit shown; empty
    // without a result.
    std::vector<TankLine> tank_lines() const;

private:
    class View;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zoltera::web
