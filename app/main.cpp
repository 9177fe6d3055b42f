#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "message_boxes.h"
#include "program.h"
#include "shell.h"
#include "toolkit_translation.h"

namespace {

QStringList arguments_of(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before QApplication exists: --version and --help need no display.
    const auto command =
        zoltera::app::read_command_line(arguments_of(argc, argv), QStringLiteral(ZOLTERA_VERSION));
    if (!command.start_program) {
        std::fputs(command.standard_output.toLocal8Bit().constData(), stdout);
        std::fputs(command.standard_error.toLocal8Bit().constData(), stderr);
        return command.exit_status;
    }

    QApplication app(argc, argv);
    // Ties the windows to the menu entry and its icon on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOLTERA_APP_ID));
    zoltera::ui::prepare_application();
    zoltera::ui::install_toolkit_translation(app);
    zoltera::ui::QtMessageBoxes boxes;
    zoltera::ui::Shell shell(boxes);
    zoltera::ui::end_program_on_exit(shell);
    shell.start();
    return app.exec();
}
