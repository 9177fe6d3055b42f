// viviendas: the calculator screen of a block of dwellings.
#pragma once

#include "screens/sizing_screen.h"

namespace zoltera::ui {

class HousingScreen : public SizingScreen<HousingCalculator> {
    Q_OBJECT
public:
    HousingScreen(Navigator& navigator, MessageBoxes& boxes);
};

}  // namespace zoltera::ui
