#include <QApplication>

#include "message_boxes.h"
#include "program.h"
#include "shell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zoltera::ui::prepare_application();
    zoltera::ui::QtMessageBoxes boxes;
    zoltera::ui::Shell shell(boxes);
    zoltera::ui::end_program_on_exit(shell);
    shell.start();
    return app.exec();
}
