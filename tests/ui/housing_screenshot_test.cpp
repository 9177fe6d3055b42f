// Writes the housing screen with a result to
// $ZOLTERA_SCREENSHOT_DIR/viviendas.png (docs/screenshots in the tree):
//   ZOLTERA_SCREENSHOT_DIR=docs/screenshots build/tests/ui/ui_tests --gtest_filter='*Screenshot*'
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HousingScreenTest, ScreenshotWithAResult) {
    const QByteArray dir = qgetenv("ZOLTERA_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set ZOLTERA_SCREENSHOT_DIR to write the screenshot";
    calculate_for("20");
    click_arrow(bar(), true);
    ASSERT_EQ(row(), (ResultRow{"1000", "41", 4}));
    const QPixmap shot = screen->grab();
    ASSERT_EQ(shot.size(), screen->size());
    ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(dir)));
    EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath("viviendas.png"), "PNG"));
}
