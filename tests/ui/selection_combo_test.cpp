// The selection-only combo boxes: the text is always the default or an
// item, a choice from the list is the only way to another item, and only a
// choice in cboun converts the power.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QSignalSpy>

#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HousingScreenTest, ComboGuardPutsTheDefaultBackForAnythingButAChoice) {
    struct Case {
        const char* what;
        const char* combo;
        std::function<void(SelectionCombo*)> act;
        const char* text_after;
    };
    auto keys = [](QKeySequence::StandardKey key) {
        return [key](SelectionCombo* c) {
            const QKeySequence seq(key);
            QTest::keySequence(c, seq);
        };
    };
    // clang-format off
    const Case cases[] = {
       // what the user does, in which combo, how, and the text it leaves
        {"typing 7", "Combo1", [](SelectionCombo* c) { QTest::keyClicks(c, "7"); }, "10"},
        {"typing over the 0 to make the item 11", "Combo1", [](SelectionCombo* c) {
             QTest::keyClick(c, Qt::Key_End);
             QTest::keyClick(c, Qt::Key_Left, Qt::ShiftModifier);
             QTest::keyClicks(c, "1");
         }, "10"},
        {"deleting", "Combo2", [](SelectionCombo* c) {
             QTest::keyClick(c, Qt::Key_End);
             QTest::keyClick(c, Qt::Key_Backspace);
         }, "45"},
        {"pasting an item", "Combo3", [&](SelectionCombo* c) {
             QApplication::clipboard()->setText("58");
             QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
             keys(QKeySequence::Paste)(c);
         }, "60"},
        {"typing an item and Enter", "cbohab", [](SelectionCombo* c) {
             QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(c, "4");
             QTest::keyClick(c, Qt::Key_Return);
         }, "Por defecto"},
        {"Down arrow chooses the next item", "Combo1", [](SelectionCombo* c) { QTest::keyClick(c, Qt::Key_Down); }, "11"},
        {"Up arrow chooses the item before", "Combo4", [](SelectionCombo* c) { QTest::keyClick(c, Qt::Key_Up); }, "120"},
        {"choosing from the list", "Combo1", [](SelectionCombo* c) { choose_from_list(c, "7"); }, "7"},
        {"choosing, then typing", "cbohab", [](SelectionCombo* c) {
             choose_from_list(c, "Más de 6");
             QTest::keyClicks(c, "x");
         }, "Por defecto"},
        {"choosing, then leaving by Tab", "Combo5", [](SelectionCombo* c) {
             choose_from_list(c, "3");
             QTest::keyClick(c, Qt::Key_Tab);
         }, "3"},
        {"typing, then leaving by Tab", "Combo6", [](SelectionCombo* c) {
             QTest::keyClicks(c, "2");
             QTest::keyClick(c, Qt::Key_Tab);
         }, "1"},
        {"wheel", "Combo1", [](SelectionCombo* c) {
             QWheelEvent wheel(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(c, &wheel);
         }, "10"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionCombo* target = combo(c.combo);
        target->write_text(target->default_text());
        const int items = target->count();
        target->setFocus(Qt::TabFocusReason);
        c.act(target);
        EXPECT_EQ(target->currentText(), c.text_after);
        EXPECT_EQ(target->count(), items);  // nothing added
        // The list's current item is the text shown, so the toolkit has no
        // other item to select when the field is left.
        EXPECT_EQ(target->itemText(target->currentIndex()), target->currentText());
    }
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(HousingScreenTest, UnitChoiceConvertsButTypingPastingAndCodeWritesDoNot) {
    SelectionCombo* unit = combo("cboun");
    // Before any result, choosing the unit already shown converts the zero
    // power and shows it.
    choose_from_list(unit, "kW");
    EXPECT_EQ(box("txtp")->text(), "0");

    calculate_for("20");
    ASSERT_EQ(box("txtp")->text(), "47");
    unit->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText("kcal/h");
    QTest::keyClick(unit, Qt::Key_A, Qt::ControlModifier);
    QTest::keySequence(unit, QKeySequence(QKeySequence::Paste));
    QTest::keyClicks(unit, "kcal/h");
    QTest::keyClick(unit, Qt::Key_Return);
    EXPECT_EQ(unit->currentText(), "kW");
    EXPECT_EQ(box("txtp")->text(), "47");
    EXPECT_EQ(screen->sizing().current_unit(), PowerUnit::kW);

    QTest::keyClick(unit, Qt::Key_Up);  // a choice by the keyboard
    EXPECT_EQ(unit->currentText(), "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "40503");

    // CALCULAR writes "kW" into cboun from code: no conversion runs, and a
    // later choice of kcal/h converts the kW power exactly once.
    press("Command1");
    EXPECT_EQ(unit->currentText(), "kW");
    EXPECT_EQ(box("txtp")->text(), "47");
    choose_from_list(unit, "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "40503");
    EXPECT_TRUE(boxes.requests.empty());
}

TEST(SelectionComboLocked, KeepsItsTextAgainstKeysListAndTyping) {
    QWidget window;
    SelectionCombo locked(&window, "Combo6", {"Distribuida en 1 hora"}, "Distribuida en 1 hora");
    locked.set_locked(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy chosen(&locked, &QComboBox::activated);
    locked.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&locked, "abc");
    QTest::keyClick(&locked, Qt::Key_Down);
    QTest::keyClick(&locked, Qt::Key_Backspace);
    locked.showPopup();
    EXPECT_FALSE(locked.view()->isVisible());
    EXPECT_EQ(locked.currentText(), "Distribuida en 1 hora");
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(locked.hasFocus());
}

TEST(SelectionComboInitialText, ShowsItUntilTheGuardPutsTheDefault) {
    QWidget window;
    SelectionCombo flow(&window, "Combo4", {"10 ", "12 ", "15 "}, "12", "12 ");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(flow.currentText(), "12 ");
    flow.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&flow, "9");
    EXPECT_EQ(flow.currentText(), "12");
    // Enter on a default that is not an item adds nothing to the list.
    QTest::keyClick(&flow, Qt::Key_Return);
    EXPECT_EQ(flow.count(), 3);
    EXPECT_EQ(flow.currentText(), "12");
    choose_from_list(&flow, "15 ");
    EXPECT_EQ(flow.currentText(), "15 ");
}
