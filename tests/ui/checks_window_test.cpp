// The "Comprobaciones" window of each calculator screen: opened by F6 and by
// the entry at the end of the right-click menu, the checks of the worked
// examples as it shows them, following the screen's result, its inputs by
// keyboard, and what it says without a result. Figures worked by hand from
// the result each screen shows (docs/REGULATIONS.md gives the formulas).
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

#include "checks/checks_window.h"
#include "hotel_fixture.h"
#include "housing_fixture.h"
#include "sports_centre_fixture.h"

using namespace zoltera;
using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// A figure's value as the window shows it, found by its label.
QString figure(const QWidget* window, const QString& label) {
    for (const QLabel* value : window->findChildren<QLabel*>()) {
        const QString name = value->accessibleName();
        if (name.startsWith(label + QStringLiteral(": ")) && value->isVisibleTo(window)) {
            return value->text();
        }
    }
    return QStringLiteral("(no figure labelled %1)").arg(label);
}

struct Shown {
    const char* label;
    const char* value;
};

void expect_figures(const QWidget* window, std::initializer_list<Shown> figures) {
    for (const Shown& shown : figures) {
        EXPECT_EQ(figure(window, QString::fromUtf8(shown.label)), QString::fromUtf8(shown.value))
            << shown.label;
    }
}

QWidget* checks_of(QWidget* screen) {
    return screen->findChild<QWidget*>(QStringLiteral("comprobaciones"));
}

// F6 on the screen; the window it opens, once it has the keyboard. (Its
// native window counts as active as soon as the screen's is, being the
// screen's transient child, so waiting for that proves nothing.)
QWidget* press_f6(QWidget* screen) {
    QTest::keyClick(screen, Qt::Key_F6);
    QWidget* window = checks_of(screen);
    if (window) {
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }
    return window;
}

QString text_of(const QWidget* window, const char* name) {
    const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label && label->isVisibleTo(window) ? label->text() : QString();
}

using ChecksHousing = HousingScreenTest;
using ChecksHotel = HotelScreenTest;
using ChecksSportsCentre = SportsCentreScreenTest;

// 20 dwellings: 750 l and 47,0969 kW; three bedrooms (80 persons) by
// default, mains 10 ºC, storage 60 ºC.
TEST_F(ChecksHousing, WorkedExample) {
    calculate_for(QStringLiteral("20"));
    ASSERT_EQ(row(), (ResultRow{"750", "47", 3}));
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_NE(window, screen->window()) << "a window of its own";
    expect_figures(window, {
                               {"Ocupación (3 dormitorios por vivienda)", "80 personas"},
                               {"Factor de centralización", "0,9"},
                               {"Demanda de referencia a 60 ºC (sin pérdidas térmicas)", "2016 l/día"},
                               {"Demanda a 60 ºC (agua de red a 10 ºC)", "2016 l/día"},
                               {"Energía diaria (de 10 ºC a 60 ºC)", "117,2 kWh/día"},
                               {"Acumulación elegida / demanda diaria a 60 ºC", "0,37"},
                               {"Calentamiento del depósito de 10 ºC a 60 ºC", "0,93 h"},
                               {"Choque térmico: del depósito de 60 ºC a 70 ºC", "0,19 h"},
                           });
    EXPECT_TRUE(figure(window, QStringLiteral("Ámbito del RD 487/2022"))
                    .startsWith(QStringLiteral("Un edificio de uso exclusivo de vivienda queda "
                                               "fuera del ámbito")));
    EXPECT_EQ(figure(window, QStringLiteral("Temperatura de acumulación (RD 487/2022)")),
              QStringLiteral("Acumulación a 60 ºC: el mínimo de 60 ºC del Real Decreto 487/2022 "
                             "no es exigible en este edificio."));
    const QString sources = text_of(window, "checks_sources");
    EXPECT_TRUE(sources.contains(QStringLiteral("[1] CTE DB-HE, Anejo F, apartado 1")));
    EXPECT_TRUE(sources.contains(QStringLiteral("artículo 3, ámbito de aplicación")));
    EXPECT_EQ(text_of(window, "checks_method_remark"), QString()) << "40 baths and showers";
    EXPECT_EQ(text_of(window, "checks_no_result"), QString());
}

// 150 dwellings have 300 baths and showers: past the coefficient's lowest
// point, the window says that it grows with the block.
TEST_F(ChecksHousing, GrowingCoefficientRemark) {
    calculate_for(QStringLiteral("150"));
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(text_of(window, "checks_method_remark")
                    .contains(QStringLiteral("Con 300 bañeras y duchas, el coeficiente de "
                                             "simultaneidad de punta del método")));
}

// 40 double and 10 single rooms with a bath, four stars: 2000 l and
// 131,743 kW; 90 persons at 55 l (Hotel ****).
TEST_F(ChecksHotel, WorkedExample) {
    calculate_for({QStringLiteral("40"), QStringLiteral("10"), QString(), QString()},
                  QStringLiteral("4"));
    ASSERT_EQ(box("txtp")->text(), QStringLiteral("132"));
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    expect_figures(window, {
                               {"Ocupación (2 por habitación doble, 1 por individual)", "90 personas"},
                               {"Demanda por persona a 60 ºC", "55 l/día·persona"},
                               {"Demanda de referencia a 60 ºC (sin pérdidas térmicas)", "4950 l/día"},
                               {"Energía diaria (de 10 ºC a 60 ºC)", "287,8 kWh/día"},
                               {"Acumulación elegida / demanda diaria a 60 ºC", "0,4"},
                               {"Calentamiento del depósito de 10 ºC a 60 ºC", "0,88 h"},
                               {"Choque térmico: del depósito de 60 ºC a 70 ºC", "0,18 h"},
                           });
    EXPECT_EQ(figure(window, QStringLiteral("Temperatura de acumulación (RD 487/2022)")),
              QStringLiteral("Acumulación a 60 ºC: cumple el mínimo de 60 ºC."));
    const auto* category = window->findChild<QComboBox*>(QStringLiteral("checks_hotel_category"));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->currentText(), QStringLiteral("Hotel **** (55 l/día·persona)"));
}

// 12 showers, 60 persons an hour over a 4-hour peak: 750 l and 152,769 kW;
// 240 users a day by default, 21 l each.
TEST_F(ChecksSportsCentre, WorkedExample) {
    calculate_for(QStringLiteral("12"), QStringLiteral("60"));
    ASSERT_EQ(box("txtp")->text(), QStringLiteral("153"));
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    expect_figures(window, {
                               {"Usuarios por día", "240 personas/día"},
                               {"Demanda de referencia a 60 ºC (sin pérdidas térmicas)", "5040 l/día"},
                               {"Energía diaria (de 10 ºC a 60 ºC)", "293,1 kWh/día"},
                               {"Acumulación elegida / demanda diaria a 60 ºC", "0,15"},
                               {"Calentamiento del depósito de 10 ºC a 60 ºC", "0,29 h"},
                               {"Choque térmico: del depósito de 60 ºC a 70 ºC", "0,06 h"},
                           });
    const auto* persons = window->findChild<QSpinBox*>(QStringLiteral("checks_persons_per_day"));
    ASSERT_NE(persons, nullptr);
    EXPECT_EQ(persons->value(), 240);
}

// A step of the bar (750 → 1000 l) changes the tank the window checks:
// 1000 / 2016 = 0,496.
TEST_F(ChecksHousing, FollowsAStepOfTheBar) {
    calculate_for(QStringLiteral("20"));
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(figure(window, QStringLiteral("Acumulación elegida / demanda diaria a 60 ºC")),
              QStringLiteral("0,37"));
    click_arrow(bar(), true);
    ASSERT_EQ(row(), (ResultRow{"1000", "41", 4}));
    EXPECT_EQ(figure(window, QStringLiteral("Acumulación elegida / demanda diaria a 60 ºC")),
              QStringLiteral("0,5"));
    EXPECT_TRUE(text_of(window, "checks_summary").contains(QStringLiteral("1000 l")));
}

// Keyboard only: F6 opens with the keyboard on the bedrooms, Tab goes
// round the window's controls and back to them, an arrow changes them
// (4 bedrooms, 5 persons: 20 × 5 × 28 × 0,90 = 2520 l), "Valores por
// defecto" goes back to 3, Esc closes.
TEST_F(ChecksHousing, KeyboardOnly) {
    calculate_for(QStringLiteral("20"));
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    auto* bedrooms = window->findChild<QSpinBox*>(QStringLiteral("checks_bedrooms"));
    ASSERT_NE(bedrooms, nullptr);
    ASSERT_TRUE(bedrooms->hasFocus()) << "the window opens with the keyboard on its first input";
    QStringList round;
    for (int tabs = 0; tabs < 3; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        round << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(round, (QStringList{QStringLiteral("checks_defaults"), QStringLiteral("checks_close"),
                                  QStringLiteral("checks_bedrooms")}));
    QTest::keyClick(bedrooms, Qt::Key_Up);
    EXPECT_EQ(bedrooms->value(), 4);
    EXPECT_EQ(figure(window, QStringLiteral("Demanda de referencia a 60 ºC (sin pérdidas térmicas)")),
              QStringLiteral("2520 l/día"));
    // The choice stays through a new result.
    click_arrow(bar(), true);
    EXPECT_EQ(bedrooms->value(), 4);
    // Alt+V, the defaults' access key.
    // An access key clicks its button a moment after the key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([bedrooms] { return bedrooms->value() == 3; }));
    EXPECT_EQ(figure(window, QStringLiteral("Demanda de referencia a 60 ºC (sin pérdidas térmicas)")),
              QStringLiteral("2016 l/día"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(screen->isVisible());
}

// Without a result the window says so plainly and shows no figure; the
// result shown afterwards and REINICIAR are followed while it is open.
TEST_F(ChecksHousing, WithoutAResult) {
    QWidget* window = press_f6(screen);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(text_of(window, "checks_no_result").startsWith(QStringLiteral(
        "No hay ningún resultado que comprobar")));
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("checks_figures"))->isVisibleTo(window));

    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    calculate_for(QStringLiteral("20"));
    EXPECT_EQ(text_of(window, "checks_no_result"), QString());
    EXPECT_EQ(figure(window, QStringLiteral("Demanda de referencia a 60 ºC (sin pérdidas térmicas)")),
              QStringLiteral("2016 l/día"));

    press("Command4");  // REINICIAR
    ASSERT_EQ(box("txtva")->text(), QString());
    EXPECT_TRUE(text_of(window, "checks_no_result").startsWith(QStringLiteral(
        "No hay ningún resultado que comprobar")));
}

// The entry closes the right-click menu, after a separator, with its key.
TEST_F(ChecksHousing, EntryInTheRightClickMenu) {
    auto* menu = screen->findChild<QMenu*>(QStringLiteral("report_menu"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    QAction* entry = actions.back();
    EXPECT_EQ(entry->text(), QStringLiteral("Comprobaciones…"));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(entry->isShortcutVisibleInContextMenu());
    entry->trigger();
    QWidget* window = checks_of(screen);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
