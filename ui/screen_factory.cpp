#include "screen_factory.h"

#include "about_screen.h"
#include "hotel_screen.h"
#include "housing_screen.h"
#include "menu_screen.h"
#include "reference_screen.h"
#include "sports_centre_screen.h"

namespace zoltera::ui {

std::unique_ptr<StandardWindow> make_screen(ScreenId id, Navigator& navigator, MessageBoxes& boxes) {
    switch (id) {
        case ScreenId::Form1: return std::make_unique<MenuScreen>(navigator);
        case ScreenId::viviendas: return std::make_unique<HousingScreen>(navigator, boxes);
        case ScreenId::hoteles: return std::make_unique<HotelScreen>(navigator, boxes);
        case ScreenId::polideportivo: return std::make_unique<SportsCentreScreen>(navigator, boxes);
        case ScreenId::Form2: return std::make_unique<ReferenceScreen>();
        case ScreenId::version: return std::make_unique<AboutScreen>();
    }
    return nullptr;
}

}  // namespace zoltera::ui
