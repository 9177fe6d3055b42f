// Sizing a block of dwellings on the real screen, by the user's own moves.
#include <gtest/gtest.h>

#include "housing_fixture.h"
#include "toolkit_timers.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HousingScreenTest, WorkedExampleShows750And47ThenKcalPerHour) {
    calculate_for("20");
    EXPECT_EQ(row(), (ResultRow{"750", "47", 3}));
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_TRUE(boxes.requests.empty());

    choose_from_list(combo("cboun"), "kcal/h");
    EXPECT_EQ(combo("cboun")->currentText(), "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "40503");
    // The item already shown, chosen again, converts nothing.
    choose_from_list(combo("cboun"), "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "40503");
    choose_from_list(combo("cboun"), "kW");
    EXPECT_EQ(box("txtp")->text(), "47");
    EXPECT_EQ(box("txtva")->text(), "750");
}

// 20 dwellings, the defaults: 750 litres at 3; the minimum is 171 litres
// and the maximum 3000.
TEST_F(HousingScreenTest, SteppingTwentyDwellingsByArrowsDragsAndUnitChoices) {
    calculate_for("20");
    ASSERT_EQ(row(), (ResultRow{"750", "47", 3}));

    // clang-format off
    expect_moves({
       // what            move          row after            warnings, each with the row while it was up
        {"arrow 3 to 4",  arrow(true),  {"1000", "41", 4},  {}},
        {"drag 4 to 8",   drag(8),      {"3000", "64", 8},  {}},
        {"arrow 8 to 9",  arrow(true),  {"3000", "64", 8},  {{MAX_VOLUME_WARNING, {"4000", "64", 9}}}},
        {"drag 8 to 12",  drag(12),     {"6000", "128", 11}, {{MAX_VOLUME_WARNING, {"7000", "64", 12}}}},
        {"drag 11 to 0",  drag(0),      {"200", "61", 0},   {}},
        {"choose kcal/h", choosing("cboun", "kcal/h"), {"200", "52267", 0}, {}},
        {"arrow 0 to 1",  arrow(true),  {"300", "50128", 1}, {}},
        {"choose kW",     choosing("cboun", "kW"),     {"300", "58", 1},    {}},
    });
    // clang-format on
}

// The focused bar (Shift+Tab from cboun) by its keys: Right and Down go to
// the larger tank, Left and Up to the smaller, PageDown and PageUp as
// Down and Up, Home to the smallest.
TEST_F(HousingScreenTest, KeysOnTheFocusedBarGoTheWayTheyPoint) {
    calculate_for("20");
    ASSERT_EQ(row(), (ResultRow{"750", "47", 3}));
    widget("cboun")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget("cboun"), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focus_name(), "hscvas");
    auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(bar(), k); }; };
    // clang-format off
    expect_moves({
        {"Right",    key(Qt::Key_Right),    {"1000", "41", 4}, {}},
        {"Left",     key(Qt::Key_Left),     {"750",  "47", 3}, {}},
        {"Left",     key(Qt::Key_Left),     {"500",  "53", 2}, {}},
        {"Down",     key(Qt::Key_Down),     {"750",  "47", 3}, {}},
        {"Up",       key(Qt::Key_Up),       {"500",  "53", 2}, {}},
        {"PageDown", key(Qt::Key_PageDown), {"750",  "47", 3}, {}},
        {"PageUp",   key(Qt::Key_PageUp),   {"500",  "53", 2}, {}},
        {"Home",     key(Qt::Key_Home),     {"200",  "61", 0}, {}},
        {"Right",    key(Qt::Key_Right),    {"300",  "58", 1}, {}},
    });
    // clang-format on
}

TEST_F(HousingScreenTest, TrackClicksStepOnePlace) {
    calculate_for("20");
    click_track(bar(), true);
    EXPECT_EQ(row(), (ResultRow{"1000", "41", 4}));
    click_track(bar(), false);
    EXPECT_EQ(row(), (ResultRow{"750", "47", 3}));
    EXPECT_TRUE(boxes.requests.empty());
}

// A press on an arrow whose step is refused: the warning takes the mouse
// release, and the bar must not go on stepping by itself, neither while the
// user reads the warning nor afterwards. The warning stays up until the
// bar's auto-repeat has stopped; the arrow is then still held, and no
// repeat may be pending on the bar to step it.
TEST_F(HousingScreenTest, RefusedArrowPressDoesNotRepeatAfterTheWarning) {
    calculate_for("20");
    drag_bar(bar(), 8);
    boxes.clear();
    boxes.answer_when = [this] { return !has_pending_timer(bar()); };
    const QRect arrow = detail::bar_part(bar(), QStyle::SC_ScrollBarAddLine);
    QTest::mousePress(bar(), Qt::LeftButton, {}, arrow.center());
    EXPECT_EQ(boxes.boxes_past_the_limit, 0) << "the bar kept its repeat behind the warning";
    EXPECT_FALSE(has_pending_timer(bar())) << "the bar goes on repeating after the warning";
    EXPECT_EQ(boxes.warnings(), QStringList{MAX_VOLUME_WARNING});
    EXPECT_EQ(row(), (ResultRow{"3000", "64", 8}));
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, arrow.center());
    boxes.answer_when = nullptr;
}

TEST_F(HousingScreenTest, OneDwellingIsRefusedAt300InsideCalculate) {
    calculate_for("1");
    EXPECT_EQ(boxes.warnings(), QStringList{MAX_VOLUME_WARNING});
    // While the warning was up the volume box showed the refused volume.
    EXPECT_EQ(boxes.seen, (std::vector<ResultRow>{{"300", "", 1}}));
    EXPECT_EQ(row(), (ResultRow{"200", "4", 0}));
    EXPECT_TRUE(bar()->isEnabled());
}

TEST_F(HousingScreenTest, CountRefusedAtTheKeystrokeThatSpoilsIt) {
    // clang-format off
    const Keystrokes cases[] = {
       // typed warnings left in the box
        {"12",  0, "12"},
        {"2,5", 0, "2,5"},
        {"2.5", 0, "2.5"},
        {"12a", 1, ""},     // refused at the "a"
        {"-",   1, ""},
        {"0",   1, ""},
        {"1a2", 1, "2"},    // emptied at the "a", then "2" is typed
    };
    // clang-format on
    expect_keystrokes("txtnv", cases, DWELLINGS_WARNING);
}

TEST_F(HousingScreenTest, CalculateEchoesTheCountAndWarnsInOrder) {
    calculate_for("2,5");
    EXPECT_EQ(box("txtnv")->text(), "2");
    EXPECT_EQ(row(), (ResultRow{"300", "7", 1}));

    // Three baths and one shower: the appliance warning, both back to "1".
    choose_from_list(combo("Combo5"), "3");
    boxes.clear();
    press("Command1");
    EXPECT_EQ(boxes.warnings(), QStringList{APPLIANCES_WARNING});
    EXPECT_EQ(combo("Combo5")->currentText(), "1");
    EXPECT_EQ(combo("Combo6")->currentText(), "1");
}

TEST_F(HousingScreenTest, ReiniciarAfterAKcalResultRestoresTheFirstLook) {
    choose({{"cbohab", "Más de 6"}, {"Combo1", "12"}, {"Combo4", "180"}});
    calculate_for("20");
    choose_from_list(combo("cboun"), "kcal/h");
    ASSERT_FALSE(box("txtp")->text().isEmpty());
    const int position = bar()->value();
    boxes.clear();

    press("Command4");
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_EQ(box("txtnv")->text(), "");
    EXPECT_EQ(row(), (ResultRow{"", "", position}));  // the bar keeps its place
    EXPECT_FALSE(bar()->isEnabled());
    expect_shown({{"cboun", "kW"},
                  {"cbohab", "Por defecto"},
                  {"Combo1", "10"},
                  {"Combo2", "45"},
                  {"Combo3", "60"},
                  {"Combo4", "150"},
                  {"Combo5", "1"},
                  {"Combo6", "1"}});
    EXPECT_EQ(QApplication::focusWidget(), box("txtnv"));
    // Writing "kW" ran no set_power_unit: the model still holds kcal/h.
    EXPECT_EQ(screen->sizing().current_unit(), PowerUnit::kcal_per_h);
    EXPECT_EQ(screen->sizing().volume(), 0);
}

TEST_F(HousingScreenTest, StateIsKeptAcrossAtrasAndVarios) {
    calculate_for("20");
    choose_from_list(combo("cboun"), "kcal/h");
    const ResultRow before = row();

    press("Command2");  // ATRAS
    QWidget* menu = shell.screen(ScreenId::Form1);
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    click(child<QWidget>(menu, "Command1"));  // "&VIVIENDAS"
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_EQ(shell.screen(ScreenId::viviendas), screen);
    EXPECT_EQ(box("txtnv")->text(), "20");
    EXPECT_EQ(row(), before);
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_EQ(combo("cboun")->currentText(), "kcal/h");
    EXPECT_EQ(QApplication::focusWidget(), widget("Command2"));

    press("Command5");  // VARIOS
    QWidget* reference = shell.screen(ScreenId::Form2);
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->isVisible());
    EXPECT_TRUE(screen->isVisible());
    reference->hide();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_EQ(row(), before);
    EXPECT_TRUE(bar()->isEnabled());
}

TEST_F(HousingScreenTest, SalirAsksTheExitQuestionAndCancelKeepsTheScreen) {
    calculate_for("20");
    boxes.answers = {BoxButton::cancel};
    press("Command3");
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests.back().text, EXIT_QUESTION);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(row(), (ResultRow{"750", "47", 3}));
}
