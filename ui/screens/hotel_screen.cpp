#include "screens/hotel_screen.h"

#include <QLineEdit>

#include "platform/core_text.h"

namespace zoltera::ui {

namespace {

CalculatorStyle hotel_style() {
    return {BuildingKind::hotel,
            QStringLiteral("hoteles"),
            QStringLiteral("ZOLTERA HOTELES"),
            {{"Label6", nullptr, {1335, 615}}}};
}

}  // namespace

HotelScreen::HotelScreen(Navigator& navigator, MessageBoxes& boxes)
    : SizingScreen(navigator, boxes, hotel_style()) {
    using enum TextBox;
    using enum ComboBox;
    // clang-format off
    const ScreenControl controls[] = {
     //                  name or id    left   top  width height  text or items
        label(          "Label2",     { 480, 1320, 2415,  375}, "Hab. dobles con bañera"),
        CountBox{       txtnhd,       {3000, 1320, 1000,  315}},
        label(          "Label3",     { 480, 1800, 2295,  615}, "Hab. individuales con bañera"),
        CountBox{       txtnhi,       {3000, 1920, 1000,  315}},
        label(          "Label7",     { 480, 2640, 2415,  375}, "Hab dobles con ducha"),
        CountBox{       txtnhcdd,     {3000, 2640, 1000,  315}},
        label(          "Label12",    { 480, 3120, 2415,  615}, "Hab individuales con ducha"),
        CountBox{       txtnhcdi,     {3000, 3240, 1000,  315}},
        label(          "Label11",    {4320, 1200, 1335,  255}, "litros/bañera"),
        InputCombo{     Combo4,       {4440, 1560,  855,  360}},
        label(          "Label1",     {4320, 2880, 1455,  255}, "Nº Estrellas", FontRole::label),
        InputCombo{     cboes,        {4680, 3240,  645,  360}},
        framed_image(   "Image2",     {6000, 1080, 1860, 2865}, "photo_hotel"),
        label(          "Label4",     {6240, 3960, 1335,  375}, "HOTELES", FontRole::heading),
        label(          "Label13",    {4920, 4320, 3015,  375}, "(Se supone hotel de ciudad)."),
    };
    // clang-format on
    add_own_controls(controls);
    // A bracket from the two rooms-with-bath boxes into Combo4: the litres
    // per bath belong to those rooms.
    add_line(3975, 1485, 4215, 1485, 1);
    add_line(3960, 2070, 4200, 2070, 1);
    add_line(4200, 1500, 4200, 2085, 1);
    add_line(4200, 1755, 4440, 1755, 1);

    set_tab_order({"Command2", "Command1", "txtnhd", "txtnhi", "txtva", "txtp", "txtnhcdd", "cboes",
                   "hscvas", "cboun", "Command4", "Command3", "Combo3", "Combo1", "Combo2",
                   "Combo4", "txtnhcdi", "Command5"});
    // Created on its first showing: the focus goes into txtnhd, not to
    // ATRAS, the first of the Tab order.
    text_box(room_box(RoomType::double_bath))->setFocus(Qt::OtherFocusReason);
    add_ring();
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_hotel_screen.cpp"
