// What identifies the project of a calculation, asked in a small dialog of
// the program's own look: name, address, client, author and reference.
// Each field has a label with an access key and an accessible name;
// Intro accepts, Esc cancels.
#pragma once

#include <optional>

#include "zoltera/files/project_info.h"

class QWidget;

namespace zoltera::ui {

// The project as the user left it, or none when the dialog was cancelled.
// `current` fills the fields.
std::optional<ProjectInfo> ask_project(QWidget* parent, const ProjectInfo& current);

}  // namespace zoltera::ui
