// Sizing a sports centre on the real screen, by the user's own moves.
#include <gtest/gtest.h>

#include <QApplication>

#include "sports_centre_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// The widget that a mouse press at the centre of `target` would reach.
QWidget* under_centre_of(QWidget* window, QWidget* target) {
    return window->childAt(target->geometry().center());
}

}  // namespace

TEST_F(SportsCentreScreenTest, WorkedExampleShows750And153ThenKcalPerHour) {
    calculate_for("12", "60");
    EXPECT_EQ(row(), (ResultRow{"750", "153", 3}));
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_TRUE(boxes.requests.empty());

    choose_from_list(combo("cboun"), "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "131381");
    EXPECT_EQ(box("txtva")->text(), "750");
}

TEST_F(SportsCentreScreenTest, KcalChosenBeforeCalcularGivesKwAgain) {
    choose_from_list(combo("cboun"), "kcal/h");
    calculate_for("12", "60");
    EXPECT_EQ(combo("cboun")->currentText(), "kW");
    EXPECT_EQ(row(), (ResultRow{"750", "153", 3}));
}

// Six persons per shower and hour pass; one more person shows the notice,
// over the result rows, and nothing else.
TEST_F(SportsCentreScreenTest, SixtyOnePersonsForTenShowersShowTheNoticeOverTheResults) {
    calculate_for("10", "60");
    ASSERT_EQ(row(), (ResultRow{"750", "153", 3}));

    retype("txtmdh", "61");
    press("Command1");
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice_lines(), OCCUPANCY_NOTICE_LINES);
    EXPECT_EQ(row(), (ResultRow{"", "", 3}));  // as moving into txtmdh left it
    EXPECT_FALSE(bar()->isEnabled());
    EXPECT_EQ(screen->sizing().volume(), 750);

    for (const char* covered : {"Label3", "Label4", "txtva", "hscvas", "txtp", "cboun"}) {
        QWidget* hit = under_centre_of(screen, widget(covered));
        EXPECT_TRUE(hit == notice() || notice()->isAncestorOf(hit)) << covered;
    }
    for (const char* button : {"Command1", "Command4", "Command3", "Command2", "Command5"}) {
        EXPECT_EQ(under_centre_of(screen, widget(button)), widget(button)) << button;
    }
    // A real click where cboun stands reaches the list, not the unit box.
    QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {},
                      widget("cboun")->geometry().center());
    EXPECT_FALSE(combo("cboun")->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), notice());

    // A later calculation within the limit hides it; its lines stay.
    retype("txtmdh", "60");
    press("Command1");
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_EQ(notice_lines(), OCCUPANCY_NOTICE_LINES);
    EXPECT_EQ(row(), (ResultRow{"750", "153", 3}));
}

TEST_F(SportsCentreScreenTest, NoticeLinesKeepTheirOrderAndAClickOnlyHighlights) {
    calculate_for("1", "7");
    ASSERT_TRUE(notice()->isVisible());
    QListWidget* list = notice();
    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(list->currentRow(), 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(notice_lines(), OCCUPANCY_NOTICE_LINES);
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(SportsCentreScreenTest, ReiniciarAfterTheNoticeRestoresTheFirstLook) {
    choose(
        {{"Combo4", "15 "}, {"Combo5", "2"}, {"Combo1", "12"}, {"Combo2", "50"}, {"Combo3", "57"}});
    calculate_for("12", "60");
    const int position = bar()->value();
    retype("txtnd", "2");
    press("Command1");
    ASSERT_TRUE(notice()->isVisible());
    // The unit box lies under the notice; the keyboard still reaches it.
    QTest::keyClick(widget("Command1"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), combo("cboun"));
    QTest::keyClick(combo("cboun"), Qt::Key_Up);
    ASSERT_EQ(screen->sizing().current_unit(), PowerUnit::kcal_per_h);
    forget_boxes();

    press("Command4");
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_EQ(box("txtnd")->text(), "");
    EXPECT_EQ(box("txtmdh")->text(), "");
    EXPECT_EQ(row(), (ResultRow{"", "", position}));  // the bar keeps its place
    EXPECT_FALSE(bar()->isEnabled());
    expect_shown({{"Combo1", "10"},
                  {"Combo2", "45"},
                  {"Combo3", "60"},
                  {"Combo4", "12"},
                  {"Combo5", "4"},
                  {"Combo6", "Distribuida en 1 hora"},
                  {"cboun", "kW"}});
    EXPECT_EQ(QApplication::focusWidget(), box("txtnd"));
    // Writing "kW" ran no set_power_unit: the model still holds kcal/h.
    EXPECT_EQ(screen->sizing().current_unit(), PowerUnit::kcal_per_h);
    EXPECT_EQ(screen->sizing().volume(), 0);
    EXPECT_EQ(screen->sizing().power(), 0);

    // "12" without its blank still counts as 12 litres a minute.
    calculate_for("12", "60");
    EXPECT_EQ(row(), (ResultRow{"750", "153", 3}));
}

// A count that is not acceptable: each box is written back or emptied, and
// CALCULAR warns once; an echo of 0 is refused by the box's own check first,
// so the user reads the same text twice.
TEST_F(SportsCentreScreenTest, CountsThatAreNotAcceptableWarnAndComputeNothing) {
    struct Case {
        const char* what;
        const char* showers;
        const char* persons;
        int warnings;
        const char* showers_after;
        const char* persons_after;
    };
    // clang-format off
    const Case cases[] = {
       // what                          txtnd  txtmdh  warnings, then txtnd and txtmdh
        {"empty showers",               "",   "60",   1, "",   "60"},
        {"empty showers, persons 60,4", "",   "60,4", 1, "",   "60"},
        {"both empty",                  "",   "",     1, "",   ""},
        {"'00' showers",                "00", "60",   2, "",   "60"},
        {"'0,4' persons",               "12", "0,4",  2, "12", ""},
    };
    // clang-format on
    // A lone "0" is refused at the keystroke: a text that begins with it is
    // typed behind a "1", which is then deleted.
    auto enter = [this](const char* name, const QString& text) {
        if (!text.startsWith('0')) return retype(name, text);
        retype(name, "1" + text);
        QTest::keyClick(box(name), Qt::Key_Home);
        QTest::keyClick(box(name), Qt::Key_Delete);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("txtnd", c.showers);
        enter("txtmdh", c.persons);
        ASSERT_EQ(box("txtnd")->text(), c.showers);
        ASSERT_EQ(box("txtmdh")->text(), c.persons);
        forget_boxes();
        press("Command1");
        EXPECT_EQ(boxes.warnings(), QStringList(c.warnings, INPUT_DATA_WARNING));
        EXPECT_EQ(box("txtnd")->text(), c.showers_after);
        EXPECT_EQ(box("txtmdh")->text(), c.persons_after);
        EXPECT_EQ(row(), (ResultRow{"", "", 0}));
        EXPECT_FALSE(bar()->isEnabled());
        EXPECT_FALSE(notice()->isVisible());
    }
}

TEST_F(SportsCentreScreenTest, TypedCountRefusedAtTheKeystrokeThatSpoilsIt) {
    // clang-format off
    const Keystrokes cases[] = {
       // typed  warnings left in the box
        {"12,5", 0, "12,5"},
        {"12.",  0, "12."},
        {"12,",  0, "12,"},
        {"-",    1, ""},
        {"0",    1, ""},
        {"1x",   1, ""},
        {"x7",   1, "7"},  // emptied at the "x", then "7" is typed
    };
    // clang-format on
    for (const char* name : {"txtnd", "txtmdh"}) expect_keystrokes(name, cases, INPUT_DATA_WARNING);
}

TEST_F(SportsCentreScreenTest, CalcularUsesTheEchoedCountsAndTheChosenFlow) {
    choose_from_list(combo("Combo4"), "10 ");
    calculate_for("11", "19,6");  // 20 persons; 550 litres, a bound: 500
    EXPECT_EQ(box("txtmdh")->text(), "20");
    EXPECT_EQ(row(), (ResultRow{"500", "39", 2}));
    choose_from_list(combo("cboun"), "kcal/h");
    EXPECT_EQ(box("txtp")->text(), "33688");

    choose_from_list(combo("Combo4"), "15 ");
    choose_from_list(combo("Combo5"), "2");
    calculate_for("1,4", "1");  // 75 litres at 15 a minute over 2 hours
    EXPECT_EQ(box("txtnd")->text(), "1");
    EXPECT_EQ(row(), (ResultRow{"200", "6", 0}));
    // Coming to 200 from another place warns of the minimum.
    EXPECT_EQ(boxes.warnings(), QStringList{MIN_VOLUME_WARNING});
}

TEST_F(SportsCentreScreenTest, AtrasKeepsTheScreenAsItWasAndSalirAsks) {
    calculate_for("10", "61");
    ASSERT_TRUE(notice()->isVisible());

    press("Command3");  // ATRAS
    QWidget* menu = shell.screen(ScreenId::Form1);
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    click(child<QWidget>(menu, "Command3"));  // "&POLIDEPORTIVOS"
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    EXPECT_EQ(shell.screen(ScreenId::polideportivo), screen);
    EXPECT_EQ(box("txtnd")->text(), "10");
    EXPECT_EQ(box("txtmdh")->text(), "61");
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice_lines(), OCCUPANCY_NOTICE_LINES);

    boxes.answers = {BoxButton::cancel};
    press("Command2");  // SALIR
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests.back().text, EXIT_QUESTION);
    EXPECT_TRUE(screen->isVisible());
}
