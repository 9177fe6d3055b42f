#include <QApplication>

#include "assets.h"
#include "fonts.h"
#include "message_boxes.h"
#include "shell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zoltera::ui::init_resources();
    zoltera::ui::install_font_substitutes();
    zoltera::ui::QtMessageBoxes boxes;
    zoltera::ui::Shell shell(boxes);
    shell.start();
    return app.exec();
}
