// Form1, the main menu.
#pragma once

#include "standard_window.h"

namespace zoltera::ui {

class Shell;

class MenuScreen : public StandardWindow {
    Q_OBJECT
public:
    explicit MenuScreen(Shell& shell);
};

}  // namespace zoltera::ui
