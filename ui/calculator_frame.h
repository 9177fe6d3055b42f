// The frame that the three calculator screens share: the window with its
// groups, the temperature combos, the result row (txtva, hscvas, txtp,
// cboun), the five buttons, and the behaviour of the inputs. A screen
// derives from it, adds its own controls with add_count_box/add_combo,
// owns its model and a FrameView over this frame, and fills in the hooks.
//
// Events and what they run, one handler per change:
//   textChanged of a count box      -> that box's validator (N1)
//   valueChanged of hscvas          -> model().position, then step_volume (N2)
//   activated of cboun              -> set_power_unit (code writes never do, N3)
//   an input gaining the focus by the user's move -> clear_results
// The buttons' clicks and the user's bar moves pass the action gate first
// (action_gate.h): none runs behind a message box.
#pragma once

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standard_window.h"
#include "zoltera/sizing_model.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace zoltera::ui {

class SelectionCombo;
class Shell;
class VolumeBar;

enum class FrameControl {
    Combo1, Combo2, Combo3, Label8, Label9, Label10,
    txtva, hscvas, volume_label, txtp, cboun, power_label,
    calculate_button, reset_button, back_button, exit_button, various_button,
};

// A screen's own name or size for a shared control.
struct FrameOverride {
    FrameControl control;
    QString name;       // empty: the frame's name
    QSize size_twips;   // invalid: the frame's size
};

struct CalculatorStyle {
    QString object_name;  // "viviendas"
    QString caption;      // "ZOLTERA VIVIENDAS"
    std::vector<FrameOverride> overrides;
};

// What an input that gains the focus clears.
enum class ClearMode {
    results_and_bar,  // empty txtva and txtp, disable hscvas
    results_only,     // empty txtva and txtp; hscvas stays as it is
};

class CalculatorFrame : public StandardWindow {
    Q_OBJECT
public:
    CalculatorFrame(Shell& shell, const CalculatorStyle& style);
    ~CalculatorFrame() override;

    // The screen as its model's SizingView (FrameView forwards here).
    void warn(std::string_view message);
    void show_text(TextBox box, std::string_view text);
    void show_choice(ComboBox combo, std::string_view text);
    void show_position(int position);
    void enable_bar(bool enabled);

    void clear_results(ClearMode mode = ClearMode::results_and_bar);
    // The unit that cboun shows.
    PowerUnit shown_unit() const;
    // A combo's text read as a real, blanks around it ignored, the same
    // whatever the locale.
    double combo_real(ComboBox id) const;
    // The temperatures that Combo1, Combo2 and Combo3 show.
    WaterTemperatures temperatures() const;
    // The position of a combo's text among its items (0, the first, should
    // the guard ever leave it on none).
    int chosen_index(ComboBox id) const;
    // REINICIAR's defaults, written in this order; each write runs only the
    // combo's guard, so "kW" in cboun converts nothing.
    void restore_defaults(std::initializer_list<ComboBox> ids);

    QWidget* control(FrameControl id) const;
    QLineEdit* text_box(TextBox box) const;
    SelectionCombo* combo(ComboBox combo) const;
    QScrollBar* volume_bar() const;

protected:
    // Hooks the screen fills in. They run from the frame's events only
    // after construction.
    virtual SizingModel& model() = 0;
    virtual SizingView& view() = 0;
    virtual void calculate() = 0;              // CALCULAR
    virtual void restart() = 0;                // REINICIAR
    virtual void step_volume(int position) = 0;  // model().position is already set

    // A count box (blue text); every change of its text runs `validator`
    // with the new text, once.
    QLineEdit* add_count_box(TextBox box, const QRect& twips, ClearMode mode,
                             std::function<void(const std::string&)> validator);
    // A selection-only input combo; gaining the focus clears the results.
    SelectionCombo* add_combo(ComboBox id, const QRect& twips, const QStringList& items,
                              const QString& default_text, const QString& initial_text = {});
    // A white bold label.
    QLabel* add_label(const QString& name, const QString& text, const QRect& twips, double points);
    // The Tab order, first to last; the first control gets the focus.
    void set_tab_order(const std::vector<QWidget*>& order);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect place(FrameControl id) const;
    QString name_of(FrameControl id) const;
    void build_shared_controls();
    void wire_shared_controls();
    SelectionCombo* make_combo(ComboBox id, const QRect& pixels, const QStringList& items,
                               const QString& default_text, const QString& initial_text);
    void watch_focus(QWidget* input, ClearMode mode);
    void on_bar_changed(int value);

    Shell& shell_;
    std::vector<FrameOverride> overrides_;
    std::map<FrameControl, QWidget*> controls_;
    std::map<TextBox, QLineEdit*> text_boxes_;
    std::map<ComboBox, SelectionCombo*> combos_;
    std::map<QObject*, ClearMode> inputs_;
    VolumeBar* bar_ = nullptr;
    SelectionCombo* unit_ = nullptr;
};

}  // namespace zoltera::ui
