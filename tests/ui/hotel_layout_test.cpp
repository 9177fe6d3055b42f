// The hotel screen against its twips: every control's place, size and
// look, the bracket lines, and the Tab order.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "calculator_layouts.h"
#include "hotel_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HotelScreenTest, ControlsStandWhereTheTwipsPutThemWithTheirLook) {
    EXPECT_EQ(screen->objectName(), "hoteles");
    EXPECT_EQ(screen->windowTitle(), "ZOLTERA HOTELES");
    EXPECT_EQ(screen->size(), pixel_size(8070, 7590));
    expect_layout(screen, hotel_layout());

    const std::pair<const char*, const char*> texts[] = {
        {"Label2", "Hab. dobles con bañera"},
        {"Label3", "Hab. individuales con bañera"},
        {"Label7", "Hab dobles con ducha"},
        {"Label12", "Hab individuales con ducha"},
        {"Label11", "litros/bañera"},
        {"Label1", "Nº Estrellas"},
        {"Label4", "HOTELES"},
        {"Label13", "(Se supone hotel de ciudad)."},
        {"Label6", "Potencia caldera"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(child<QLabel>(screen, name)->text(), text) << name;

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
        SCOPED_TRACE(::testing::Message()
                     << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2);
        const QPoint middle = (pixel_point(line.x1, line.y1) + pixel_point(line.x2, line.y2)) / 2;
        const QPoint across = line.y1 == line.y2 ? QPoint(0, 2) : QPoint(2, 0);
        EXPECT_EQ(shot.pixelColor(middle), SALMON_ACCENT);
        EXPECT_EQ(shot.pixelColor(middle + across), DARK_BLUE_GROUND);
        EXPECT_EQ(shot.pixelColor(middle - across), DARK_BLUE_GROUND);
    }
}

// Tabbing forward into cboes clears the results and disables the bar just
// before its turn, so a forward walk never stops on it; Shift+Tab from
// cboun reaches it while a result is shown.
TEST_F(HotelScreenTest, TabOrderFromAtrasPassesOverTheDisabledBar) {
    const QStringList walk = {"Command2", "Command1", "txtnhd", "txtnhi",   "txtva",    "txtp",
                              "txtnhcdd", "cboes",    "cboun",  "Command4", "Command3", "Combo3",
                              "Combo1",   "Combo2",   "Combo4", "txtnhcdi", "Command5", "Command2"};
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
