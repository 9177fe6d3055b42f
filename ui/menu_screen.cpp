#include "menu_screen.h"

#include <QPushButton>
#include <QToolButton>

#include "action_gate.h"
#include "controls.h"
#include "fonts.h"
#include "shell.h"
#include "twips.h"

namespace zoltera::ui {

MenuScreen::MenuScreen(Shell& shell)
    : StandardWindow({QStringLiteral("Form1"), QStringLiteral("ZOLTERA"),
                      {STANDARD_WIDTH_TWIPS, STANDARD_HEIGHT_TWIPS},
                      QStringLiteral("title_banner_menu")}) {
    add_standard_frame();
    const QFont big = arial_font(9.75, true);
    // Created in tab order.
    auto* housing = make_text_button(this, "Command1", "&VIVIENDAS", twips_rect(480, 1680, 1600, 500), WHITE, big);
    auto* hotel = make_text_button(this, "Command2", "&HOTELES", twips_rect(3120, 1680, 1600, 500), WHITE, big);
    auto* sports = make_text_button(this, "Command3", "&POLIDEPORTIVOS", twips_rect(5520, 1680, 2200, 500), WHITE, big);
    auto* exit = make_picture_button(this, "Command4", "&SALIR", "icon_exit", twips_rect(3240, 6480, 1245, 855), arial_font(8.25, true));
    auto* about = make_text_button(this, "Command5", "&v1.0", twips_rect(6600, 240, 975, 375), ACCENT_SALMON, big);
    make_image(this, "Image1", "photo_housing", twips_rect(360, 2520, 1860, 2865), true);
    make_image(this, "Image2", "photo_hotel", twips_rect(3000, 2520, 1860, 2865), true);
    make_image(this, "Image3", "photo_sports", twips_rect(5640, 2520, 1860, 2865), true);

    using action_gate::on_click;
    on_click(housing, this, [&shell] { shell.open_calculator(ScreenId::viviendas); });
    on_click(hotel, this, [&shell] { shell.open_calculator(ScreenId::hoteles); });
    on_click(sports, this, [&shell] { shell.open_calculator(ScreenId::polideportivo); });
    on_click(exit, this, [this, &shell] { shell.confirm_exit(this); });
    on_click(about, this, [&shell] { shell.show_about(); });
    housing->setFocus();
}

}  // namespace zoltera::ui
