#include "screens/housing_screen.h"

#include "platform/core_text.h"

namespace zoltera::ui {

namespace {

CalculatorStyle housing_style() {
    return {BuildingKind::housing,
            QStringLiteral("viviendas"),
            QStringLiteral("ZOLTERA VIVIENDAS"),
            {{"txtva", nullptr, {1000, 360}}}};
}

}  // namespace

HousingScreen::HousingScreen(Navigator& navigator, MessageBoxes& boxes)
    : SizingScreen(navigator, boxes, housing_style()) {
    using enum ComboBox;
    const FontRole big = FontRole::label;
    // clang-format off
    const ScreenControl controls[] = {
     //                name or id       left   top  width height  text or items
        label(        "Label1",       { 480, 1320, 2295,  375}, "Número viviendas", big),
        CountBox{     TextBox::txtnv, {3000, 1320, 1000,  360}},
        label(        "Label2",       { 480, 1920, 2415,  495}, "Nº Bañeras/vivienda", big),
        InputCombo{   Combo5,         {3000, 1920, 1000,  360}},
        label(        "Label11",      {4380, 1560, 1335,  255}, "litros/bañera"),
        InputCombo{   Combo4,         {4560, 1920,  855,  360}},
        label(        "Label3",       { 480, 2520, 2535,  375}, "Nº Duchas/vivienda", big),
        InputCombo{   Combo6,         {3000, 2520, 1000,  360}},
        label(        "Label7",       { 480, 3240, 2175,  255}, "Nº Hab./vivienda", big),
        InputCombo{   cbohab,         {2520, 3240, 1485,  360}},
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

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_housing_screen.cpp"
