// Nothing the user asks of the program runs behind a message box. An access
// key clicks its button about 100 ms after the key; a box that opens in
// between drops that click, whether the user is still reading the box when
// it would come (a real modal loop, held open) or has answered already.
// Keys, bar moves and close boxes aimed at a screen while its box is up do
// nothing either.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWindow>

#include "hotel_fixture.h"
#include "housing_fixture.h"
#include "zoltera/conventions.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

const QString MAX_WARNING = qt_text(zoltera::MSG_MAX_VOLUME);

// How long the user reads each box: answered at once, or read for longer
// than an access key's click takes to come.
constexpr int READING_TIMES_MS[] = {0, 300};

// Longer than an access key's delayed click.
constexpr int CLICK_DELAY_MS = 400;

void alt(QWidget* window, Qt::Key key) { QTest::keyClick(window, key, Qt::AltModifier); }

// The close box of a window, as the window system asks for it.
void close_box(QWidget* window) { window->windowHandle()->close(); }

}  // namespace

// Alt+S (SALIR) and at once an "x" in txtnhd: the room-count warning
// opens; the exit question must not follow it, nor open over it.
TEST_F(HotelScreenTest, AccessKeyBeforeAWarningIsDropped) {
    for (const int reading : READING_TIMES_MS) {
        SCOPED_TRACE(reading);
        click(box("txtnhd"));
        forget_boxes();
        boxes.most_open = 0;
        boxes.answer_after_ms = reading;
        alt(screen, Qt::Key_S);
        QTest::keyClick(box("txtnhd"), Qt::Key_X);
        QTest::qWait(CLICK_DELAY_MS);
        EXPECT_EQ(boxes.warnings(), QStringList{ROOMS_WARNING});
        EXPECT_EQ(boxes.requests.size(), 1u) << "the exit question was asked";
        EXPECT_EQ(boxes.most_open, 1);
        EXPECT_TRUE(screen->isVisible());
    }
}

// 20 dwellings stepped up to 8 (3000 / 64); Alt+C (CALCULAR) and at once a
// click on the right arrow: the step to 9 is refused with the maximum
// warning, and CALCULAR must not run inside it nor after it.
TEST_F(HousingScreenTest, AccessKeyBeforeARefusedStepIsDropped) {
    calculate_for("20");
    for (const int reading : READING_TIMES_MS) {
        SCOPED_TRACE(reading);
        while (bar()->value() < 8) click_arrow(bar(), true);
        ASSERT_EQ(row(), (ResultRow{"3000", "64", 8}));
        forget_boxes();
        boxes.most_open = 0;
        boxes.answer_after_ms = reading;
        alt(screen, Qt::Key_C);
        click_arrow(bar(), true);
        QTest::qWait(CLICK_DELAY_MS);
        EXPECT_EQ(boxes.warnings(), QStringList{MAX_WARNING});
        EXPECT_EQ(boxes.most_open, 1);
        EXPECT_EQ(row(), (ResultRow{"3000", "64", 8}));
        EXPECT_EQ(screen->sizing().position, 8);
    }
}

// While the maximum warning is up, the user types into txtnv, presses Left
// on the bar and uses the close box: none of it reaches the screen.
TEST_F(HousingScreenTest, InputAimedAtTheScreenWhileAWarningIsUpDoesNothing) {
    calculate_for("20");
    while (bar()->value() < 8) click_arrow(bar(), true);
    forget_boxes();
    boxes.answer_after_ms = 300;
    QTimer::singleShot(100, screen, [this] {
        QTest::keyClicks(box("txtnv"), "7");
        bar()->setFocus();
        QTest::keyClick(bar(), Qt::Key_Left);
        close_box(screen);
    });
    click_arrow(bar(), true);
    EXPECT_EQ(boxes.warnings(), QStringList{MAX_WARNING});
    EXPECT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(box("txtnv")->text(), "20");
    EXPECT_EQ(row(), (ResultRow{"3000", "64", 8}));
    EXPECT_TRUE(screen->isVisible());
}

// Back on the menu, Alt+S (SALIR) and at once the close box: one exit
// question, never one over another.
TEST_F(HousingScreenTest, AccessKeyBeforeTheCloseBoxAsksOnce) {
    press("Command2");  // ATRAS
    QWidget* menu = shell.screen(ScreenId::Form1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    for (const int reading : READING_TIMES_MS) {
        SCOPED_TRACE(reading);
        forget_boxes();
        boxes.most_open = 0;
        boxes.answer_after_ms = reading;
        boxes.answers = {BoxButton::cancel, BoxButton::cancel};
        alt(menu, Qt::Key_S);
        close_box(menu);
        QTest::qWait(CLICK_DELAY_MS);
        EXPECT_EQ(boxes.requests.size(), 1u);
        EXPECT_EQ(boxes.most_open, 1);
        EXPECT_TRUE(menu->isVisible());
    }
}
