// clear_results: the user moving into an input empties the results (and
// disables the bar, except for txtnv); focus that only comes back clears
// nothing.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

// Each row names a move, the control expected to hold the focus after it, and what it clears. The
// row {750, 47, step 3} is the result `calculate_for("20")` leaves before the moves start.
TEST_F(HousingScreenTest, MovingIntoAnInputClearsMovingElsewhereDoesNot) {
    const Clears all = Clears::results_and_bar;
    // clang-format off
    const FocusMove moves[] = {
       // what                             move                      focus    clears
        {"Tab from SALIR into Combo1",      tabbing_from("Command3"), "Combo1", all},
        {"focus set from code into Combo1", [this] {
             // A focus set by code with `OtherFocusReason` is expected to clear as a Tab or a
             // click does.
             widget("Combo1")->setFocus(Qt::OtherFocusReason);
         }, "Combo1", all},
        {"click into Combo5",               clicking_into("Combo5"), "Combo5", all},
        {"click into cbohab",               clicking_into("cbohab"), "cbohab", all},
        {"click into txtnv",                [this] { widget("Command1")->setFocus(); click(widget("txtnv")); }, "txtnv",
         Clears::results},
        {"Tab from CALCULAR onto txtva, txtp", tabbing_from("Command1", 2), "txtp", Clears::nothing},
        {"Tab from ATRAS onto hscvas, cboun", tabbing_from("Command2", 2), "cboun", Clears::nothing},
        {"click into cboun",                clicking_into("cboun"), "cboun", Clears::nothing},
        {"click into txtva",                clicking_into("txtva"), "txtva", Clears::nothing},
    };
    // clang-format on
    calculate_for("20");
    expect_focus_moves(moves, {"750", "47", 3});
}

TEST_F(HousingScreenTest, AfterClickingIntoTxtnvTheBarStillStepsTheLastResult) {
    calculate_for("20");
    // Clicking into txtnv empties both boxes but keeps step 3 and leaves the bar enabled.
    click(box("txtnv"));
    EXPECT_EQ(row(), (ResultRow{"", "", 3}));
    // One right arrow steps from step 3 to step 4 (1000 / 41), so the bar still works from the
    // last calculated position.
    click_arrow(bar(), true);
    EXPECT_EQ(row(), (ResultRow{"1000", "41", 4}));
}

TEST_F(HousingScreenTest, AfterTabbingIntoATemperatureAUnitChoiceShowsThePowerOnly) {
    calculate_for("20");
    widget("Command3")->setFocus();
    QTest::keyClick(widget("Command3"), Qt::Key_Tab);
    // After the clearing Tab, the unit choice fills only txtp (40503). The volume stays empty and
    // the bar stays disabled.
    choose_from_list(combo("cboun"), "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "40503");
    EXPECT_EQ(box("txtva")->text(), "");
    EXPECT_FALSE(bar()->isEnabled());
}

// The focus stays in Combo1 while CALCULAR is pressed by its access key;
// then it leaves and comes back without the user moving into Combo1.
TEST_F(HousingScreenTest, FocusComingBackToAnInputClearsNothing) {
    type_into(box("txtnv"), "20");
    SelectionCombo* mains = combo("Combo1");
    click(mains->lineEdit());
    // Alt+C is the access key of CALCULAR, pressed while the focus stays in Combo1.
    QTest::keyClick(screen, Qt::Key_C, Qt::AltModifier);
    // Polls, processing events, until the power box is filled by the calculation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box("txtp")->text().isEmpty(); }));
    ASSERT_EQ(QApplication::focusWidget(), mains);
    const ResultRow result{"750", "47", 3};
    ASSERT_EQ(row(), result);
    // The focus back in Combo1 with the result and the bar as they were.
    auto expect_kept = [&] {
        EXPECT_EQ(QApplication::focusWidget(), mains);
        EXPECT_EQ(row(), result);
        EXPECT_TRUE(bar()->isEnabled());
    };

    {
        SCOPED_TRACE("a message box closes");
        QMessageBox box(QMessageBox::Warning, "ATENCIÓN", "x", QMessageBox::Ok, screen);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.accept();
        // Activation is handed back to the screen explicitly after the box closes, and the test
        // waits for it.
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        expect_kept();
    }
    {
        SCOPED_TRACE("the window is activated again");
        // A separate top-level window, so activating it takes activation away from the screen.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        expect_kept();
    }
    {
        SCOPED_TRACE("the drop-down list closes after a choice");
        // Choosing from the list closes the popup, and the focus comes back to Combo1 without
        // clearing.
        choose_from_list(mains, "10");
        expect_kept();
    }
    {
        SCOPED_TRACE("the drop-down list is closed with Escape");
        mains->showPopup();
        ASSERT_TRUE(mains->view()->isVisible());
        // Escape closes the popup without a choice.
        QTest::keyClick(mains->view(), Qt::Key_Escape);
        EXPECT_FALSE(mains->view()->isVisible());
        expect_kept();
    }
}
