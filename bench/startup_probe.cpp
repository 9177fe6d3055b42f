// The program's start-up as a whole process: starts the shell as the program
// does, waits for the first paint of the menu, then answers the exit question
// OK, so the process must end with status 0. scripts/measure_startup.sh times
// it against bare_window_probe.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"
#include "message_boxes.h"
#include "program.h"
#include "shell.h"

namespace {

class AnswerOk : public zoltera::ui::MessageBoxes {
protected:
    zoltera::ui::BoxButton show_box(QWidget*, const zoltera::ui::MessageRequest&) override {
        return zoltera::ui::BoxButton::ok;
    }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace zoltera::ui;
    QApplication app(argc, argv);
    prepare_application();
    AnswerOk boxes;
    Shell shell(boxes);
    end_program_on_exit(shell);
    shell.start();
    QWidget* menu = shell.screen(ScreenId::Form1);
    FirstPaint probe(menu, [&shell, menu] { shell.confirm_exit(menu); });
    return app.exec();
}
