// The yardstick for start-up: a bare Qt window of the menu's size that
// draws one line of text, so that it loads its fonts before its first paint
// as the program does, and ends at its first paint.
#include <QApplication>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("ZOLTERA"));
    window.setAlignment(Qt::AlignCenter);
    window.setFixedSize(538, 506);
    window.show();
    FirstPaint probe(&window, end_process_now);
    return app.exec();
}
