// The inputs of the sports-centre screen: the keyboard moves between the
// two count boxes, the flow and use-mode combos, and which moves into a
// control clear the results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>

#include "sports_centre_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(SportsCentreScreenTest, EnterAndTheArrowsMoveBetweenTheCountBoxesWhateverIsHeld) {
    ASSERT_EQ(QApplication::focusWidget(), box("txtnd"));
    QTest::keyClicks(box("txtnd"), "12");
    retype("txtmdh", "60");
    box("txtnd")->setFocus();
    // With the caret inside each box, an arrow that moved it would show.
    box("txtnd")->setCursorPosition(1);
    box("txtmdh")->setCursorPosition(1);

    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left,
                            Qt::Key_Up,     Qt::Key_Right, Qt::Key_Down};
    const Qt::KeyboardModifiers held[] = {Qt::NoModifier,
                                          Qt::ShiftModifier,
                                          Qt::ControlModifier,
                                          Qt::AltModifier,
                                          Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                                          Qt::KeypadModifier};
    for (Qt::Key key : keys) {
        for (Qt::KeyboardModifiers modifiers : held) {
            SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
            QTest::keyClick(box("txtnd"), key, modifiers);
            EXPECT_EQ(QApplication::focusWidget(), box("txtmdh"));
            QTest::keyClick(box("txtmdh"), key, modifiers);
            EXPECT_EQ(QApplication::focusWidget(), box("txtnd"));
        }
    }
    EXPECT_EQ(box("txtnd")->text(), "12");
    EXPECT_EQ(box("txtmdh")->text(), "60");
    EXPECT_EQ(box("txtnd")->cursorPosition(), 1);
    EXPECT_EQ(box("txtmdh")->cursorPosition(), 1);
    EXPECT_FALSE(box("txtnd")->hasSelectedText());
    EXPECT_TRUE(boxes.requests.empty());

    // Other keys edit as usual; Home and End still move the caret.
    QTest::keyClick(box("txtnd"), Qt::Key_Home);
    QTest::keyClicks(box("txtnd"), "3");
    QTest::keyClick(box("txtnd"), Qt::Key_End);
    QTest::keyClick(box("txtnd"), Qt::Key_Backspace);
    EXPECT_EQ(box("txtnd")->text(), "31");
    EXPECT_EQ(QApplication::focusWidget(), box("txtnd"));
}

TEST_F(SportsCentreScreenTest, FlowComboStartsWithABlankAndKeepsOnlyItsItems) {
    SelectionCombo* flow = combo("Combo4");
    EXPECT_EQ(flow->currentText(), "12 ");
    EXPECT_EQ(flow->currentIndex(), 1);
    EXPECT_EQ(flow->default_text(), "12");
    const QStringList items = {flow->itemText(0), flow->itemText(1), flow->itemText(2)};
    EXPECT_EQ(items, (QStringList{"10 ", "12 ", "15 "}));
    EXPECT_EQ(flow->count(), 3);

    choose_from_list(flow, "15 ");
    EXPECT_EQ(flow->currentText(), "15 ");
    click(flow->lineEdit());
    QTest::keyClicks(flow->lineEdit(), "1");
    EXPECT_EQ(flow->currentText(), "12");
    // The default is no item but stands for "12 ": Down from it chooses
    // the next one.
    QTest::keyClick(flow, Qt::Key_Down);
    EXPECT_EQ(flow->currentText(), "15 ");
    EXPECT_TRUE(boxes.requests.empty());
}

// After REINICIAR the flow shows its default "12", no item of the list;
// the keys move from the item "12 " it stands for, each move a choice.
TEST_F(SportsCentreScreenTest, FlowDefaultAfterReiniciarStandsForItsItem) {
    SelectionCombo* flow = combo("Combo4");
    const struct {
        Qt::Key key;
        const char* chosen;
    } moves[] = {
        {Qt::Key_Down, "15 "},
        {Qt::Key_Up, "10 "},
        {Qt::Key_PageDown, "15 "},
        {Qt::Key_PageUp, "10 "},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.chosen);
        choose_from_list(flow, "15 ");
        press("Command4");  // REINICIAR
        ASSERT_EQ(flow->currentText(), "12");
        click(flow->lineEdit());
        QSignalSpy chosen(flow, &QComboBox::activated);
        QTest::keyClick(flow, move.key);
        EXPECT_EQ(flow->currentText(), move.chosen);
        EXPECT_EQ(chosen.count(), 1);
    }
}

TEST_F(SportsCentreScreenTest, UseModeComboIsLockedButTakesTheFocus) {
    SelectionCombo* mode = combo("Combo6");
    const QString spread = "Distribuida en 1 hora";
    EXPECT_EQ(mode->currentText(), spread);
    EXPECT_EQ(mode->count(), 1);
    EXPECT_TRUE(mode->is_locked());

    click(mode->lineEdit());
    EXPECT_EQ(QApplication::focusWidget(), mode);
    QTest::keyClicks(mode->lineEdit(), "x");
    QTest::keyClick(mode->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(mode, Qt::Key_Down);
    QTest::keyClick(mode, Qt::Key_Up);
    EXPECT_EQ(mode->currentText(), spread);
    mode->showPopup();
    EXPECT_FALSE(mode->view()->isVisible());
}

TEST_F(SportsCentreScreenTest, MovingIntoAnInputClearsTheResultsAndTheBar) {
    const Clears all = Clears::results_and_bar;
    // clang-format off
    const FocusMove moves[] = {
       // what                        move                     focus    clears
        {"click into txtnd",          clicking_into("txtnd"),  "txtnd",  all},
        {"click into txtmdh",         clicking_into("txtmdh"), "txtmdh", all},
        {"Tab from ATRAS into txtmdh", tabbing_from("Command3"), "txtmdh", all},
        {"Tab from SALIR into Combo4", tabbing_from("Command2"), "Combo4", all},
        {"Tab from VARIOS into Combo1", tabbing_from("Command5"), "Combo1", all},
        {"click into Combo2",         clicking_into("Combo2"), "Combo2", all},
        {"click into Combo3",         clicking_into("Combo3"), "Combo3", all},
        {"click into Combo5",         clicking_into("Combo5"), "Combo5", all},
        {"click into Combo6",         clicking_into("Combo6"), "Combo6", all},
        {"click into cboun",          clicking_into("cboun"),  "cboun",  Clears::nothing},
        {"click into txtva",          clicking_into("txtva"),  "txtva",  Clears::nothing},
        {"Tab from CALCULAR onto hscvas", tabbing_from("Command1"), "hscvas", Clears::nothing},
    };
    // clang-format on
    calculate_for("12", "60");
    expect_focus_moves(moves, {"750", "153", 3});
}

// CALCULAR by its access key leaves the focus in txtnd; Enter then moves it
// into txtmdh, which clears the results like any other move into an input.
TEST_F(SportsCentreScreenTest, AKeyMoveIntoTheOtherCountBoxClearsTheResults) {
    QTest::keyClicks(box("txtnd"), "12");
    retype("txtmdh", "60");
    click(box("txtnd"));
    QTest::keyClick(screen, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !box("txtp")->text().isEmpty(); }));
    ASSERT_EQ(QApplication::focusWidget(), box("txtnd"));
    ASSERT_TRUE(bar()->isEnabled());

    QTest::keyClick(box("txtnd"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("txtmdh"));
    EXPECT_EQ(row(), (ResultRow{"", "", 3}));
    EXPECT_FALSE(bar()->isEnabled());
}
