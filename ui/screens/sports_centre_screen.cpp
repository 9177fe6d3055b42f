#include "screens/sports_centre_screen.h"

#include <QLineEdit>
#include <QListWidget>

#include "platform/core_text.h"

namespace zoltera::ui {

namespace {

CalculatorStyle sports_centre_style() {
    return {BuildingKind::sports_centre,
            QStringLiteral("polideportivo"),
            QStringLiteral("ZOLTERA POLIDEPORTIVOS"),
            {{"Command2", "Command3"},
             {"Command3", "Command2"},
             {"Label5", "Label3", {1575, 615}},
             {"Label6", "Label4", {1215, 615}}}};
}

}  // namespace

SportsCentreScreen::SportsCentreScreen(Navigator& navigator, MessageBoxes& boxes)
    : SizingScreen(navigator, boxes, sports_centre_style()) {
    using enum TextBox;
    using enum ComboBox;
    const FontRole big = FontRole::label;
    // clang-format off
    const ScreenControl controls[] = {
     //                  name or id    left   top  width height  text or items or look
        // The notice: hidden until the model shows it; its lines keep the
        // order they were given.
        list(           "mensaje",    { 240, 5760, 4335, 1680}, FontRole::notice, OUTPUT_RED),
        label(          "Label1",     { 480, 1200, 2055,  615}, "Número de duchas", big),
        CountBox{       txtnd,        {2640, 1200, 1000,  360}},
        InputCombo{     Combo4,       {4560, 1200,  855,  360}},
        label(          "Label11",    {4080, 1680, 1575,  255}, "consumo/ducha"),
        label(          "Label7",     {4560, 1920, 1095,  255}, "[l / min.]"),
        label(          "Label2",     { 480, 1920, 2055,  615}, "Duración período punta (h)", big),
        InputCombo{     Combo5,       {2640, 1920,  975,  360}},
        label(          "Label6",     { 480, 2640, 2055,  615}, "Afluencia máxima personas/hora",
                        big),
        CountBox{       txtmdh,       {2640, 2640, 1000,  360}},
        InputCombo{     Combo6,       { 480, 3360, 3135,  360}},
        framed_image(   "Image3",     {6000, 1080, 1860, 2865}, "photo_sports"),
        label(          "Label5",     {4560, 3960, 3375,  375}, "POLIDEPORTIVOS (uso general)"),
        label(          "Label13",    {5520, 4320, 2295,  375}, "(Duchas con pulsador "),
        label(          "Label12",    {5160, 4560, 2775,  375}, "temporizado y sin cabina)."),
    };
    // clang-format on
    add_own_controls(controls);
    // Choosing a line of the notice only highlights it.
    auto& notice = control_named<QListWidget>(*this, "mensaje");
    notice.setSelectionMode(QAbstractItemView::SingleSelection);
    notice.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The flow belongs to the showers, the way of use to the arrivals.
    add_line(3645, 1380, 4560, 1380, 1);
    add_line(3465, 3000, 3465, 3360, 1);
    // While shown, the notice covers the volume and power rows.
    notice.raise();
    add_ring();
    set_tab_order({"txtnd", "txtva", "txtp", "Command1", "hscvas", "cboun", "Command3", "txtmdh",
                   "Command4", "Command5", "Combo1", "Combo2", "Combo3", "Command2", "Combo4",
                   "Combo5", "Combo6", "mensaje"});
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_sports_centre_screen.cpp"
