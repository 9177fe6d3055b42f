#include "screen_factory.h"

#include <QToolButton>

#include "controls.h"
#include "fonts.h"
#include "hotel_screen.h"
#include "housing_screen.h"
#include "menu_screen.h"
#include "twips.h"

namespace zoltera::ui {

namespace {

// Stands in for a screen that is not built yet: right caption and size,
// a working ATRAS.
std::unique_ptr<StandardWindow> placeholder(Shell& shell, const QString& name, const QString& caption,
                                            const QString& back_name) {
    auto window = std::make_unique<StandardWindow>(
        WindowStyle{name, caption, {STANDARD_WIDTH_TWIPS, STANDARD_HEIGHT_TWIPS},
                    QStringLiteral("title_banner_calc")});
    window->add_standard_frame();
    auto* back = make_picture_button(window.get(), back_name, "&ATRAS", "icon_back",
                                     twips_rect(5040, 6360, 1245, 855), arial_font(8.25, true));
    StandardWindow* self = window.get();
    QObject::connect(back, &QToolButton::clicked, self, [&shell, self] { shell.back_to_menu(self); });
    return window;
}

}  // namespace

std::unique_ptr<StandardWindow> make_screen(ScreenId id, Shell& shell) {
    switch (id) {
        case ScreenId::Form1: return std::make_unique<MenuScreen>(shell);
        case ScreenId::viviendas: return std::make_unique<HousingScreen>(shell);
        case ScreenId::hoteles: return std::make_unique<HotelScreen>(shell);
        case ScreenId::polideportivo:
            return placeholder(shell, "polideportivo", "ZOLTERA POLIDEPORTIVOS", "Command3");
        case ScreenId::Form2: {
            auto window = std::make_unique<StandardWindow>(
                WindowStyle{"Form2", "VARIOS", {8040, 7560}, QStringLiteral("title_banner_menu")});
            return window;
        }
        case ScreenId::version:
            return std::make_unique<StandardWindow>(
                WindowStyle{"version", "Sobre...", {7110, 4590}, QString(), false});
    }
    return nullptr;
}

}  // namespace zoltera::ui
