// Return and keypad Enter press the focused button, as Space does, on every
// button of every screen; the toolkit's buttons answered only Space outside
// a dialog.
#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "shell_fixture.h"

using namespace zoltera::ui;
using test_support::child;
using test_support::ShellTest;

namespace {

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

constexpr EnterKey ENTER_KEYS[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

}  // namespace

class EnterPresses : public ShellTest {
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(menu())); }

    // The button focused in its shown and active window.
    void focus(QAbstractButton* button) {
        QWidget* window = button->window();
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
    }
};

TEST_F(EnterPresses, EveryButtonOfEveryScreen) {
    shell.show_about();
    shell.show_reference();
    for (ScreenId id : {ScreenId::viviendas, ScreenId::hoteles, ScreenId::polideportivo})
        shell.open_calculator(id);
    int buttons = 0;
    for (ScreenId id : ALL_SCREENS) {
        for (QAbstractButton* button : screen(id)->findChildren<QAbstractButton*>()) {
            for (const EnterKey& enter : ENTER_KEYS) {
                SCOPED_TRACE(screen(id)->objectName().toStdString() + " " +
                             button->objectName().toStdString() + " " + enter.name);
                boxes.answers = {BoxButton::cancel};
                focus(button);
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                QTest::keyClick(button, enter.key, enter.modifiers);
                EXPECT_EQ(clicks.count(), 1);
            }
            ++buttons;
        }
    }
    // Five on the menu, one on the about screen, four on the reference
    // screen, five on each calculator screen.
    EXPECT_EQ(buttons, 25);
}

// From the menu, Enter on VIVIENDAS (focused at the start) opens the housing
// screen; 20 dwellings, Tab to CALCULAR and Enter calculates; the about
// screen's tick, focused, is pressed by keypad Enter.
TEST_F(EnterPresses, OpensCalculatesAndCloses) {
    ASSERT_EQ(QApplication::focusWidget(), control(ScreenId::Form1, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QWidget* housing = screen(ScreenId::viviendas);
    ASSERT_NE(housing, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(housing));

    auto* count = child<QLineEdit>(housing, "txtnv");
    ASSERT_EQ(QApplication::focusWidget(), count);
    QTest::keyClicks(count, "20");
    QTest::keyClick(count, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), child<QWidget>(housing, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(child<QLineEdit>(housing, "txtva")->text(), "750");
    EXPECT_EQ(child<QLineEdit>(housing, "txtp")->text(), "47");

    shell.show_about();
    QWidget* about = screen(ScreenId::version);
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    ASSERT_EQ(QApplication::focusWidget(), control(ScreenId::version, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(about->isVisible());
}
