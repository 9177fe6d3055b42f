#include "housing_screen.h"

#include <QLineEdit>

#include "controls.h"
#include "selection_combo.h"
#include "twips.h"

namespace zoltera::ui {

namespace {

// The entries of cbohab, in the order of RoomsPerDwelling.
const QStringList ROOMS_ITEMS = {QStringLiteral("Por defecto"), QStringLiteral("3 ó menos"),
                                 QStringLiteral("4"),           QStringLiteral("5"),
                                 QStringLiteral("6"),           QStringLiteral("Más de 6")};
// Baths (Combo5) or showers (Combo6) per dwelling.
const ComboChoices APPLIANCES{
    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, QStringLiteral("1")};

CalculatorStyle housing_style() {
    return {QStringLiteral("viviendas"),
            QStringLiteral("ZOLTERA VIVIENDAS"),
            {{FrameControl::txtva, {}, QSize(1000, 360)}}};
}

}  // namespace

HousingScreen::HousingScreen(Navigator& navigator, MessageBoxes& boxes)
    : CalculatorFrame(navigator, boxes, housing_style()) {
    build_own_controls();
    using enum FrameControl;
    set_tab_order({txtnv_, control(calculate_button), control(txtva), control(txtp),
                   control(back_button), control(hscvas), control(cboun), control(reset_button),
                   control(exit_button), control(Combo1), control(Combo2), control(Combo3),
                   combo(ComboBox::cbohab), combo(ComboBox::Combo4), combo(ComboBox::Combo5),
                   combo(ComboBox::Combo6), control(various_button)});
}

void HousingScreen::build_own_controls() {
    add_label(QStringLiteral("Label1"), QStringLiteral("Número viviendas"), {480, 1320, 2295, 375}, FontRole::label);
    // Focus in txtnv empties the results but leaves the bar as it is.
    txtnv_ = add_count_box(TextBox::txtnv, {3000, 1320, 1000, 360}, ClearMode::results_only,
                           [this](const std::string& text) { sizing_.validate_count_text(text, view_); });
    add_label(QStringLiteral("Label2"), QStringLiteral("Nº Bañeras/vivienda"), {480, 1920, 2415, 495}, FontRole::label);
    add_combo(ComboBox::Combo5, {3000, 1920, 1000, 360}, APPLIANCES);
    add_label(QStringLiteral("Label11"), QStringLiteral("litros/bañera"), {4380, 1560, 1335, 255}, FontRole::text);
    add_combo(ComboBox::Combo4, {4560, 1920, 855, 360}, BATH_LITRES);
    add_label(QStringLiteral("Label3"), QStringLiteral("Nº Duchas/vivienda"), {480, 2520, 2535, 375}, FontRole::label);
    add_combo(ComboBox::Combo6, {3000, 2520, 1000, 360}, APPLIANCES);
    add_label(QStringLiteral("Label7"), QStringLiteral("Nº Hab./vivienda"), {480, 3240, 2175, 255}, FontRole::label);
    add_combo(ComboBox::cbohab, {2520, 3240, 1485, 360}, {ROOMS_ITEMS, ROOMS_ITEMS.front()});
    make_image(this, QStringLiteral("Image1"), QStringLiteral("photo_housing"),
               twips_rect(6000, 1080, 1860, 2865), true);
    add_label(QStringLiteral("Label4"), QStringLiteral("VIVIENDAS"), {6240, 3960, 1575, 375}, FontRole::heading);
    // The litres per bath belong to the baths.
    add_line(3990, 2070, 4560, 2070, 1);
}

HousingInputs HousingScreen::read_inputs() const {
    HousingInputs inputs;
    inputs.count_text = txtnv_->text().toStdString();
    inputs.baths_per_dwelling = combo_real(ComboBox::Combo5);
    inputs.showers_per_dwelling = combo_real(ComboBox::Combo6);
    inputs.bath_litres = combo_real(ComboBox::Combo4);
    inputs.rooms = static_cast<RoomsPerDwelling>(chosen_index(ComboBox::cbohab));
    inputs.temperatures = temperatures();
    return inputs;
}

void HousingScreen::calculate() { sizing_.calculate(read_inputs(), view_); }

void HousingScreen::step_volume(int position) { sizing_.step_volume(position, shown_unit(), view_); }

void HousingScreen::restart() {
    show_text(TextBox::txtnv, "");  // the validator accepts the empty text
    sizing_.reset();
    show_text(TextBox::txtva, "");
    show_text(TextBox::txtp, "");
    enable_bar(false);
    restore_defaults({ComboBox::cboun, ComboBox::cbohab, ComboBox::Combo1, ComboBox::Combo2,
                      ComboBox::Combo3, ComboBox::Combo4, ComboBox::Combo5, ComboBox::Combo6});
    txtnv_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zoltera::ui
