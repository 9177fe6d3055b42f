// Form1, the main menu.
#pragma once

#include "navigator.h"
#include "standard_window.h"

namespace zoltera::ui {

class MenuScreen : public StandardWindow {
    Q_OBJECT
public:
    explicit MenuScreen(Navigator& navigator);
};

}  // namespace zoltera::ui
