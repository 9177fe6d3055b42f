#include "calculator_frame.h"

#include "zoltera/entry_number.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "action_gate.h"
#include "controls.h"
#include "fonts.h"
#include "message_boxes.h"
#include "result_figure.h"
#include "selection_combo.h"
#include "shell.h"
#include "twips.h"
#include "volume_bar.h"

namespace zoltera::ui {

namespace {

struct SharedPlace {
    FrameControl id;
    const char* name;
    int left, top, width, height;  // twips
};

// clang-format off
constexpr SharedPlace SHARED_PLACES[] = {
    {FrameControl::Combo1,         "Combo1",   3120, 4200,  855, 360},
    {FrameControl::Combo2,         "Combo2",   3120, 4680,  855, 360},
    {FrameControl::Combo3,         "Combo3",   3120, 5160,  855, 360},
    {FrameControl::Label8,         "Label8",    480, 4200, 1455, 375},
    {FrameControl::Label9,         "Label9",    480, 4680, 2295, 375},
    {FrameControl::Label10,        "Label10",   480, 5160, 2415, 375},
    {FrameControl::txtva,          "txtva",    2160, 6000, 1000, 315},
    {FrameControl::hscvas,         "hscvas",   3480, 6000, 1000, 315},
    {FrameControl::volume_label,   "Label5",    480, 5760, 1575, 735},
    {FrameControl::txtp,           "txtp",     2160, 6840, 1000, 315},
    {FrameControl::cboun,          "cboun",    3480, 6840, 1000, 360},
    {FrameControl::power_label,    "Label6",    480, 6600, 1095, 615},
    {FrameControl::calculate_button, "Command1", 5040, 5040, 1245, 855},
    {FrameControl::reset_button,   "Command4", 6600, 5040, 1245, 855},
    {FrameControl::back_button,    "Command2", 5040, 6360, 1245, 855},
    {FrameControl::exit_button,    "Command3", 6600, 6360, 1245, 855},
    {FrameControl::various_button, "Command5", 6240,  240, 1455, 375},
};
// clang-format on

const SharedPlace& shared_place(FrameControl id) {
    return *std::find_if(std::begin(SHARED_PLACES), std::end(SHARED_PLACES),
                         [id](const SharedPlace& place) { return place.id == id; });
}

QStringList whole_numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

QString from_view(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

PowerUnit unit_of(const QString& text) {
    return text == from_view(unit_text(PowerUnit::kcal_per_h)) ? PowerUnit::kcal_per_h : PowerUnit::kW;
}

QLineEdit* make_text_box(QWidget* parent, const QString& name, const QRect& pixels, const QColor& ink,
                         bool locked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(pixels);
    box->setFont(system_font());
    box->setReadOnly(locked);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ink);
    box->setPalette(palette);
    return box;
}

const QColor INPUT_BLUE{0x00, 0x00, 0xFF};
const QColor RESULT_RED{0xFF, 0x00, 0x00};

QRect pixels_of(const QRect& twips) {
    return twips_rect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

CalculatorFrame::CalculatorFrame(Shell& shell, const CalculatorStyle& style)
    : StandardWindow({style.object_name, style.caption,
                      {STANDARD_WIDTH_TWIPS, STANDARD_HEIGHT_TWIPS},
                      QStringLiteral("title_banner_calc")}),
      shell_(shell),
      overrides_(style.overrides) {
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
    build_shared_controls();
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

QString CalculatorFrame::name_of(FrameControl id) const {
    for (const FrameOverride& o : overrides_) {
        if (o.control == id && !o.name.isEmpty()) return o.name;
    }
    return QString::fromLatin1(shared_place(id).name);
}

QRect CalculatorFrame::place(FrameControl id) const {
    const SharedPlace& p = shared_place(id);
    QSize size(p.width, p.height);
    for (const FrameOverride& o : overrides_) {
        if (o.control == id && o.size_twips.isValid()) size = o.size_twips;
    }
    return twips_rect(p.left, p.top, size.width(), size.height());
}

void CalculatorFrame::build_shared_controls() {
    using enum FrameControl;
    const QFont label_font = arial_font(11.25, true);
    const QFont picture_font = arial_font(8.25, true);
    auto label = [&](FrameControl id, const QString& text) {
        controls_[id] = make_label(this, name_of(id), text, place(id), label_font);
    };
    auto picture_button = [&](FrameControl id, const QString& caption, const QString& picture) {
        controls_[id] = make_picture_button(this, name_of(id), caption, picture, place(id), picture_font);
    };

    label(Label8, QStringLiteral("Tª red  [ºC]"));
    label(Label9, QStringLiteral("Tª utilización [ºC]"));
    label(Label10, QStringLiteral("Tª acumulación [ºC]"));
    label(volume_label, QStringLiteral("Volumen acumulación"));
    label(power_label, QStringLiteral("Potencia caldera"));

    controls_[Combo1] = make_combo(ComboBox::Combo1, place(Combo1), whole_numbers(5, 15), "10", {});
    controls_[Combo2] = make_combo(ComboBox::Combo2, place(Combo2), whole_numbers(42, 50), "45", {});
    controls_[Combo3] = make_combo(ComboBox::Combo3, place(Combo3), whole_numbers(57, 60), "60", {});
    for (FrameControl id : {Combo1, Combo2, Combo3}) watch_focus(controls_[id], ClearMode::results_and_bar);

    auto* volume = make_text_box(this, name_of(txtva), place(txtva), RESULT_RED, true);
    auto* power = make_text_box(this, name_of(txtp), place(txtp), RESULT_RED, true);
    controls_[txtva] = text_boxes_[TextBox::txtva] = volume;
    controls_[txtp] = text_boxes_[TextBox::txtp] = power;
    keep_figures_whole(volume);
    keep_figures_whole(power);

    bar_ = new VolumeBar(this, name_of(hscvas));
    bar_->setGeometry(place(hscvas));
    controls_[hscvas] = bar_;

    // cboun is not an input: gaining the focus clears nothing.
    unit_ = make_combo(ComboBox::cboun, place(cboun),
                       {from_view(unit_text(PowerUnit::kcal_per_h)), from_view(unit_text(PowerUnit::kW))},
                       from_view(unit_text(PowerUnit::kW)), {});
    controls_[cboun] = unit_;

    picture_button(calculate_button, QStringLiteral("&CALCULAR"), QStringLiteral("icon_calculate"));
    picture_button(reset_button, QStringLiteral("&REINICIAR"), QStringLiteral("icon_reset"));
    picture_button(back_button, QStringLiteral("&ATRAS"), QStringLiteral("icon_back"));
    picture_button(exit_button, QStringLiteral("&SALIR"), QStringLiteral("icon_exit"));
    controls_[various_button] = make_text_button(this, name_of(various_button), QStringLiteral("&VARIOS"),
                                                 place(various_button), ACCENT_SALMON,
                                                 arial_font(9.75, true));
}

void CalculatorFrame::wire_shared_controls() {
    using enum FrameControl;
    auto clicked = [this](FrameControl id, std::function<void()> action) {
        action_gate::on_click(static_cast<QAbstractButton*>(controls_[id]), this, std::move(action));
    };
    clicked(calculate_button, [this] { calculate(); });
    clicked(reset_button, [this] { restart(); });
    clicked(back_button, [this] { shell_.back_to_menu(this); });
    clicked(exit_button, [this] { shell_.confirm_exit(this); });
    clicked(various_button, [this] { shell_.show_reference(); });

    // A move of the user's (arrow, track, drag, key, wheel) that the gate
    // refuses leaves the box where it was.
    connect(bar_, &QScrollBar::actionTriggered, this, [this] {
        if (!action_gate::admits(bar_)) bar_->setSliderPosition(bar_->value());
    });
    connect(bar_, &QScrollBar::valueChanged, this, &CalculatorFrame::on_bar_changed);
    connect(unit_, &QComboBox::activated, this, [this](int index) {
        model().set_power_unit(unit_of(unit_->itemText(index)), view());
    });
}

void CalculatorFrame::on_bar_changed(int value) {
    model().position = static_cast<std::int16_t>(value);
    step_volume(value);
}

SelectionCombo* CalculatorFrame::make_combo(ComboBox id, const QRect& pixels, const QStringList& items,
                                            const QString& default_text, const QString& initial_text) {
    auto* combo = new SelectionCombo(this, from_view(control_name(id)), items,
                                     default_text, initial_text);
    combo->setGeometry(pixels);
    combos_[id] = combo;
    return combo;
}

QLineEdit* CalculatorFrame::add_count_box(TextBox box, const QRect& twips, ClearMode mode,
                                          std::function<void(const std::string&)> validator) {
    auto* edit = make_text_box(this, from_view(control_name(box)), pixels_of(twips),
                               INPUT_BLUE, false);
    text_boxes_[box] = edit;
    watch_focus(edit, mode);
    connect(edit, &QLineEdit::textChanged, this,
            [validator = std::move(validator)](const QString& text) { validator(text.toStdString()); });
    return edit;
}

SelectionCombo* CalculatorFrame::add_combo(ComboBox id, const QRect& twips, const QStringList& items,
                                           const QString& default_text, const QString& initial_text) {
    SelectionCombo* combo = make_combo(id, pixels_of(twips), items, default_text, initial_text);
    watch_focus(combo, ClearMode::results_and_bar);
    return combo;
}

QLabel* CalculatorFrame::add_label(const QString& name, const QString& text, const QRect& twips,
                                   double points) {
    return make_label(this, name, text, pixels_of(twips), arial_font(points, true));
}

void CalculatorFrame::set_tab_order(const std::vector<QWidget*>& order) {
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    if (!order.empty()) order.front()->setFocus();
}

void CalculatorFrame::watch_focus(QWidget* input, ClearMode mode) {
    inputs_[input] = mode;
    input->installEventFilter(this);
}

// The user moving into an input (Tab, mouse, access key, or the focus set
// by the screen's own code) clears the results; the focus merely coming
// back when the window is activated again, a message box closes or a
// drop-down list closes does not.
bool CalculatorFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto it = inputs_.find(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (it != inputs_.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            clear_results(it->second);
        }
    }
    return StandardWindow::eventFilter(watched, event);
}

void CalculatorFrame::clear_results(ClearMode mode) {
    text_boxes_.at(TextBox::txtva)->clear();
    text_boxes_.at(TextBox::txtp)->clear();
    if (mode == ClearMode::results_and_bar) bar_->setEnabled(false);
}

PowerUnit CalculatorFrame::shown_unit() const {
    return unit_of(unit_->currentText());
}

// The selection guard keeps every combo's text its default or one of its
// items, each a number (blanks around it ignored); the default stands in
// should that ever fail.
double CalculatorFrame::combo_real(ComboBox id) const {
    const SelectionCombo* c = combos_.at(id);
    if (const auto shown = read_entry_number(c->currentText().toStdString())) return *shown;
    return read_entry_number(c->default_text().toStdString()).value_or(0);
}

WaterTemperatures CalculatorFrame::temperatures() const {
    return {combo_real(ComboBox::Combo1), combo_real(ComboBox::Combo2), combo_real(ComboBox::Combo3)};
}

int CalculatorFrame::chosen_index(ComboBox id) const {
    const SelectionCombo* c = combos_.at(id);
    return std::max(0, c->findText(c->currentText()));
}

void CalculatorFrame::restore_defaults(std::initializer_list<ComboBox> ids) {
    for (ComboBox id : ids) combos_.at(id)->write_text(combos_.at(id)->default_text());
}

void CalculatorFrame::warn(std::string_view message) {
    shell_.message_boxes().ask(this, warning_request(from_view(message)));
}

void CalculatorFrame::show_text(TextBox box, std::string_view text) {
    text_boxes_.at(box)->setText(from_view(text));  // a changed count box runs its validator
}

void CalculatorFrame::show_choice(ComboBox combo, std::string_view text) {
    combos_.at(combo)->write_text(from_view(text));
}

void CalculatorFrame::show_position(int position) {
    bar_->setValue(position);  // a change runs step_volume through valueChanged
}

void CalculatorFrame::enable_bar(bool enabled) { bar_->setEnabled(enabled); }

QWidget* CalculatorFrame::control(FrameControl id) const { return controls_.at(id); }

QLineEdit* CalculatorFrame::text_box(TextBox box) const { return text_boxes_.at(box); }

SelectionCombo* CalculatorFrame::combo(ComboBox id) const { return combos_.at(id); }

QScrollBar* CalculatorFrame::volume_bar() const { return bar_; }

}  // namespace zoltera::ui
