// polideportivo: the calculator screen of a sports centre for general use,
// with the notice list `mensaje` through which the model reports more
// arrivals than the showers can serve.
#pragma once

#include "screens/sizing_screen.h"

namespace zoltera::ui {

class SportsCentreScreen : public SizingScreen<SportsCentreCalculator> {
    Q_OBJECT
public:
    SportsCentreScreen(Navigator& navigator, MessageBoxes& boxes);
};

}  // namespace zoltera::ui
