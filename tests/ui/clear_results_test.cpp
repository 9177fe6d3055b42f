// clear_results: the user moving into an input empties the results (and
// disables the bar, except for txtnv); focus that only comes back clears
// nothing.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

struct Cleared {
    bool results_empty;
    bool bar_enabled;
    bool operator==(const Cleared&) const = default;
};

}  // namespace

TEST_F(HousingScreenTest, MovingIntoAnInputClearsMovingElsewhereDoesNot) {
    struct Case {
        const char* what;
        std::function<void()> move;
        const char* focus_after;
        Cleared expected;
    };
    auto tab_from = [this](const char* start, int tabs) {
        return [this, start, tabs] {
            widget(start)->setFocus(Qt::OtherFocusReason);
            for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
    };
    auto click_into = [this](const char* name) {
        return [this, name] {
            QWidget* target = widget(name);
            if (auto* c = qobject_cast<QComboBox*>(target)) target = c->lineEdit();
            click(target);
        };
    };
    // clang-format off
    const Case cases[] = {
        {"Tab from SALIR into Combo1",      tab_from("Command3", 1), "Combo1", {true, false}},
        {"focus set from code into Combo1", [this] {
             widget("Combo1")->setFocus(Qt::OtherFocusReason);
         }, "Combo1", {true, false}},
        {"click into Combo5",               click_into("Combo5"), "Combo5", {true, false}},
        {"click into cbohab",               click_into("cbohab"), "cbohab", {true, false}},
        {"click into txtnv",                [this] { widget("Command1")->setFocus(); click(widget("txtnv")); }, "txtnv", {true, true}},
        {"Tab from CALCULAR onto txtva, txtp", tab_from("Command1", 2), "txtp", {false, true}},
        {"Tab from ATRAS onto hscvas, cboun", tab_from("Command2", 2), "cboun", {false, true}},
        {"click into cboun",                click_into("cboun"), "cboun", {false, true}},
        {"click into txtva",                click_into("txtva"), "txtva", {false, true}},
    };
    // clang-format on
    calculate_for("20");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        widget("Command1")->setFocus();
        press("Command1");  // a fresh result, the focus on CALCULAR
        ASSERT_EQ(row(), (ResultRow{"750", "47", 3}));
        c.move();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus_after);
        const Cleared seen{box("txtva")->text().isEmpty() && box("txtp")->text().isEmpty(), bar()->isEnabled()};
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(bar()->value(), 3);
    }
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(HousingScreenTest, AfterClickingIntoTxtnvTheBarStillStepsTheLastResult) {
    calculate_for("20");
    click(box("txtnv"));
    EXPECT_EQ(row(), (ResultRow{"", "", 3}));
    click_arrow(bar(), true);
    EXPECT_EQ(row(), (ResultRow{"1000", "41", 4}));
}

TEST_F(HousingScreenTest, AfterTabbingIntoATemperatureAUnitChoiceShowsThePowerOnly) {
    calculate_for("20");
    widget("Command3")->setFocus();
    QTest::keyClick(widget("Command3"), Qt::Key_Tab);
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
    QTest::keyClick(screen, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box("txtp")->text().isEmpty(); }));
    ASSERT_EQ(QApplication::focusWidget(), mains);
    const ResultRow result{"750", "47", 3};
    ASSERT_EQ(row(), result);

    {
        SCOPED_TRACE("a message box closes");
        QMessageBox box(QMessageBox::Warning, "ATENCIÓN", "x", QMessageBox::Ok, screen);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.accept();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        EXPECT_EQ(QApplication::focusWidget(), mains);
        EXPECT_EQ(row(), result);
        EXPECT_TRUE(bar()->isEnabled());
    }
    {
        SCOPED_TRACE("the window is activated again");
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        EXPECT_EQ(QApplication::focusWidget(), mains);
        EXPECT_EQ(row(), result);
        EXPECT_TRUE(bar()->isEnabled());
    }
    {
        SCOPED_TRACE("the drop-down list closes after a choice");
        choose_from_list(mains, "10");
        EXPECT_EQ(QApplication::focusWidget(), mains);
        EXPECT_EQ(row(), result);
        EXPECT_TRUE(bar()->isEnabled());
    }
    {
        SCOPED_TRACE("the drop-down list is closed with Escape");
        mains->showPopup();
        ASSERT_TRUE(mains->view()->isVisible());
        QTest::keyClick(mains->view(), Qt::Key_Escape);
        EXPECT_FALSE(mains->view()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), mains);
        EXPECT_EQ(row(), result);
        EXPECT_TRUE(bar()->isEnabled());
    }
}
