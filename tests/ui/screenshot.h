// Screenshots of the screens for the README, written only when
// ZOLTERA_SCREENSHOT_DIR names a directory (docs/screenshots in the tree):
//   ZOLTERA_SCREENSHOT_DIR=docs/screenshots build/tests/ui/ui_tests --gtest_filter='*Screenshot*'
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace zoltera::ui::test_support {

// Empty when no screenshot is wanted.
inline QString screenshot_dir() { return QString::fromLocal8Bit(qgetenv("ZOLTERA_SCREENSHOT_DIR")); }

// The window as drawn, at its own size, saved as PNG.
inline void save_screenshot(QWidget* screen, const QString& dir, const QString& file) {
    const QPixmap shot = screen->grab();
    ASSERT_EQ(shot.size(), screen->size());
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(shot.save(QDir(dir).filePath(file), "PNG"));
}

}  // namespace zoltera::ui::test_support
