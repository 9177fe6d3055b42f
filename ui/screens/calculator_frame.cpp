#include "screens/calculator_frame.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <algorithm>
#include <stdexcept>

#include "platform/action_gate.h"
#include "platform/core_text.h"
#include "look/look.h"
#include "widgets/result_figure.h"
#include "widgets/selection_combo.h"
#include "look/twips.h"
#include "widgets/focus_ring.h"
#include "widgets/volume_bar.h"

namespace zoltera::ui {

struct CalculatorFrame::ResultBox {
    TextBox box;
    QRect twips;
};

struct CalculatorFrame::VolumeBarRow {
    const char* name;
    QRect twips;
};

// Not an input: gaining the focus clears nothing.
struct CalculatorFrame::UnitCombo {
    QRect twips;
};

CalculatorFrame::CalculatorFrame(Navigator& navigator, MessageBoxes& boxes,
                                 const CalculatorStyle& style)
    : StandardWindow({style.object_name,
                      style.caption,
                      {STANDARD_WIDTH_TWIPS, STANDARD_HEIGHT_TWIPS},
                      QStringLiteral("title_banner_calc")}),
      navigator_(navigator),
      boxes_(boxes),
      kind_(style.kind) {
    add_standard_frame();
    // The inputs group and the temperatures group.
    for (const QRect& group : {QRect(QPoint(240, 1080), QPoint(5760, 3840)),
                               QRect(QPoint(240, 4080), QPoint(4200, 5640))}) {
        const int l = group.left(), t = group.top(), r = group.right(), b = group.bottom();
        add_line(l, t, r, t, 2);
        add_line(r, t, r, b, 2);
        add_line(l, b, r, b, 2);
        add_line(l, t, l, b, 2);
    }
    build_shared_controls(style.overrides);
    wire_shared_controls();
}

// Children outlive this part of the object; nothing they do while they are
// destroyed may reach the screen's hooks.
CalculatorFrame::~CalculatorFrame() {
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

// The frame's controls in the order they are created, which is also the
// order of their stacking and of the focus chain before the screen sets its
// Tab order.
void CalculatorFrame::build_shared_controls(const std::vector<FrameOverride>& overrides) {
    using FrameRow = std::variant<Control, InputCombo, ResultBox, VolumeBarRow, UnitCombo>;
    // A row of the frame and, for a button, what a click on it runs.
    struct Shared {
        FrameRow row;
        void (CalculatorFrame::*action)() = nullptr;
    };
    // A screen's own name and size for a row, where it gives them.
    const auto apply = [&overrides](FrameRow& row) {
        auto* control = std::get_if<Control>(&row);
        auto* result = std::get_if<ResultBox>(&row);
        const QString name = control  ? QString::fromLatin1(control->name)
                             : result ? qt_text(control_name(result->box))
                                      : QString();
        QRect* twips = control ? &control->twips : result ? &result->twips : nullptr;
        for (const FrameOverride& o : overrides) {
            if (name != QLatin1String(o.control)) continue;
            if (o.name != nullptr && control != nullptr) control->name = o.name;
            if (o.size_twips.isValid() && twips != nullptr) twips->setSize(o.size_twips);
        }
    };
    using enum ComboBox;
    const FontRole big = FontRole::label;
    // clang-format off
    const Shared shared[] = {
     //                  name or id       left   top  width height  text, items or picture
        {label(         "Label8",       { 480, 4200, 1455, 375}, "Tª red  [ºC]", big)},
        {label(         "Label9",       { 480, 4680, 2295, 375}, "Tª utilización [ºC]", big)},
        {label(         "Label10",      { 480, 5160, 2415, 375}, "Tª acumulación [ºC]", big)},
        {label(         "Label5",       { 480, 5760, 1575, 735}, "Volumen acumulación", big)},
        {label(         "Label6",       { 480, 6600, 1095, 615}, "Potencia caldera", big)},
        {InputCombo{    Combo1,         {3120, 4200,  855, 360}}},
        {InputCombo{    Combo2,         {3120, 4680,  855, 360}}},
        {InputCombo{    Combo3,         {3120, 5160,  855, 360}}},
        {ResultBox{     TextBox::txtva, {2160, 6000, 1000, 315}}},
        {ResultBox{     TextBox::txtp,  {2160, 6840, 1000, 315}}},
        {VolumeBarRow{  "hscvas",       {3480, 6000, 1000, 315}}},
        {UnitCombo{                     {3480, 6840, 1000, 360}}},
        {picture_button("Command1",     {5040, 5040, 1245, 855}, "&CALCULAR", "icon_calculate"),
         &CalculatorFrame::calculate},
        {picture_button("Command4",     {6600, 5040, 1245, 855}, "&REINICIAR", "icon_reset"),
         &CalculatorFrame::restart},
        {picture_button("Command2",     {5040, 6360, 1245, 855}, "&ATRAS", "icon_back"),
         &CalculatorFrame::go_back},
        {picture_button("Command3",     {6600, 6360, 1245, 855}, "&SALIR", "icon_exit"),
         &CalculatorFrame::ask_exit},
        {text_button(   "Command5",     {6240,  240, 1455, 375}, "&VARIOS", ACCENT_SALMON),
         &CalculatorFrame::show_various},
    };
    // clang-format on
    for (Shared control : shared) {
        apply(control.row);
        QWidget* built = std::visit([this](const auto& row) { return add_row(row); }, control.row);
        if (control.action == nullptr) continue;
        auto* button = qobject_cast<QAbstractButton*>(built);
        if (button == nullptr) throw std::logic_error("a frame action on no button");
        action_gate::on_click(button, this, [this, action = control.action] { (this->*action)(); });
    }
}

void CalculatorFrame::wire_shared_controls() {
    // A move of the user's (arrow, track, drag, key, wheel) that the gate
    // refuses leaves the box where it was.
    connect(bar_, &QScrollBar::actionTriggered, this, [this] {
        if (!action_gate::admits(bar_)) bar_->setSliderPosition(bar_->value());
    });
    connect(bar_, &QScrollBar::valueChanged, this, [this](int position) {
        if (!writing_) calculator().move_bar(position);
    });
}

void CalculatorFrame::calculate() { calculator().calculate(); }

void CalculatorFrame::restart() { calculator().restart(); }

void CalculatorFrame::go_back() { navigator_.back_to_menu(this); }

void CalculatorFrame::ask_exit() { navigator_.confirm_exit(this); }

void CalculatorFrame::show_various() { navigator_.show_reference(); }

void CalculatorFrame::add_own_controls(std::span<const ScreenControl> rows) {
    for (const ScreenControl& row : rows) std::visit([this](const auto& r) { add_row(r); }, row);
}

QWidget* CalculatorFrame::add_row(const Control& row) { return add_control(*this, row); }

QWidget* CalculatorFrame::add_row(const CountBox& row) {
    QLineEdit* edit = add_text_box(row.box, row.twips, INPUT_BLUE, false);
    watch_focus(edit, row.box);
    connect(edit, &QLineEdit::textChanged, this, [this, box = row.box](const QString& text) {
        if (!writing_) calculator().type(box, text.toStdString());
    });
    return edit;
}

QWidget* CalculatorFrame::add_row(const InputCombo& row) {
    SelectionCombo* combo = add_combo(row.id, row.twips);
    watch_focus(combo, row.id);
    return combo;
}

QWidget* CalculatorFrame::add_row(const ResultBox& row) {
    QLineEdit* box = add_text_box(row.box, row.twips, OUTPUT_RED, true);
    keep_figures_whole(box);
    return box;
}

QWidget* CalculatorFrame::add_row(const VolumeBarRow& row) {
    bar_ = new VolumeBar(this, QString::fromLatin1(row.name));
    bar_->setGeometry(twips_rect(row.twips));
    return bar_;
}

// Not an input: gaining the focus clears nothing.
QWidget* CalculatorFrame::add_row(const UnitCombo& row) { return add_combo(ComboBox::cboun, row.twips); }

QLineEdit* CalculatorFrame::add_text_box(TextBox box, const QRect& twips, const QColor& ink,
                                         bool read_only) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(qt_text(control_name(box)));
    edit->setGeometry(twips_rect(twips));
    edit->setFont(font_of(FontRole::box));
    edit->setReadOnly(read_only);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, ink);
    edit->setPalette(palette);
    text_boxes_[box] = edit;
    return edit;
}

// The list as the screen's calculator has it; a choice or an edit of its
// field goes to the calculator, which says what the field shows then.
SelectionCombo* CalculatorFrame::add_combo(ComboBox id, const QRect& twips) {
    const auto& lists = screen_lists(kind_);
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [id](const ScreenList& l) { return l.id == id; });
    if (list == lists.end()) throw std::logic_error("a list the calculator does not have");
    QStringList items;
    for (const std::string& item : list->items) items << qt_text(item);
    auto* combo = new SelectionCombo(this, qt_text(control_name(id)), items,
                                     qt_text(list->default_text), qt_text(list->initial_text));
    combo->setGeometry(twips_rect(twips));
    if (list->locked) combo->set_locked(true);
    connect(combo, &QComboBox::activated, this, [this, combo, id](int index) {
        calculator().choose(id, combo->itemText(index).toStdString());
    });
    combo->set_edit_handler([this, id] { calculator().edit_list(id); });
    combos_[id] = combo;
    return combo;
}

void CalculatorFrame::set_tab_order(std::initializer_list<const char*> names) {
    std::vector<QWidget*> order;
    for (const char* name : names) order.push_back(&control_named<QWidget>(*this, name));
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    if (!order.empty()) order.front()->setFocus();
}

void CalculatorFrame::add_ring() {
    const auto ring = calculator().ring();
    if (ring.empty()) return;
    std::vector<QLineEdit*> boxes;
    for (const TextBox box : ring) boxes.push_back(text_box(box));
    new FocusRing(boxes,
                  [this](QLineEdit* from, bool forward) -> QLineEdit* {
                      for (const auto& [box, edit] : text_boxes_) {
                          if (edit != from) continue;
                          const auto next = calculator().ring_neighbour(box, forward);
                          return next ? text_box(*next) : nullptr;
                      }
                      return nullptr;
                  },
                  this);
}

void CalculatorFrame::watch_focus(QWidget* input, InputControl control) {
    inputs_.emplace(input, control);
    input->installEventFilter(this);
}

// The user moving into an input (Tab, mouse, access key, or the focus set
// by the screen's own code) clears the results; the focus merely coming
// back when the window is activated again, a message box closes or a
// drop-down list closes does not.
bool CalculatorFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !writing_) {
        const auto it = inputs_.find(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (it != inputs_.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            calculator().enter_input(it->second);
        }
    }
    return StandardWindow::eventFilter(watched, event);
}

QLineEdit* CalculatorFrame::text_box(TextBox box) const { return text_boxes_.at(box); }

std::optional<CalculationRecord> CalculatorFrame::shown_record() const {
    return calculator().shown_record();
}

// The calculator's display: each write of a control, which runs nothing of
// the calculator's.

void CalculatorFrame::warn(std::string_view message) {
    boxes_.ask(this, warning_request(qt_text(message)));
}

void CalculatorFrame::show_text(TextBox box, std::string_view text) {
    const QScopedValueRollback writing(writing_, true);
    text_boxes_.at(box)->setText(qt_text(text));
}

void CalculatorFrame::show_choice(ComboBox combo, std::string_view text) {
    const QScopedValueRollback writing(writing_, true);
    combos_.at(combo)->show(qt_text(text));
}

void CalculatorFrame::show_position(int position) {
    const QScopedValueRollback writing(writing_, true);
    bar_->setValue(position);
}

void CalculatorFrame::enable_bar(bool enabled) { bar_->setEnabled(enabled); }

// The notice lies over the result rows while it is shown; its lines stay in
// it when it is hidden.
void CalculatorFrame::show_notice(std::span<const std::string_view> lines) {
    auto& notice = control_named<QListWidget>(*this, "mensaje");
    notice.setVisible(true);
    notice.clear();
    for (std::string_view line : lines) notice.addItem(qt_text(line));
}

void CalculatorFrame::hide_notice() { control_named<QListWidget>(*this, "mensaje").setVisible(false); }

void CalculatorFrame::move_focus(TextBox box) {
    const QScopedValueRollback writing(writing_, true);
    text_boxes_.at(box)->setFocus(Qt::OtherFocusReason);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_calculator_frame.cpp"
