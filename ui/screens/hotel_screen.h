// hoteles: the calculator screen of a city hotel. Its four room boxes form
// a ring that Enter and the arrow keys move round.
#pragma once

#include "screens/sizing_screen.h"

namespace zoltera::ui {

class HotelScreen : public SizingScreen<HotelCalculator> {
    Q_OBJECT
public:
    HotelScreen(Navigator& navigator, MessageBoxes& boxes);
};

}  // namespace zoltera::ui
