#include "screen_factory.h"

#include "about_screen.h"
#include "hotel_screen.h"
#include "housing_screen.h"
#include "menu_screen.h"
#include "reference_screen.h"
#include "report/report_actions.h"
#include "sports_centre_screen.h"

namespace zoltera::ui {

namespace {

// A calculator screen with its calculation report attached.
template <class Screen>
std::unique_ptr<StandardWindow> with_report(Shell& shell) {
    auto screen = std::make_unique<Screen>(shell);
    attach_report(*screen, shell.message_boxes());
    return screen;
}

}  // namespace

std::unique_ptr<StandardWindow> make_screen(ScreenId id, Shell& shell) {
    switch (id) {
        case ScreenId::Form1: return std::make_unique<MenuScreen>(shell);
        case ScreenId::viviendas: return with_report<HousingScreen>(shell);
        case ScreenId::hoteles: return with_report<HotelScreen>(shell);
        case ScreenId::polideportivo: return with_report<SportsCentreScreen>(shell);
        case ScreenId::Form2: return std::make_unique<ReferenceScreen>();
        case ScreenId::version: return std::make_unique<AboutScreen>();
    }
    return nullptr;
}

}  // namespace zoltera::ui
