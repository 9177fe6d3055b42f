// make_screenshots [DIR]: renders every screen of the README's table
// (screen_shots.cpp) offscreen into DIR/<name>.png (default
// docs/screenshots under the current directory).
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "message_boxes.h"
#include "program.h"
#include "screen_shots.h"

namespace {

// No screenshot asks a question; should one, it is answered as the box's
// default would be.
class DefaultAnswers : public zoltera::ui::MessageBoxes {
protected:
    zoltera::ui::BoxButton show_box(QWidget*, const zoltera::ui::MessageRequest& request) override {
        return request.default_button;
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    zoltera::ui::prepare_application();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(dir);
    for (const auto& shot : zoltera::tools::screen_shots()) {
        // A shell of its own per shot: each screen as it is first opened.
        DefaultAnswers boxes;
        zoltera::ui::Shell shell(boxes);
        const QString path = QDir(dir).filePath(shot.file + ".png");
        if (!zoltera::tools::render_shot(shell, shot).save(path)) {
            std::fprintf(stderr, "make_screenshots: could not write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
