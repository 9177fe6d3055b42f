// Builds each screen on its first showing.
#pragma once

#include <memory>

#include "shell.h"
#include "standard_window.h"

namespace zoltera::ui {

std::unique_ptr<StandardWindow> make_screen(ScreenId id, Shell& shell);

}  // namespace zoltera::ui
