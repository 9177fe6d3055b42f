#include "menu_screen.h"

#include <QAbstractButton>
#include <functional>

#include "action_gate.h"
#include "controls.h"

namespace zoltera::ui {

namespace {

// clang-format off
constexpr Control CONTROLS[] = {
 // name        kind                  left   top  width height  text               font               colour         picture
    {"Command1", Kind::text_button,    { 480, 1680, 1600,  500}, "&VIVIENDAS",      FontRole::text,    WHITE},
    {"Command2", Kind::text_button,    {3120, 1680, 1600,  500}, "&HOTELES",        FontRole::text,    WHITE},
    {"Command3", Kind::text_button,    {5520, 1680, 2200,  500}, "&POLIDEPORTIVOS", FontRole::text,    WHITE},
    {"Command4", Kind::picture_button, {3240, 6480, 1245,  855}, "&SALIR",          FontRole::caption, {},            "icon_exit"},
    {"Command5", Kind::text_button,    {6600,  240,  975,  375}, "&v1.0",           FontRole::text,    ACCENT_SALMON},
    {"Image1",   Kind::framed_image,   { 360, 2520, 1860, 2865}, "",                FontRole::text,    {},            "photo_housing"},
    {"Image2",   Kind::framed_image,   {3000, 2520, 1860, 2865}, "",                FontRole::text,    {},            "photo_hotel"},
    {"Image3",   Kind::framed_image,   {5640, 2520, 1860, 2865}, "",                FontRole::text,    {},            "photo_sports"},
};
// clang-format on

}  // namespace

MenuScreen::MenuScreen(Navigator& navigator)
    : StandardWindow({QStringLiteral("Form1"), QStringLiteral("ZOLTERA"),
                      {STANDARD_WIDTH_TWIPS, STANDARD_HEIGHT_TWIPS},
                      QStringLiteral("title_banner_menu")}) {
    add_standard_frame();
    add_controls(*this, CONTROLS);

    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Command1", [&navigator] { navigator.open_calculator(ScreenId::viviendas); }},
        {"Command2", [&navigator] { navigator.open_calculator(ScreenId::hoteles); }},
        {"Command3", [&navigator] { navigator.open_calculator(ScreenId::polideportivo); }},
        {"Command4", [this, &navigator] { navigator.confirm_exit(this); }},
        {"Command5", [&navigator] { navigator.show_about(); }},
    };
    for (const auto& [name, action] : actions) action_gate::on_click(&button_named(*this, name), this, action);
    button_named(*this, "Command1").setFocus();
}

}  // namespace zoltera::ui
