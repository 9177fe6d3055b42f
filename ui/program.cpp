#include "program.h"

#include <QCoreApplication>

#include "action_gate.h"
#include "assets.h"
#include "fonts.h"
#include "shell.h"

namespace zoltera::ui {

void prepare_application() {
    init_resources();
    install_font_substitutes();
    action_gate::install();
}

void end_program_on_exit(Shell& shell) {
    QObject::connect(&shell, &Shell::exit_confirmed, QCoreApplication::instance(),
                     [] { QCoreApplication::exit(0); });
}

}  // namespace zoltera::ui
