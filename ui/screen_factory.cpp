#include "screen_factory.h"

#include "about_screen.h"
#include "hotel_screen.h"
#include "housing_screen.h"
#include "menu_screen.h"
#include "reference_screen.h"
#include "sports_centre_screen.h"

namespace zoltera::ui {

std::unique_ptr<StandardWindow> make_screen(ScreenId id, Shell& shell) {
    switch (id) {
        case ScreenId::Form1: return std::make_unique<MenuScreen>(shell);
        case ScreenId::viviendas: return std::make_unique<HousingScreen>(shell);
        case ScreenId::hoteles: return std::make_unique<HotelScreen>(shell);
        case ScreenId::polideportivo: return std::make_unique<SportsCentreScreen>(shell);
        case ScreenId::Form2: return std::make_unique<ReferenceScreen>();
        case ScreenId::version: return std::make_unique<AboutScreen>();
    }
    return nullptr;
}

}  // namespace zoltera::ui
