// Sizing a block of dwellings on the real screen, by the user's own moves.
#include <gtest/gtest.h>

#include <functional>

#include "housing_fixture.h"
#include "zoltera/conventions.h"
#include "zoltera/housing_sizing.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

const QString MAX_WARNING = QString::fromUtf8(zoltera::MSG_MAX_VOLUME.data(), zoltera::MSG_MAX_VOLUME.size());
const QString DWELLINGS_WARNING = QString::fromUtf8(zoltera::MSG_DWELLINGS.data(), zoltera::MSG_DWELLINGS.size());

}  // namespace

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

    struct Move {
        const char* what;
        std::function<void()> act;
        ResultRow after;
        std::vector<ResultRow> while_warning;  // one entry per maximum warning
    };
    QScrollBar* b = bar();
    // clang-format off
    const std::vector<Move> moves = {
        {"arrow 3 to 4",  [&] { click_arrow(b, true); },  {"1000", "41", 4},  {}},
        {"drag 4 to 8",   [&] { drag_bar(b, 8); },        {"3000", "64", 8},  {}},
        {"arrow 8 to 9",  [&] { click_arrow(b, true); },  {"3000", "64", 8},  {{"4000", "64", 9}}},
        {"drag 8 to 12",  [&] { drag_bar(b, 12); },       {"6000", "128", 11}, {{"7000", "64", 12}}},
        {"drag 11 to 0",  [&] { drag_bar(b, 0); },        {"200", "61", 0},   {}},
        {"choose kcal/h", [&] { choose_from_list(combo("cboun"), "kcal/h"); }, {"200", "52267", 0}, {}},
        {"arrow 0 to 1",  [&] { click_arrow(b, true); },  {"300", "50128", 1}, {}},
        {"choose kW",     [&] { choose_from_list(combo("cboun"), "kW"); },     {"300", "58", 1},    {}},
    };
    // clang-format on
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        boxes.clear();
        boxes.seen.clear();
        move.act();
        EXPECT_EQ(row(), move.after);
        EXPECT_EQ(boxes.warnings(), QStringList(move.while_warning.size(), MAX_WARNING));
        EXPECT_EQ(boxes.seen, move.while_warning);
        EXPECT_EQ(screen->sizing().position, b->value());
        EXPECT_FALSE(b->isSliderDown());
    }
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
// release, and the bar must not go on stepping by itself afterwards.
TEST_F(HousingScreenTest, RefusedArrowPressDoesNotRepeatAfterTheWarning) {
    calculate_for("20");
    drag_bar(bar(), 8);
    boxes.clear();
    const QRect arrow = detail::bar_part(bar(), QStyle::SC_ScrollBarAddLine);
    QTest::mousePress(bar(), Qt::LeftButton, {}, arrow.center());
    QTest::qWait(800);  // longer than the bar's auto-repeat delay
    EXPECT_EQ(boxes.warnings(), QStringList{MAX_WARNING});
    EXPECT_EQ(row(), (ResultRow{"3000", "64", 8}));
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, arrow.center());
}

TEST_F(HousingScreenTest, OneDwellingIsRefusedAt300InsideCalculate) {
    calculate_for("1");
    EXPECT_EQ(boxes.warnings(), QStringList{MAX_WARNING});
    // While the warning was up the volume box showed the refused volume.
    EXPECT_EQ(boxes.seen, (std::vector<ResultRow>{{"300", "", 1}}));
    EXPECT_EQ(row(), (ResultRow{"200", "4", 0}));
    EXPECT_TRUE(bar()->isEnabled());
}

TEST_F(HousingScreenTest, CountRefusedAtTheKeystrokeThatSpoilsIt) {
    struct Case {
        const char* typed;
        int warnings;
        const char* left;
    };
    // clang-format off
    const Case cases[] = {
        {"12",  0, "12"},
        {"2,5", 0, "2,5"},
        {"2.5", 0, "2.5"},
        {"12a", 1, ""},     // refused at the "a"
        {"-",   1, ""},
        {"0",   1, ""},
        {"1a2", 1, "2"},    // emptied at the "a", then "2" is typed
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        box("txtnv")->clear();
        boxes.clear();
        type_into(box("txtnv"), c.typed);
        EXPECT_EQ(boxes.warnings(), QStringList(c.warnings, DWELLINGS_WARNING));
        EXPECT_EQ(box("txtnv")->text(), c.left);
    }
}

TEST_F(HousingScreenTest, CalculateEchoesTheCountAndWarnsInOrder) {
    calculate_for("2,5");
    EXPECT_EQ(box("txtnv")->text(), "2");
    EXPECT_EQ(row(), (ResultRow{"300", "7", 1}));

    // Three baths and one shower: the appliance warning, both back to "1".
    choose_from_list(combo("Combo5"), "3");
    boxes.clear();
    press("Command1");
    EXPECT_EQ(boxes.warnings(),
              QStringList{QString::fromUtf8(zoltera::MSG_APPLIANCES.data(), zoltera::MSG_APPLIANCES.size())});
    EXPECT_EQ(combo("Combo5")->currentText(), "1");
    EXPECT_EQ(combo("Combo6")->currentText(), "1");
}

TEST_F(HousingScreenTest, ReiniciarAfterAKcalResultRestoresTheFirstLook) {
    choose_from_list(combo("cbohab"), "Más de 6");
    choose_from_list(combo("Combo1"), "12");
    choose_from_list(combo("Combo4"), "180");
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
    const std::pair<const char*, const char*> defaults[] = {
        {"cboun", "kW"}, {"cbohab", "Por defecto"}, {"Combo1", "10"}, {"Combo2", "45"},
        {"Combo3", "60"}, {"Combo4", "150"}, {"Combo5", "1"}, {"Combo6", "1"}};
    for (const auto& [name, text] : defaults) EXPECT_EQ(combo(name)->currentText(), text) << name;
    EXPECT_EQ(QApplication::focusWidget(), box("txtnv"));
    // Writing "kW" ran no set_power_unit: the model still holds kcal/h.
    EXPECT_EQ(screen->sizing().current_unit, "kcal/h");
    EXPECT_EQ(screen->sizing().volume, 0);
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
    EXPECT_EQ(boxes.requests.back().text, exit_request().text);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(row(), (ResultRow{"750", "47", 3}));
}
