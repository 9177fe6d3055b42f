#include "screens/hotel_screen.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/core_text.h"
#include "widgets/focus_ring.h"
#include "widgets/selection_combo.h"

namespace zoltera::ui {

namespace {

// The entries of cboes, in the order of StarRating.
const QStringList STAR_ITEMS = qt_texts(STAR_RATING_TEXTS);

CalculatorStyle hotel_style() {
    return {QStringLiteral("hoteles"),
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
        InputCombo{     Combo4,       {4440, 1560,  855,  360}, BATH_LITRES},
        label(          "Label1",     {4320, 2880, 1455,  255}, "Nº Estrellas", FontRole::label),
        InputCombo{     cboes,        {4680, 3240,  645,  360}, {STAR_ITEMS, STAR_ITEMS.front()}},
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
    std::vector<QLineEdit*> ring;
    for (const RoomType type : ROOM_TYPES) ring.push_back(text_box(room_box(type)));
    new FocusRing(ring, this);
}

HotelInputs HotelScreen::read_inputs() const {
    HotelInputs inputs;
    for (const RoomType type : ROOM_TYPES) {
        inputs.room_texts[static_cast<std::size_t>(type)] = text_of(room_box(type));
    }
    inputs.stars = static_cast<StarRating>(chosen_index(ComboBox::cboes));
    inputs.bath_litres = combo_real(ComboBox::Combo4);
    inputs.temperatures = temperatures();
    return inputs;
}

// Each box checks the count of its own kind of room.
void HotelScreen::check_count(TextBox box, const std::string& text) {
    const auto room = std::ranges::find(ROOM_TYPES, box, room_box);
    if (room != ROOM_TYPES.end()) model_.validate_room_text(*room, text, view_);
}

// In this order: the room boxes' checks run on their emptying, before txtva
// is emptied and the model reset.
void HotelScreen::restart() {
    model_.restart(view_);
    restore_defaults({ComboBox::cboun, ComboBox::cboes, ComboBox::Combo1, ComboBox::Combo2,
                      ComboBox::Combo3, ComboBox::Combo4});
    // Runs clear_results.
    text_box(room_box(RoomType::double_bath))->setFocus(Qt::OtherFocusReason);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_hotel_screen.cpp"
