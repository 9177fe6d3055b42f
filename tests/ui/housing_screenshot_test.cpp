// Writes the housing screen with a result to viviendas.png (screenshot.h).
#include <gtest/gtest.h>

#include "housing_fixture.h"
#include "screenshot.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HousingScreenTest, ScreenshotWithAResult) {
    const QString dir = screenshot_dir();
    if (dir.isEmpty()) GTEST_SKIP() << "set ZOLTERA_SCREENSHOT_DIR to write the screenshot";
    calculate_for("20");
    click_arrow(bar(), true);
    ASSERT_EQ(row(), (ResultRow{"1000", "41", 4}));
    save_screenshot(screen, dir, "viviendas.png");
}
