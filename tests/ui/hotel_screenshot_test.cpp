// Writes the hotel screen with a result to hoteles.png (screenshot.h).
#include <gtest/gtest.h>

#include "hotel_fixture.h"
#include "screenshot.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HotelScreenTest, ScreenshotWithAResult) {
    const QString dir = screenshot_dir();
    if (dir.isEmpty()) GTEST_SKIP() << "set ZOLTERA_SCREENSHOT_DIR to write the screenshot";
    calculate_worked_example();
    ASSERT_EQ(row(), (ResultRow{"2000", "132", 6}));
    save_screenshot(screen, dir, "hoteles.png");
}
