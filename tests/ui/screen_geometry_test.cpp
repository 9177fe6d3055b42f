// Every control of the menu, the about screen and the reference screen at
// the place, size and look given in twips, and each window's client area.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <cmath>

#include "shell_fixture.h"

using namespace zoltera::ui;
using test_support::ShellTest;

namespace {

const QColor WHITE_FACE{0xFF, 0xFF, 0xFF};
const QColor SALMON_FACE{0xFF, 0x9B, 0x79};

struct Placement {
    ScreenId screen;
    const char* name;
    int left, top, width, height;  // twips
    double points;                  // 0: no text of its own
    bool bold;
    QColor face;                    // invalid: not a button
};

// clang-format off
const Placement PLACEMENTS[] = {
    {ScreenId::Form1, "Command1", 480, 1680, 1600, 500, 9.75, true, WHITE_FACE},
    {ScreenId::Form1, "Command2", 3120, 1680, 1600, 500, 9.75, true, WHITE_FACE},
    {ScreenId::Form1, "Command3", 5520, 1680, 2200, 500, 9.75, true, WHITE_FACE},
    {ScreenId::Form1, "Command4", 3240, 6480, 1245, 855, 8.25, true, WHITE_FACE},
    {ScreenId::Form1, "Command5", 6600, 240, 975, 375, 9.75, true, SALMON_FACE},
    {ScreenId::Form1, "Image1", 360, 2520, 1860, 2865, 0, false, {}},
    {ScreenId::Form1, "Image2", 3000, 2520, 1860, 2865, 0, false, {}},
    {ScreenId::Form1, "Image3", 5640, 2520, 1860, 2865, 0, false, {}},
    {ScreenId::version, "Label1", 1320, 600, 4575, 1395, 9.75, true, {}},
    {ScreenId::version, "Label5", 480, 2280, 6135, 855, 9.75, true, {}},
    {ScreenId::version, "Label3", 360, 3360, 6495, 375, 9.75, true, {}},
    {ScreenId::version, "Label4", 360, 3840, 5055, 615, 9.75, true, {}},
    {ScreenId::version, "Command1", 6240, 3840, 735, 615, 0, false, WHITE_FACE},
    {ScreenId::Form2, "Command3", 2040, 6960, 1455, 375, 8.25, true, SALMON_FACE},
    {ScreenId::Form2, "Command4", 3600, 6960, 1455, 375, 8.25, true, SALMON_FACE},
    {ScreenId::Form2, "Command1", 5160, 6960, 1455, 375, 8.25, true, SALMON_FACE},
    {ScreenId::Form2, "Command2", 6720, 6480, 1245, 855, 8.25, true, WHITE_FACE},
    {ScreenId::Form2, "mensaje", 720, 1320, 6615, 4470, 12, false, {}},
    {ScreenId::Form2, "Picture1", 120, 960, 7815, 6375, 0, false, {}},
};
// clang-format on

// The nearest whole pixels at 96 dpi (15 twips to a pixel).
int nearest(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect pixels(int left, int top, int width, int height) {
    return {nearest(left), nearest(top), nearest(width), nearest(height)};
}

struct WindowCase {
    ScreenId screen;
    const char* caption;
    int width, height;  // client area, twips
    bool minimize_box;
    QStringList tab_order;
};

const WindowCase WINDOWS[] = {
    {ScreenId::Form1, "ZOLTERA", 8070, 7590, true, {"Command1", "Command2", "Command3", "Command4", "Command5"}},
    {ScreenId::version, "Sobre...", 7110, 4590, false, {"Command1"}},
    {ScreenId::Form2, "VARIOS", 8040, 7560, true, {"Command2", "Picture1", "mensaje", "Command1", "Command3", "Command4"}},
};

class ScreenLayout : public ShellTest {
protected:
    ScreenLayout() {
        shell.show_about();
        shell.show_reference();
    }
};

// The controls directly on a window that take the focus by Tab, in the
// order the Tab key visits them.
QStringList tab_order(QWidget* window) {
    QStringList order;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->parentWidget() == window && (w->focusPolicy() & Qt::TabFocus)) order << w->objectName();
    }
    return order;
}

}  // namespace

TEST_F(ScreenLayout, EveryControlAtItsPlaceWithItsLook) {
    for (const Placement& row : PLACEMENTS) {
        QWidget* widget = control(row.screen, row.name);
        SCOPED_TRACE(screen(row.screen)->objectName().toStdString() + "." + row.name);
        EXPECT_EQ(widget->geometry(), pixels(row.left, row.top, row.width, row.height));
        if (row.points > 0) {
            EXPECT_EQ(widget->font().family(), "Arial Unicode MS");
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), row.points);
            EXPECT_EQ(widget->font().bold(), row.bold);
        }
        if (row.face.isValid()) {
            ASSERT_NE(qobject_cast<QAbstractButton*>(widget), nullptr);
            EXPECT_EQ(widget->palette().color(QPalette::Button), row.face);
        }
    }
}

TEST_F(ScreenLayout, EachWindowHasItsClientAreaStyleAndTabOrder) {
    for (const WindowCase& window : WINDOWS) {
        QWidget* w = screen(window.screen);
        SCOPED_TRACE(w->objectName().toStdString());
        const QRect client = pixels(0, 0, window.width, window.height);
        EXPECT_EQ(w->size(), client.size());
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "resizable";
        EXPECT_EQ(w->windowTitle(), window.caption);
        EXPECT_FALSE(w->windowIcon().isNull());
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0x0B, 0x3B, 0x69));
        EXPECT_EQ(w->font().family(), "Arial Unicode MS");
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 8.25);
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), window.minimize_box);
        EXPECT_EQ(tab_order(w), window.tab_order);

        // Every control is named once, is in the table, and lies inside the
        // window.
        QSet<QString> listed;
        for (const Placement& row : PLACEMENTS) {
            if (row.screen == window.screen) listed << row.name;
        }
        QSet<QString> seen;
        for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            EXPECT_FALSE(seen.contains(c->objectName())) << "twice: " << c->objectName().toStdString();
            seen << c->objectName();
            EXPECT_TRUE(client.contains(c->geometry())) << c->objectName().toStdString();
        }
        EXPECT_EQ(seen, listed);
    }
}

// Centred on the screen when first shown, and put back when moved.
TEST_F(ScreenLayout, WindowsAreCentredAndStayWhereTheyAre) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const WindowCase& window : WINDOWS) {
        QWidget* w = screen(window.screen);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_LE((w->geometry().center() - area.center()).manhattanLength(), 2);
        const QPoint home = w->pos();
        w->move(home + QPoint(40, 30));
        EXPECT_EQ(w->pos(), home);
    }
}
