// Access keys (Alt and the underlined letter) on the menu and the reference
// screen, typed into the active window.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "shell_fixture.h"

using namespace zoltera::ui;
using test_support::ShellTest;

class AccessKeys : public ShellTest {
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(menu())); }
    void alt(QWidget* window, Qt::Key key) { QTest::keyClick(window, key, Qt::AltModifier); }
    // An access key presses its button the way a click looks: the button
    // shows pressed for a moment and is released by Qt's own timer.
    static bool soon(const std::function<bool()>& done) { return QTest::qWaitFor(done, 2000); }
};

TEST_F(AccessKeys, AltLetterOpensTheBuilding) {
    alt(menu(), Qt::Key_H);
    ASSERT_TRUE(soon([&] { return screen(ScreenId::hoteles) != nullptr; }));
    EXPECT_EQ(visible(), std::vector<ScreenId>{ScreenId::hoteles});
}

// V belongs to "&VIVIENDAS" and "&v1.0": the key moves the focus between
// the two and presses neither.
TEST_F(AccessKeys, SharedLetterOnlyMovesTheFocus) {
    QWidget* housing = control(ScreenId::Form1, "Command1");
    QWidget* about = control(ScreenId::Form1, "Command5");
    alt(menu(), Qt::Key_V);
    const QWidget* first = QApplication::focusWidget();
    EXPECT_TRUE(first == housing || first == about);
    alt(menu(), Qt::Key_V);
    const QWidget* second = QApplication::focusWidget();
    EXPECT_TRUE(second == housing || second == about);
    EXPECT_NE(first, second);
    EXPECT_EQ(screen(ScreenId::viviendas), nullptr);
    EXPECT_EQ(screen(ScreenId::version), nullptr);
}

TEST_F(AccessKeys, ReferenceScreenButtonsAnswerTheirLetters) {
    shell.show_reference();
    QWidget* reference = screen(ScreenId::Form2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(reference));
    alt(reference, Qt::Key_N);
    EXPECT_TRUE(
        soon([&] { return control<QListWidget>(ScreenId::Form2, "mensaje")->count() == 10; }));
    alt(reference, Qt::Key_L);
    EXPECT_TRUE(soon([&] { return control(ScreenId::Form2, "Picture1")->isVisible(); }));
    alt(reference, Qt::Key_A);
    EXPECT_TRUE(soon([&] { return !reference->isVisible(); }));
}
