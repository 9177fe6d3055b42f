// make_checks_screenshots DIR: the "Comprobaciones" window of each
// calculator screen's worked example (and the housing screen without a
// result, and a block of 150 dwellings with the method's remark), opened by
// F6 on the screen as a user opens it, grabbed as the window system shows
// it into DIR/comprobaciones_<name>.png. Run it on an X display (Xvfb) at
// QT_SCALE_FACTOR 1 and 2 (scripts/checks_screenshots.sh); at a ratio other
// than 1 the files end in "@<ratio>x".
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <functional>

#include "platform/message_boxes.h"
#include "shell/program.h"
#include "screen_shots.h"
#include "shell/shell.h"

namespace {

struct Shot {
    const char* name;
    zoltera::ui::ScreenId screen;
    std::function<void(QWidget&)> setup;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zoltera::ui::prepare_application();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(dir);
    const qreal ratio = qApp->devicePixelRatio();
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    using zoltera::ui::ScreenId;
    using zoltera::tools::calculate_worked_example;
    using zoltera::tools::click;
    using zoltera::tools::enter;
    const Shot shots[] = {
        {"viviendas", ScreenId::viviendas,
         [](QWidget& s) { calculate_worked_example(s, ScreenId::viviendas); }},
        {"viviendas_150", ScreenId::viviendas,
         [](QWidget& s) {
             enter(s, "txtnv", "150");
             click(s, "Command1");
         }},
        {"hoteles", ScreenId::hoteles,
         [](QWidget& s) { calculate_worked_example(s, ScreenId::hoteles); }},
        {"polideportivo", ScreenId::polideportivo,
         [](QWidget& s) { calculate_worked_example(s, ScreenId::polideportivo); }},
        {"sin_resultado", ScreenId::viviendas, {}},
    };
    for (const Shot& shot : shots) {
        zoltera::tools::DefaultAnswers boxes;
        zoltera::ui::Shell shell(boxes);
        shell.start();
        shell.open_calculator(shot.screen);
        QWidget* screen = shell.screen(shot.screen);
        if (!QTest::qWaitForWindowExposed(screen)) return 1;
        if (shot.setup) shot.setup(*screen);
        screen->activateWindow();
        (void)QTest::qWaitForWindowActive(screen);  // F6 works without the activation too
        QTest::keyClick(screen, Qt::Key_F6);
        QWidget* window = screen->findChild<QWidget*>(QStringLiteral("comprobaciones"));
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "make_checks_screenshots: F6 opened no window\n");
            return 1;
        }
        QTest::qWait(200);  // the window system's first paint
        const QString path =
            QDir(dir).filePath(QStringLiteral("comprobaciones_%1%2.png").arg(shot.name, suffix));
        if (!window->grab().save(path)) return 1;
        std::printf("%s %dx%d\n", qPrintable(path), window->width(), window->height());
        window->close();
    }
    return 0;
}
