#include "screens/menu_screen.h"

#include <QAbstractButton>
#include <functional>

#include "platform/action_gate.h"
#include "widgets/controls.h"

namespace zoltera::ui {

namespace {

// clang-format off
constexpr Control MENU_CONTROLS[] = {
 //                 name        left   top  width height  caption or picture
    text_button(   "Command1", { 480, 1680, 1600,  500}, "&VIVIENDAS"),
    text_button(   "Command2", {3120, 1680, 1600,  500}, "&HOTELES"),
    text_button(   "Command3", {5520, 1680, 2200,  500}, "&POLIDEPORTIVOS"),
    picture_button("Command4", {3240, 6480, 1245,  855}, "&SALIR", "icon_exit"),
    text_button(   "Command5", {6600,  240,  975,  375}, "&v1.0", ACCENT_SALMON),
    framed_image(  "Image1",   { 360, 2520, 1860, 2865}, "photo_housing"),
    framed_image(  "Image2",   {3000, 2520, 1860, 2865}, "photo_hotel"),
    framed_image(  "Image3",   {5640, 2520, 1860, 2865}, "photo_sports"),
};
// clang-format on

}  // namespace

MenuScreen::MenuScreen(Navigator& navigator)
    : StandardWindow({QStringLiteral("Form1"),
                      QStringLiteral("ZOLTERA"),
                      {STANDARD_WIDTH_TWIPS, STANDARD_HEIGHT_TWIPS},
                      QStringLiteral("title_banner_menu")}) {
    add_standard_frame();
    add_controls(*this, MENU_CONTROLS);

    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Command1", [&navigator] { navigator.open_calculator(ScreenId::viviendas); }},
        {"Command2", [&navigator] { navigator.open_calculator(ScreenId::hoteles); }},
        {"Command3", [&navigator] { navigator.open_calculator(ScreenId::polideportivo); }},
        {"Command4", [this, &navigator] { navigator.confirm_exit(this); }},
        {"Command5", [&navigator] { navigator.show_about(); }},
    };
    for (const auto& [name, action] : actions) {
        action_gate::on_click(&button_named(*this, name), this, action);
    }
    button_named(*this, "Command1").setFocus();
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_menu_screen.cpp"
