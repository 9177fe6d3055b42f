#include "screens/sports_centre_screen.h"

#include <QLineEdit>
#include <QListWidget>

#include "platform/core_text.h"
#include "widgets/focus_ring.h"
#include "widgets/selection_combo.h"
#include "zoltera/input_choices.h"

namespace zoltera::ui {

namespace {

CalculatorStyle sports_centre_style() {
    return {QStringLiteral("polideportivo"),
            QStringLiteral("ZOLTERA POLIDEPORTIVOS"),
            {{"Command2", "Command3"},
             {"Command3", "Command2"},
             {"Label5", "Label3", {1575, 615}},
             {"Label6", "Label4", {1215, 615}}}};
}

// The flow's entries end in a blank; the default written back has none.
const ComboChoices SHOWER_FLOWS{qt_texts(SHOWER_FLOW_TEXTS), QStringLiteral("12"),
                                QStringLiteral("12 ")};
const ComboChoices PEAK_HOURS{qt_texts(PEAK_HOURS_TEXTS), QStringLiteral("4")};
// The only way of use the model knows.
const ComboChoices WAY_OF_USE{{qt_text(SPREAD_IN_ONE_HOUR)}, qt_text(SPREAD_IN_ONE_HOUR)};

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
        InputCombo{     Combo4,       {4560, 1200,  855,  360}, SHOWER_FLOWS},
        label(          "Label11",    {4080, 1680, 1575,  255}, "consumo/ducha"),
        label(          "Label7",     {4560, 1920, 1095,  255}, "[l / min.]"),
        label(          "Label2",     { 480, 1920, 2055,  615}, "Duración período punta (h)", big),
        InputCombo{     Combo5,       {2640, 1920,  975,  360}, PEAK_HOURS},
        label(          "Label6",     { 480, 2640, 2055,  615}, "Afluencia máxima personas/hora",
                        big),
        CountBox{       txtmdh,       {2640, 2640, 1000,  360}},
        InputCombo{     Combo6,       { 480, 3360, 3135,  360}, WAY_OF_USE, true},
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
    new FocusRing({text_box(TextBox::txtnd), text_box(TextBox::txtmdh)}, this);
    set_tab_order({"txtnd", "txtva", "txtp", "Command1", "hscvas", "cboun", "Command3", "txtmdh",
                   "Command4", "Command5", "Combo1", "Combo2", "Combo3", "Command2", "Combo4",
                   "Combo5", "Combo6", "mensaje"});
}

SportsCentreInputs SportsCentreScreen::read_inputs() const {
    SportsCentreInputs inputs;
    inputs.showers_text = text_of(TextBox::txtnd);
    inputs.persons_text = text_of(TextBox::txtmdh);
    inputs.peak_hours = combo_real(ComboBox::Combo5);
    inputs.shower_flow = combo_real(ComboBox::Combo4);
    inputs.temperatures = temperatures();
    return inputs;
}

void SportsCentreScreen::check_count(TextBox box, const std::string& text) {
    model_.validate_count_text(box, text, view_);
}

// In this order: the notice goes first, and the count boxes' checks run on
// their emptying after the model is reset.
void SportsCentreScreen::restart() {
    model_.restart(view_);
    restore_defaults({ComboBox::Combo1, ComboBox::Combo2, ComboBox::Combo3, ComboBox::Combo4,
                      ComboBox::Combo5, ComboBox::Combo6, ComboBox::cboun});
    text_box(TextBox::txtnd)->setFocus(Qt::OtherFocusReason);  // runs clear_results
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_sports_centre_screen.cpp"
