#include "screen_shots.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>
#include <stdexcept>

namespace zoltera::tools {

using ui::ScreenId;

const std::vector<ScreenShot>& screen_shots() {
    static const std::vector<ScreenShot> shots{
        {"menu", ScreenId::Form1, {}},
        {"about", ScreenId::version, {}},
        {"reference_temperatures", ScreenId::Form2, [](QWidget& s) { click(s, "Command3"); }},
        {"reference_regulations", ScreenId::Form2, [](QWidget& s) { click(s, "Command4"); }},
        {"reference_chart", ScreenId::Form2, [](QWidget& s) { click(s, "Command1"); }},
    };
    return shots;
}

void click(QWidget& screen, const QString& button) {
    auto* found = screen.findChild<QAbstractButton*>(button);
    if (!found) {
        throw std::runtime_error(QStringLiteral("no button '%1' on '%2'")
                                     .arg(button, screen.objectName())
                                     .toStdString());
    }
    found->click();
}

QImage render_shot(ui::Shell& shell, const ScreenShot& shot) {
    if (!shell.screen(ScreenId::Form1)) shell.start();
    switch (shot.screen) {
        case ScreenId::Form1: break;  // shown by start()
        case ScreenId::version: shell.show_about(); break;
        case ScreenId::Form2: shell.show_reference(); break;
        default: shell.open_calculator(shot.screen); break;
    }
    QWidget* screen = shell.screen(shot.screen);
    if (shot.setup) shot.setup(*screen);
    QCoreApplication::processEvents();
    return screen->grab().toImage();
}

}  // namespace zoltera::tools
