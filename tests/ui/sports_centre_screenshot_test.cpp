// Writes the sports-centre screen with a result as polideportivo.png and
// with the notice as polideportivo_notice.png (screenshot.h).
#include <gtest/gtest.h>

#include "screenshot.h"
#include "sports_centre_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(SportsCentreScreenTest, ScreenshotsWithAResultAndWithTheNotice) {
    const QString dir = screenshot_dir();
    if (dir.isEmpty()) GTEST_SKIP() << "set ZOLTERA_SCREENSHOT_DIR to write the screenshots";
    calculate_for("12", "60");
    ASSERT_EQ(row(), (ResultRow{"750", "153", 3}));
    save_screenshot(screen, dir, "polideportivo.png");

    retype("txtmdh", "73");
    press("Command1");
    ASSERT_TRUE(notice()->isVisible());
    save_screenshot(screen, dir, "polideportivo_notice.png");
}
