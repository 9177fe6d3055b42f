// The yardstick for start-up: an empty Qt window of the menu's size that
// quits after its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(538, 506);
    window.show();
    FirstPaint probe(&window, [] { QCoreApplication::exit(0); });
    return app.exec();
}
