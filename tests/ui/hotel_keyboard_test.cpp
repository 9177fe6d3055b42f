// The keyboard on the hotel screen: the focus on first opening, the ring
// of the four room boxes, and the keys that still edit a box.
#include <gtest/gtest.h>

#include "hotel_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HotelScreenTest, FirstOpeningPutsTheFocusInTxtnhdAndALaterOneWhereItWasLeft) {
    EXPECT_EQ(focus_name(), "txtnhd");

    click(box("txtnhcdd"));
    press("Command2");  // ATRAS
    QWidget* menu = shell.screen(ScreenId::Form1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    click(child<QWidget>(menu, "Command2"));  // "&HOTELES"
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_EQ(shell.screen(ScreenId::hoteles), screen);
    EXPECT_EQ(focus_name(), "Command2");
}

TEST_F(HotelScreenTest, EnterGoesRoundTheRingAndUpGoesBack) {
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << focus_name();
    }
    EXPECT_EQ(visited, (QStringList{"txtnhi", "txtnhcdd", "txtnhcdi", "txtnhd"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(focus_name(), "txtnhcdi");
}

// Every ring key from every box, whatever modifiers are held; the box left
// keeps its text and nothing is warned.
TEST_F(HotelScreenTest, RingKeysMoveWhateverModifiersAreHeld) {
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Return, 1}, {Qt::Key_Enter, 1},
                                            {Qt::Key_Right, 1},  {Qt::Key_Down, 1},
                                            {Qt::Key_Left, -1},  {Qt::Key_Up, -1}};
    const Qt::KeyboardModifiers held[] = {
        Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier};
    for (std::size_t i = 0; i < ROOM_BOXES.size(); ++i)
        type_into(box(ROOM_BOXES[i]), QString::number(i + 1));
    for (std::size_t from = 0; from < ROOM_BOXES.size(); ++from) {
        for (const auto& [key, step] : keys) {
            for (const Qt::KeyboardModifiers modifiers : held) {
                SCOPED_TRACE(::testing::Message() << ROOM_BOXES[from] << " key " << key
                                                  << " modifiers " << modifiers.toInt());
                box(ROOM_BOXES[from])->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(box(ROOM_BOXES[from]), key, modifiers);
                EXPECT_EQ(focus_name(), ROOM_BOXES[(from + 4 + step) % 4]);
                EXPECT_EQ(box(ROOM_BOXES[from])->text(), QString::number(from + 1));
            }
        }
    }
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(HotelScreenTest, OtherKeysEditTheBoxAndTabFollowsTheTabOrder) {
    QLineEdit* rooms = box("txtnhd");
    type_into(rooms, "12");
    QTest::keyClick(rooms, Qt::Key_Home);
    QTest::keyClicks(rooms, "3");
    EXPECT_EQ(rooms->text(), "312");
    QTest::keyClick(rooms, Qt::Key_End);
    QTest::keyClick(rooms, Qt::Key_Backspace);
    EXPECT_EQ(rooms->text(), "31");
    QTest::keyClick(rooms, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(rooms, Qt::Key_Delete);
    EXPECT_EQ(rooms->text(), "");
    EXPECT_EQ(focus_name(), "txtnhd");

    QTest::keyClick(rooms, Qt::Key_Tab);
    EXPECT_EQ(focus_name(), "txtnhi");
    QTest::keyClick(box("txtnhi"), Qt::Key_Tab);
    EXPECT_EQ(focus_name(), "txtva");
    EXPECT_TRUE(boxes.requests.empty());
}

// CALCULAR pressed by its access key leaves the focus in txtnhi; each move
// along the ring then lands in a box that clears the results.
TEST_F(HotelScreenTest, MovingAlongTheRingAfterAResultClearsIt) {
    // "4" chosen with the Down key: a drop-down list would be a window of
    // its own, which the platform may activate after it has closed.
    click(combo("cboes")->lineEdit());
    QTest::keyClick(combo("cboes"), Qt::Key_Down);
    ASSERT_EQ(combo("cboes")->currentText(), "4");
    type_into(box("txtnhd"), "40");
    type_into(box("txtnhi"), "10");
    QTest::keyClick(screen, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box("txtp")->text().isEmpty(); }));
    ASSERT_EQ(focus_name(), "txtnhi");
    ASSERT_EQ(row(), (ResultRow{"2000", "132", 6}));
    ASSERT_TRUE(bar()->isEnabled());

    QTest::keyClick(box("txtnhi"), Qt::Key_Down);
    EXPECT_EQ(focus_name(), "txtnhcdd");
    EXPECT_EQ(row(), (ResultRow{"", "", 6}));
    EXPECT_FALSE(bar()->isEnabled());
}
