// The control that has the keyboard shows it clearly: the volume bar showed
// no sign of focus, and the buttons' focus frame was a faint line. A control
// rendered with the focus differs from itself without it in a ring at
// least two pixels wide near its edge, in a strong contrast.
#include <gtest/gtest.h>

#include <QImage>

#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// Pixels that differ in some channel by this much or more.
constexpr int STRONG = 96;

int strongly_different(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int diff = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            count += diff >= STRONG;
        }
    }
    return count;
}

QImage rendered(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Each control is reached by the keyboard, rendered, left by the keyboard
// and rendered again.
TEST_F(HousingScreenTest, FocusedBarAndButtonsShowAClearRing) {
    calculate_for("20");
    const struct {
        const char* name;
        const char* from;  // the control before it in the Tab order
    } controls[] = {{"hscvas", "Command2"},
                    {"Command1", "txtnv"},
                    {"Command2", "txtp"},
                    {"Command5", "Combo6"}};
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        QWidget* target = widget(control.name);
        widget(control.from)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(widget(control.from), Qt::Key_Tab);
        ASSERT_EQ(focus_name(), control.name);
        const QImage focused = rendered(target);
        QTest::keyClick(target, Qt::Key_Tab);
        ASSERT_NE(focus_name(), control.name);
        const QImage unfocused = rendered(target);
        // A ring two pixels wide, up to four pixels inside the edge.
        const int ring = 2 * (2 * (target->width() - 8 + target->height() - 8));
        EXPECT_GE(strongly_different(focused, unfocused), ring);
    }
}
