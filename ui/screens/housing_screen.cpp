#include "screens/housing_screen.h"

#include <QLineEdit>

#include "platform/core_text.h"
#include "widgets/selection_combo.h"
#include "zoltera/input_choices.h"

namespace zoltera::ui {

namespace {

// The entries of cbohab, in the order of RoomsPerDwelling.
const QStringList ROOMS_ITEMS = qt_texts(ROOMS_PER_DWELLING_TEXTS);
// Baths (Combo5) or showers (Combo6) per dwelling.
const ComboChoices APPLIANCES{qt_texts(APPLIANCES_PER_DWELLING_TEXTS), QStringLiteral("1")};

CalculatorStyle housing_style() {
    return {QStringLiteral("viviendas"),
            QStringLiteral("ZOLTERA VIVIENDAS"),
            {{"txtva", nullptr, {1000, 360}}}};
}

}  // namespace

HousingScreen::HousingScreen(Navigator& navigator, MessageBoxes& boxes)
    : SizingScreen(navigator, boxes, housing_style()) {
    using enum ComboBox;
    const FontRole big = FontRole::label;
    const ComboChoices rooms{ROOMS_ITEMS, ROOMS_ITEMS.front()};
    // clang-format off
    const ScreenControl controls[] = {
     //                name or id       left   top  width height  text or items
        label(        "Label1",       { 480, 1320, 2295,  375}, "Número viviendas", big),
        // Moving into txtnv empties the results but leaves the bar as it is.
        CountBox{     TextBox::txtnv, {3000, 1320, 1000,  360}, ClearMode::results_only},
        label(        "Label2",       { 480, 1920, 2415,  495}, "Nº Bañeras/vivienda", big),
        InputCombo{   Combo5,         {3000, 1920, 1000,  360}, APPLIANCES},
        label(        "Label11",      {4380, 1560, 1335,  255}, "litros/bañera"),
        InputCombo{   Combo4,         {4560, 1920,  855,  360}, BATH_LITRES},
        label(        "Label3",       { 480, 2520, 2535,  375}, "Nº Duchas/vivienda", big),
        InputCombo{   Combo6,         {3000, 2520, 1000,  360}, APPLIANCES},
        label(        "Label7",       { 480, 3240, 2175,  255}, "Nº Hab./vivienda", big),
        InputCombo{   cbohab,         {2520, 3240, 1485,  360}, rooms},
        framed_image( "Image1",       {6000, 1080, 1860, 2865}, "photo_housing"),
        label(        "Label4",       {6240, 3960, 1575,  375}, "VIVIENDAS", FontRole::heading),
    };
    // clang-format on
    add_own_controls(controls);
    // The litres per bath belong to the baths.
    add_line(3990, 2070, 4560, 2070, 1);
    set_tab_order({"txtnv", "Command1", "txtva", "txtp", "Command2", "hscvas", "cboun", "Command4",
                   "Command3", "Combo1", "Combo2", "Combo3", "cbohab", "Combo4", "Combo5", "Combo6",
                   "Command5"});
}

HousingInputs HousingScreen::read_inputs() const {
    HousingInputs inputs;
    inputs.count_text = text_of(TextBox::txtnv);
    inputs.baths_per_dwelling = combo_real(ComboBox::Combo5);
    inputs.showers_per_dwelling = combo_real(ComboBox::Combo6);
    inputs.bath_litres = combo_real(ComboBox::Combo4);
    inputs.rooms = static_cast<RoomsPerDwelling>(chosen_index(ComboBox::cbohab));
    inputs.temperatures = temperatures();
    return inputs;
}

void HousingScreen::check_count(TextBox, const std::string& text) {
    model_.validate_count_text(text, view_);
}

// In this order: the count box's check runs on its emptying, before the
// model is reset.
void HousingScreen::restart() {
    model_.restart(view_);
    restore_defaults({ComboBox::cboun, ComboBox::cbohab, ComboBox::Combo1, ComboBox::Combo2,
                      ComboBox::Combo3, ComboBox::Combo4, ComboBox::Combo5, ComboBox::Combo6});
    text_box(TextBox::txtnv)->setFocus(Qt::OtherFocusReason);  // runs clear_results
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_housing_screen.cpp"
