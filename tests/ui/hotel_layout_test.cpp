// The hotel screen against its twips: every control's place, size and
// look, the bracket lines, and the Tab order.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "hotel_fixture.h"
#include "layout_check.h"
#include "standard_window.h"
#include "twips.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// clang-format off
const Placed HOTEL_LAYOUT[] = {
    {"Label2",   480, 1320, 2415, 375,  9.75, Ink::white},
    {"txtnhd",  3000, 1320, 1000, 315,  9.75, Ink::blue},
    {"Label3",   480, 1800, 2295, 615,  9.75, Ink::white},
    {"txtnhi",  3000, 1920, 1000, 315,  9.75, Ink::blue},
    {"Label7",   480, 2640, 2415, 375,  9.75, Ink::white},
    {"txtnhcdd", 3000, 2640, 1000, 315, 9.75, Ink::blue},
    {"Label12",  480, 3120, 2415, 615,  9.75, Ink::white},
    {"txtnhcdi", 3000, 3240, 1000, 315, 9.75, Ink::blue},
    {"Label11", 4320, 1200, 1335, 255,  9.75, Ink::white},
    {"Combo4",  4440, 1560,  855, 360,  9.75, Ink::black},
    {"Label1",  4320, 2880, 1455, 255, 11.25, Ink::white},
    {"cboes",   4680, 3240,  645, 360,  9.75, Ink::black},
    {"Image2",  6000, 1080, 1860, 2865,    0, Ink::none},
    {"Label4",  6240, 3960, 1335, 375, 12,    Ink::white},
    {"Label13", 4920, 4320, 3015, 375,  9.75, Ink::white},
};
// clang-format on

}  // namespace

TEST_F(HotelScreenTest, ControlsStandWhereTheTwipsPutThemWithTheirLook) {
    EXPECT_EQ(screen->objectName(), "hoteles");
    EXPECT_EQ(screen->windowTitle(), "ZOLTERA HOTELES");
    EXPECT_EQ(screen->size(), twips_size(8070, 7590));
    expect_layout(screen, HOTEL_LAYOUT);
    expect_layout(screen, resized(frame_layout(), "Label6", 1335, 615));

    const std::pair<const char*, const char*> texts[] = {
        {"Label2", "Hab. dobles con bañera"},     {"Label3", "Hab. individuales con bañera"},
        {"Label7", "Hab dobles con ducha"},       {"Label12", "Hab individuales con ducha"},
        {"Label11", "litros/bañera"},             {"Label1", "Nº Estrellas"},
        {"Label4", "HOTELES"},                    {"Label13", "(Se supone hotel de ciudad)."},
        {"Label6", "Potencia caldera"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(child<QLabel>(screen, name)->text(), text) << name;

    const std::pair<const char*, QStringList> lists[] = {{"cboes", {"5", "4", "3", "2-1"}},
                                                         {"Combo4", {"120", "150", "180"}}};
    for (const auto& [name, items] : lists) {
        SelectionCombo* field = combo(name);
        QStringList seen;
        for (int i = 0; i < field->count(); ++i) seen << field->itemText(i);
        EXPECT_EQ(seen, items) << name;
    }
    EXPECT_FALSE(child<QLabel>(screen, "Image2")->pixmap().isNull());
}

// Each line of the bracket from the rooms-with-bath boxes into Combo4 is
// drawn at its place, one pixel wide.
TEST_F(HotelScreenTest, BracketLinesJoinTheBathBoxesToTheLitres) {
    struct Line {
        int x1, y1, x2, y2;  // twips
    };
    const Line bracket[] = {{3975, 1485, 4215, 1485},
                            {3960, 2070, 4200, 2070},
                            {4200, 1500, 4200, 2085},
                            {4200, 1755, 4440, 1755}};
    const QImage shot = screen->grab().toImage();
    for (const Line& line : bracket) {
        SCOPED_TRACE(::testing::Message() << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2);
        const QPoint middle = (twips_point(line.x1, line.y1) + twips_point(line.x2, line.y2)) / 2;
        const QPoint across = line.y1 == line.y2 ? QPoint(0, 2) : QPoint(2, 0);
        EXPECT_EQ(shot.pixelColor(middle), ACCENT_SALMON);
        EXPECT_EQ(shot.pixelColor(middle + across), GROUND_BLUE);
        EXPECT_EQ(shot.pixelColor(middle - across), GROUND_BLUE);
    }
}

// Tabbing forward into cboes clears the results and disables the bar just
// before its turn, so a forward walk never stops on it; Shift+Tab from
// cboun reaches it while a result is shown.
TEST_F(HotelScreenTest, TabOrderFromAtrasPassesOverTheDisabledBar) {
    const QStringList walk = {"Command2", "Command1", "txtnhd",   "txtnhi",   "txtva",   "txtp",
                              "txtnhcdd", "cboes",    "cboun",    "Command4", "Command3", "Combo3",
                              "Combo1",   "Combo2",   "Combo4",   "txtnhcdi", "Command5", "Command2"};
    widget("Command2")->setFocus();
    EXPECT_EQ(tab_walk(walk.size() - 1), walk);

    calculate_worked_example();  // enables the bar
    widget("Command2")->setFocus();
    EXPECT_EQ(tab_walk(walk.size() - 1), walk);
    EXPECT_FALSE(bar()->isEnabled());

    press("Command1");
    click(combo("cboun")->lineEdit());
    ASSERT_TRUE(bar()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus_name(), "hscvas");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus_name(), "cboes");
}
