// The frame that the three calculator screens share: the window with its
// groups, the temperature combos, the result row (txtva, hscvas, txtp,
// cboun), the five buttons, and the controls shown for the screen's
// calculator (zoltera/calculator.h), which holds what the screen holds and
// does what its user does. A screen (SizingScreen, sizing_screen.h) adds its
// own controls from a table.
//
// What the user does and what it runs, one handler per change:
//   textChanged of a count box      -> the calculator's type (its check)
//   valueChanged of hscvas          -> the calculator's move_bar (its step)
//   activated of a list             -> the calculator's choose
//   a list's text edited            -> the calculator's edit_list
//   an input gaining the focus by the user's move -> enter_input
//   CALCULAR, REINICIAR             -> calculate, restart
// The calculator's display is the frame: it writes the controls, and a
// write of its own runs none of the handlers above (the calculator runs
// what follows from it itself).
// The buttons' clicks and the user's bar moves pass the action gate first
// (action_gate.h): none runs behind a message box.
#pragma once

#include <QSize>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core_text.h"
#include "platform/message_boxes.h"
#include "screens/navigator.h"
#include "widgets/controls.h"
#include "widgets/standard_window.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/sizing/input_choices.h"
#include "zoltera/files/project_info.h"

class QLineEdit;

namespace zoltera::ui {

class SelectionCombo;
class VolumeBar;

// A count box: the user types a count in blue.
struct CountBox {
    TextBox box;
    QRect twips;
};

// A selection-only combo of the inputs, with the items, default and first
// text of the calculator's list.
struct InputCombo {
    ComboBox id;
    QRect twips;
};

// A row of a calculator screen's own table: a label, a picture or a list
// (controls.h), a count box or an input combo.
using ScreenControl = std::variant<Control, CountBox, InputCombo>;

// A screen's own name or size for one of the frame's controls, known by
// the frame's name for it.
struct FrameOverride {
    const char* control;    // the frame's name: "Label5", "Command2", "txtva"
    const char* name;       // nullptr: the frame's name
    QSize size_twips = {};  // invalid: the frame's size
};

struct CalculatorStyle {
    BuildingKind kind;
    QString object_name;  // "viviendas"
    QString caption;      // "ZOLTERA VIVIENDAS"
    std::vector<FrameOverride> overrides;
};

class CalculatorFrame : public StandardWindow, private CalculatorDisplay {
    Q_OBJECT
public:
    ~CalculatorFrame() override;

    // The calculation whose result the screen shows: the model's record
    // while both result boxes show its figures, nothing otherwise.
    std::optional<CalculationRecord> shown_record() const;

    // What the screen holds and does.
    virtual Calculator& calculator() = 0;
    virtual const Calculator& calculator() const = 0;

    // The project the screen's calculation belongs to, as the engineer gave
    // it (empty until then). Kept until another is given or a file opened.
    const ProjectInfo& project() const { return project_; }
    void set_project(ProjectInfo project) { project_ = std::move(project); }

protected:
    CalculatorFrame(Navigator& navigator, MessageBoxes& boxes, const CalculatorStyle& style);

    // The display the screen's calculator shows itself on.
    CalculatorDisplay& display() { return *this; }

    // The screen's own controls, in the table's order.
    void add_own_controls(std::span<const ScreenControl> rows);
    // The Tab order by the controls' names, first to last; the first one
    // gets the focus.
    void set_tab_order(std::initializer_list<const char*> names);
    // Enter and the arrow keys move round the calculator's ring of count
    // boxes, where it has one.
    void add_ring();

    QLineEdit* text_box(TextBox box) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The calculator's display.
    void warn(std::string_view message) override;
    void show_text(TextBox box, std::string_view text) override;
    void show_choice(ComboBox combo, std::string_view text) override;
    void show_position(int position) override;
    void enable_bar(bool enabled) override;
    void show_notice(std::span<const std::string_view> lines) override;
    void hide_notice() override;
    void move_focus(TextBox box) override;

    void build_shared_controls(const std::vector<FrameOverride>& overrides);
    void wire_shared_controls();
    // CALCULAR and REINICIAR.
    void calculate();
    void restart();
    // ATRAS, SALIR and VARIOS.
    void go_back();
    void ask_exit();
    void show_various();

    // The frame's own kinds of row besides a screen's: a result box, the
    // volume bar, and the unit box.
    struct ResultBox;
    struct VolumeBarRow;
    struct UnitCombo;

    // Each kind of row built; returns the control.
    QWidget* add_row(const Control& row);
    QWidget* add_row(const CountBox& row);
    QWidget* add_row(const InputCombo& row);
    QWidget* add_row(const ResultBox& row);
    QWidget* add_row(const VolumeBarRow& row);
    QWidget* add_row(const UnitCombo& row);
    QLineEdit* add_text_box(TextBox box, const QRect& twips, const QColor& ink, bool read_only);
    SelectionCombo* add_combo(ComboBox id, const QRect& twips);
    void watch_focus(QWidget* input, InputControl control);

    Navigator& navigator_;
    MessageBoxes& boxes_;
    BuildingKind kind_;
    std::map<TextBox, QLineEdit*> text_boxes_;
    std::map<ComboBox, SelectionCombo*> combos_;
    std::map<QObject*, InputControl> inputs_;
    VolumeBar* bar_ = nullptr;
    ProjectInfo project_;
    // The frame is writing a control for the calculator: the control's own
    // signals are not the user's.
    bool writing_ = false;
};

}  // namespace zoltera::ui
