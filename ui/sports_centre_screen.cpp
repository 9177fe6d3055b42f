#include "sports_centre_screen.h"

#include <QLineEdit>
#include <QListWidget>

#include "controls.h"
#include "focus_ring.h"
#include "selection_combo.h"
#include "twips.h"

namespace zoltera::ui {

namespace {

CalculatorStyle sports_centre_style() {
    using enum FrameControl;
    return {QStringLiteral("polideportivo"),
            QStringLiteral("ZOLTERA POLIDEPORTIVOS"),
            {{back_button, QStringLiteral("Command3"), {}},
             {exit_button, QStringLiteral("Command2"), {}},
             {volume_label, QStringLiteral("Label3"), QSize(1575, 615)},
             {power_label, QStringLiteral("Label4"), QSize(1215, 615)}}};
}

// The notice list: hidden until the model shows the notice; its lines keep
// the order they were given, and choosing one only highlights it.
QListWidget& make_notice_list(QWidget& parent) {
    auto* list = new QListWidget(&parent);
    list->setObjectName(QStringLiteral("mensaje"));
    list->setGeometry(twips_rect(240, 5760, 4335, 1680));
    list->setFont(font_of(FontRole::notice));
    QPalette red = list->palette();
    red.setColor(QPalette::Text, OUTPUT_RED);
    list->setPalette(red);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVisible(false);
    return *list;
}

}  // namespace

SportsCentreScreen::SportsCentreScreen(Navigator& navigator, MessageBoxes& boxes)
    : CalculatorFrame(navigator, boxes, sports_centre_style()), mensaje_(make_notice_list(*this)) {
    build_own_controls();
    // While shown, the notice covers the volume and power rows.
    mensaje_.raise();
    new FocusRing({txtnd_, txtmdh_}, this);
    using enum FrameControl;
    set_tab_order({txtnd_, control(txtva), control(txtp), control(calculate_button),
                   control(hscvas), control(cboun), control(back_button), txtmdh_,
                   control(reset_button), control(various_button), control(Combo1),
                   control(Combo2), control(Combo3), control(exit_button),
                   combo(ComboBox::Combo4), combo(ComboBox::Combo5), combo(ComboBox::Combo6),
                   &mensaje_});
}

void SportsCentreScreen::build_own_controls() {
    auto count_box = [this](TextBox box, const QRect& twips) {
        return add_count_box(box, twips, ClearMode::results_and_bar,
                             [this, box](const std::string& text) {
                                 sizing_.validate_count_text(box, text, view_);
                             });
    };
    add_label(QStringLiteral("Label1"), QStringLiteral("Número de duchas"), {480, 1200, 2055, 615}, FontRole::label);
    txtnd_ = count_box(TextBox::txtnd, {2640, 1200, 1000, 360});
    // The flow's entries end in a blank; the default written back has none.
    add_combo(ComboBox::Combo4, {4560, 1200, 855, 360},
              {{QStringLiteral("10 "), QStringLiteral("12 "), QStringLiteral("15 ")}, QStringLiteral("12"),
               QStringLiteral("12 ")});
    add_label(QStringLiteral("Label11"), QStringLiteral("consumo/ducha"), {4080, 1680, 1575, 255}, FontRole::text);
    add_label(QStringLiteral("Label7"), QStringLiteral("[l / min.]"), {4560, 1920, 1095, 255}, FontRole::text);
    add_label(QStringLiteral("Label2"), QStringLiteral("Duración período punta (h)"),
              {480, 1920, 2055, 615}, FontRole::label);
    add_combo(ComboBox::Combo5, {2640, 1920, 975, 360},
              {{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
               QStringLiteral("4")});
    add_label(QStringLiteral("Label6"), QStringLiteral("Afluencia máxima personas/hora"),
              {480, 2640, 2055, 615}, FontRole::label);
    txtmdh_ = count_box(TextBox::txtmdh, {2640, 2640, 1000, 360});
    // The only way of use the model knows.
    const QString spread = QStringLiteral("Distribuida en 1 hora");
    add_combo(ComboBox::Combo6, {480, 3360, 3135, 360}, {{spread}, spread})->set_locked(true);
    make_image(this, QStringLiteral("Image3"), QStringLiteral("photo_sports"),
               twips_rect(6000, 1080, 1860, 2865), true);
    add_label(QStringLiteral("Label5"), QStringLiteral("POLIDEPORTIVOS (uso general)"),
              {4560, 3960, 3375, 375}, FontRole::text);
    add_label(QStringLiteral("Label13"), QStringLiteral("(Duchas con pulsador "),
              {5520, 4320, 2295, 375}, FontRole::text);
    add_label(QStringLiteral("Label12"), QStringLiteral("temporizado y sin cabina)."),
              {5160, 4560, 2775, 375}, FontRole::text);
    // The flow belongs to the showers, the way of use to the arrivals.
    add_line(3645, 1380, 4560, 1380, 1);
    add_line(3465, 3000, 3465, 3360, 1);
}

SportsCentreInputs SportsCentreScreen::read_inputs() const {
    SportsCentreInputs inputs;
    inputs.showers_text = txtnd_->text().toStdString();
    inputs.persons_text = txtmdh_->text().toStdString();
    inputs.peak_hours = combo_real(ComboBox::Combo5);
    inputs.shower_flow = combo_real(ComboBox::Combo4);
    inputs.temperatures = temperatures();
    return inputs;
}

void SportsCentreScreen::calculate() { sizing_.calculate(read_inputs(), view_); }

void SportsCentreScreen::step_volume(int position) { sizing_.step_volume(position, shown_unit(), view_); }

void SportsCentreScreen::restart() {
    view_.hide_notice();
    sizing_.reset();
    // Emptying a count box runs its validator, which accepts the empty text.
    for (TextBox box : {TextBox::txtva, TextBox::txtp, TextBox::txtnd, TextBox::txtmdh}) show_text(box, "");
    enable_bar(false);  // the bar keeps its position
    restore_defaults({ComboBox::Combo1, ComboBox::Combo2, ComboBox::Combo3, ComboBox::Combo4,
                      ComboBox::Combo5, ComboBox::Combo6, ComboBox::cboun});
    txtnd_->setFocus(Qt::OtherFocusReason);  // runs clear_results
}

}  // namespace zoltera::ui
