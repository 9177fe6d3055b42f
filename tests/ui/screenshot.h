// Screenshots for the README: written only when ZOLTERA_SCREENSHOT_DIR
// names a directory (docs/screenshots in the tree), e.g.
//   ZOLTERA_SCREENSHOT_DIR=docs/screenshots build/tests/ui/ui_tests --gtest_filter='*Screenshot*'
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace zoltera::ui::test_support {

// The directory to write into, or empty when none was asked for.
inline QString screenshot_dir() { return QString::fromLocal8Bit(qgetenv("ZOLTERA_SCREENSHOT_DIR")); }

// Renders the whole window and writes it as `file_name` (PNG) into `dir`.
inline void save_screenshot(QWidget* window, const QString& dir, const QString& file_name) {
    const QPixmap shot = window->grab();
    ASSERT_EQ(shot.size(), window->size());
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(shot.save(QDir(dir).filePath(file_name), "PNG"));
}

}  // namespace zoltera::ui::test_support
