#include "screen_shots.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <stdexcept>

namespace zoltera::tools {

using ui::ScreenId;

namespace {

template <class T>
T* control(QWidget& screen, const QString& name) {
    auto* found = screen.findChild<T*>(name);
    if (!found) {
        throw std::runtime_error(
            QStringLiteral("no control '%1' on '%2'").arg(name, screen.objectName()).toStdString());
    }
    return found;
}

// One click on the bar's right arrow.
void step_up(QWidget& screen) {
    control<QScrollBar>(screen, "hscvas")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

}  // namespace

const std::vector<ScreenShot>& screen_shots() {
    static const std::vector<ScreenShot> shots{
        {"menu", ScreenId::Form1, {}},
        {"about", ScreenId::version, {}},
        {"reference_temperatures", ScreenId::Form2, [](QWidget& s) { click(s, "Command3"); }},
        {"reference_regulations", ScreenId::Form2, [](QWidget& s) { click(s, "Command4"); }},
        {"reference_chart", ScreenId::Form2, [](QWidget& s) { click(s, "Command1"); }},
        // 20 dwellings, then one place up the bar: 1000 litres, 41 kW; also
        // as a screen of double density shows it.
        {"viviendas",
         ScreenId::viviendas,
         [](QWidget& s) {
             calculate_worked_example(s, ScreenId::viviendas);
             step_up(s);
         },
         {2}},
        {"hoteles", ScreenId::hoteles,
         [](QWidget& s) { calculate_worked_example(s, ScreenId::hoteles); }},
        {"polideportivo", ScreenId::polideportivo,
         [](QWidget& s) { calculate_worked_example(s, ScreenId::polideportivo); }},
        // 73 persons an hour for 12 showers: the occupancy notice.
        {"polideportivo_notice", ScreenId::polideportivo,
         [](QWidget& s) {
             enter(s, "txtnd", "12");
             enter(s, "txtmdh", "73");
             click(s, "Command1");
         }},
    };
    return shots;
}

void calculate_worked_example(QWidget& screen, ScreenId id) {
    switch (id) {
        case ScreenId::viviendas: enter(screen, "txtnv", "20"); break;
        case ScreenId::hoteles:
            enter(screen, "txtnhd", "40");
            enter(screen, "txtnhi", "10");
            choose_next(screen, "cboes");
            break;
        case ScreenId::polideportivo:
            enter(screen, "txtnd", "12");
            enter(screen, "txtmdh", "60");
            break;
        default: return;
    }
    click(screen, "Command1");
}

void enter(QWidget& screen, const QString& box, const QString& text) {
    control<QLineEdit>(screen, box)->setText(text);
}

void choose_next(QWidget& screen, const QString& combo) {
    QTest::keyClick(control<QComboBox>(screen, combo), Qt::Key_Down);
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
