/*
 * Checks the question that ends the program and what each window's close box does. The message
 * boxes answer from the scripted list `boxes.answers` and keep what they were asked in
 * `boxes.requests`. `open_all` creates all six screens and installs a `CloseOrder` filter on each,
 * so a test can see which windows got a close event and in what order. Cancel must leave every
 * window as it was, with no close event and no `exit_confirmed`. Ok must close all six, the asking
 * window last, and signal once. The about and reference screens hide without asking.
 */
#include <QAbstractButton>
#include <QCloseEvent>
#include <QSignalSpy>

#include "expected_texts.h"
#include "shell_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// Records the order in which windows receive their close events.
class CloseOrder : public QObject {
public:
    // Object names in arrival order. A close event the window later ignores is recorded too.
    QStringList closed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) closed << watched->objectName();
        // Returning false lets the close event still reach the window itself.
        return false;
    }
};

}  // namespace

class ExitQuestion : public ShellTest {
protected:
    // Every screen created; the housing screen shown with the reference
    // screen over it, as after VARIOS.
    void open_all() {
        shell.show_about();
        // Hoteles and polideportivo are opened and sent back to the menu. Viviendas comes last and
        // stays shown, so the reference screen opens over it.
        for (ScreenId id : {ScreenId::hoteles, ScreenId::polideportivo, ScreenId::viviendas}) {
            shell.open_calculator(id);
            if (id != ScreenId::viviendas) shell.back_to_menu(screen(id));
        }
        shell.show_reference();
        // Installed once all six screens exist, so every one of them records its close events.
        for (ScreenId id : ALL_SCREENS) screen(id)->installEventFilter(&order);
    }

    CloseOrder order;
    // Made with the fixture, so it counts every `exit_confirmed` from the start of each test.
    QSignalSpy exits{&shell, &Shell::exit_confirmed};
};

TEST_F(ExitQuestion, AsksWithQuestionIconOkCancelAndCancelAsDefault) {
    boxes.answers = {BoxButton::cancel};
    shell.confirm_exit(menu());
    // Exactly one box asked. A second request would mean the question was repeated.
    ASSERT_EQ(boxes.requests.size(), 1u);
    const MessageRequest& asked = boxes.requests.front();
    EXPECT_EQ(asked.title, ATTENTION);
    EXPECT_EQ(asked.text, EXIT_QUESTION);
    EXPECT_EQ(asked.icon, BoxIcon::question);
    EXPECT_EQ(asked.buttons, (QList<BoxButton>{BoxButton::ok, BoxButton::cancel}));
    EXPECT_EQ(asked.default_button, BoxButton::cancel);
}

// The scripted answer Cancel. Escape and the box's close box give the same
// answer on the real box; RealMessageBox.ExitQuestionAnsweredByKeysAndButtons
// (shell_start_test.cpp) drives those.
TEST_F(ExitQuestion, CancelChangesNothing) {
    open_all();
    const auto before = visible();
    boxes.answers = {BoxButton::cancel};
    EXPECT_FALSE(shell.confirm_exit(screen(ScreenId::viviendas)));
    EXPECT_EQ(visible(), before);
    // Empty means Cancel sent no close event to any screen, not even the asker.
    EXPECT_TRUE(order.closed.isEmpty());
    EXPECT_EQ(exits.count(), 0);
    for (ScreenId id : ALL_SCREENS) EXPECT_NE(screen(id), nullptr);
}

TEST_F(ExitQuestion, OkClosesAllSixEndingWithTheAskerAndSignalsTheEnd) {
    open_all();
    boxes.answers = {BoxButton::ok};
    EXPECT_TRUE(shell.confirm_exit(screen(ScreenId::viviendas)));
    EXPECT_TRUE(visible().empty());
    // All six closes arrived, with viviendas, the screen that asked, after the other five.
    EXPECT_EQ(order.closed.size(), 6);
    EXPECT_EQ(order.closed.last(), "viviendas");
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(ExitQuestion, SalirOfTheMenuAsks) {
    boxes.answers = {BoxButton::cancel};
    child<QAbstractButton>(menu(), "Command4")->click();
    EXPECT_EQ(boxes.requests.size(), 1u);
    EXPECT_TRUE(menu()->isVisible());
}

using CloseBox = ExitQuestion;

TEST_F(CloseBox, HidesTheAboutAndReferenceScreensWithoutAsking) {
    open_all();
    for (ScreenId id : {ScreenId::version, ScreenId::Form2}) {
        QWidget* window = screen(id);
        // `close()` returns false because the close is refused. The window is hidden anyway and
        // the same object stays in the shell, so it is not destroyed.
        EXPECT_FALSE(window->close());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(screen(id), window);
    }
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_EQ(visible(), std::vector<ScreenId>{ScreenId::viviendas});
}

TEST_F(CloseBox, OnTheMenuOrACalculatorAsksAndCancelKeepsTheWindow) {
    open_all();
    shell.back_to_menu(screen(ScreenId::viviendas));
    // Two answers, one for the menu's close box and one for the hotel screen's.
    boxes.answers = {BoxButton::cancel, BoxButton::cancel};
    EXPECT_FALSE(menu()->close());
    EXPECT_TRUE(menu()->isVisible());

    shell.open_calculator(ScreenId::hoteles);  // the menu is hidden now
    EXPECT_FALSE(screen(ScreenId::hoteles)->close());
    EXPECT_TRUE(screen(ScreenId::hoteles)->isVisible());
    EXPECT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(exits.count(), 0);
}

TEST_F(CloseBox, OkOnACalculatorClosesEverything) {
    open_all();
    boxes.answers = {BoxButton::ok};
    EXPECT_TRUE(screen(ScreenId::viviendas)->close());
    EXPECT_TRUE(visible().empty());
    QStringList closed = order.closed;
    // Sorted because only which windows closed is checked here, not their order.
    closed.sort();
    EXPECT_EQ(closed,
              (QStringList{"Form1", "Form2", "hoteles", "polideportivo", "version", "viviendas"}));
    EXPECT_EQ(exits.count(), 1);
}
