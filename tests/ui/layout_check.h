// Checks of a screen against its twips and its look, and a walk of its Tab
// order, shared by the screens' layout tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "twips.h"
#include "user_actions.h"
#include "widget_lookup.h"

namespace zoltera::ui::test_support {

enum class Ink { none, white, blue, red, black };

struct Placed {
    const char* name;
    int left, top, width, height;  // twips
    double points;                 // 0: not checked
    Ink ink;
};

inline QColor colour_of(Ink ink) {
    switch (ink) {
        case Ink::white: return Qt::white;
        case Ink::blue: return QColor(0x00, 0x00, 0xFF);
        case Ink::red: return QColor(0xFF, 0x00, 0x00);
        case Ink::black: return Qt::black;
        case Ink::none: break;
    }
    return {};
}

// Place, size, a bold font of the given size, and the ink: white for a
// label's text, the text colour of a box otherwise.
inline void expect_placed(QWidget* screen, const Placed& p) {
    SCOPED_TRACE(p.name);
    auto* w = child<QWidget>(screen, p.name);
    EXPECT_EQ(w->geometry(), twips_rect(p.left, p.top, p.width, p.height));
    if (p.points > 0) {
        EXPECT_EQ(w->font().pointSizeF(), p.points);
        EXPECT_TRUE(w->font().bold());
    }
    if (p.ink == Ink::white) {
        EXPECT_EQ(w->palette().color(QPalette::WindowText), colour_of(p.ink));
    } else if (p.ink != Ink::none) {
        EXPECT_EQ(w->palette().color(QPalette::Text), colour_of(p.ink));
    }
}

// The names of the focused control and of each one that `steps` presses of
// Tab reach from it.
inline QStringList tab_walk(int steps) {
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    return seen;
}

}  // namespace zoltera::ui::test_support
