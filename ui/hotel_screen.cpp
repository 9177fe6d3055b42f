#include "hotel_screen.h"

#include <QLineEdit>

#include "controls.h"
#include "focus_ring.h"
#include "selection_combo.h"
#include "twips.h"

namespace zoltera::ui {

namespace {

// The entries of cboes, in the order of StarRating.
const QStringList STAR_ITEMS = {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                                QStringLiteral("2-1")};

CalculatorStyle hotel_style() {
    return {QStringLiteral("hoteles"),
            QStringLiteral("ZOLTERA HOTELES"),
            {{FrameControl::power_label, {}, QSize(1335, 615)}}};
}

}  // namespace

HotelScreen::HotelScreen(Navigator& navigator, MessageBoxes& boxes)
    : CalculatorFrame(navigator, boxes, hotel_style()) {
    build_own_controls();
    using enum FrameControl;
    set_tab_order({control(back_button), control(calculate_button), room(RoomType::double_bath),
                   room(RoomType::single_bath), control(txtva), control(txtp),
                   room(RoomType::double_shower), combo(ComboBox::cboes), control(hscvas),
                   control(cboun), control(reset_button), control(exit_button), control(Combo3),
                   control(Combo1), control(Combo2), combo(ComboBox::Combo4),
                   room(RoomType::single_shower), control(various_button)});
    // Created on its first showing: the focus goes into txtnhd, not to
    // ATRAS, the first of the Tab order.
    room(RoomType::double_bath)->setFocus(Qt::OtherFocusReason);
    std::vector<QLineEdit*> ring;
    for (const RoomType type : ROOM_TYPES) ring.push_back(room(type));
    new FocusRing(ring, this);
}

void HotelScreen::build_own_controls() {
    add_label(QStringLiteral("Label2"), QStringLiteral("Hab. dobles con bañera"), {480, 1320, 2415, 375}, FontRole::text);
    add_room_box(RoomType::double_bath, {3000, 1320, 1000, 315});
    add_label(QStringLiteral("Label3"), QStringLiteral("Hab. individuales con bañera"), {480, 1800, 2295, 615},
              FontRole::text);
    add_room_box(RoomType::single_bath, {3000, 1920, 1000, 315});
    add_label(QStringLiteral("Label7"), QStringLiteral("Hab dobles con ducha"), {480, 2640, 2415, 375}, FontRole::text);
    add_room_box(RoomType::double_shower, {3000, 2640, 1000, 315});
    add_label(QStringLiteral("Label12"), QStringLiteral("Hab individuales con ducha"), {480, 3120, 2415, 615},
              FontRole::text);
    add_room_box(RoomType::single_shower, {3000, 3240, 1000, 315});

    add_label(QStringLiteral("Label11"), QStringLiteral("litros/bañera"), {4320, 1200, 1335, 255}, FontRole::text);
    add_combo(ComboBox::Combo4, {4440, 1560, 855, 360}, BATH_LITRES);
    add_label(QStringLiteral("Label1"), QStringLiteral("Nº Estrellas"), {4320, 2880, 1455, 255}, FontRole::label);
    add_combo(ComboBox::cboes, {4680, 3240, 645, 360}, {STAR_ITEMS, STAR_ITEMS.front()});

    make_image(this, QStringLiteral("Image2"), QStringLiteral("photo_hotel"),
               twips_rect(6000, 1080, 1860, 2865), true);
    add_label(QStringLiteral("Label4"), QStringLiteral("HOTELES"), {6240, 3960, 1335, 375}, FontRole::heading);
    add_label(QStringLiteral("Label13"), QStringLiteral("(Se supone hotel de ciudad)."), {4920, 4320, 3015, 375},
              FontRole::text);

    // A bracket from the two rooms-with-bath boxes into Combo4: the litres
    // per bath belong to those rooms.
    add_line(3975, 1485, 4215, 1485, 1);
    add_line(3960, 2070, 4200, 2070, 1);
    add_line(4200, 1500, 4200, 2085, 1);
    add_line(4200, 1755, 4440, 1755, 1);
}

void HotelScreen::add_room_box(RoomType type, const QRect& twips) {
    add_count_box(room_box(type), twips, ClearMode::results_and_bar,
                  [this, type](const std::string& text) { sizing_.validate_room_text(type, text, view_); });
}

HotelInputs HotelScreen::read_inputs() const {
    HotelInputs inputs;
    for (const RoomType type : ROOM_TYPES) {
        inputs.room_texts[static_cast<std::size_t>(type)] = room(type)->text().toStdString();
    }
    inputs.stars = static_cast<StarRating>(chosen_index(ComboBox::cboes));
    inputs.bath_litres = combo_real(ComboBox::Combo4);
    inputs.temperatures = temperatures();
    return inputs;
}

void HotelScreen::calculate() { sizing_.calculate(read_inputs(), view_); }

void HotelScreen::step_volume(int position) { sizing_.step_volume(position, shown_unit(), view_); }

void HotelScreen::restart() {
    // Only a box whose text changes runs its validator, which accepts the
    // empty text.
    for (const RoomType type : ROOM_TYPES) show_text(room_box(type), "");
    show_text(TextBox::txtva, "");
    sizing_.reset();
    enable_bar(false);
    show_text(TextBox::txtp, "");
    restore_defaults({ComboBox::cboun, ComboBox::cboes, ComboBox::Combo1, ComboBox::Combo2,
                      ComboBox::Combo3, ComboBox::Combo4});
    room(RoomType::double_bath)->setFocus(Qt::OtherFocusReason);
}

}  // namespace zoltera::ui
