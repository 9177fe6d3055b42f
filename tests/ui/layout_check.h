// Checks of a screen against its twips and its look, and a walk of its Tab
// order, shared by the screens' layout tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "pixels.h"
#include "user_actions.h"
#include "widget_lookup.h"

namespace zoltera::ui::test_support {

// The screens' colours as a user sees them.
inline const QColor DARK_BLUE_GROUND{0x0B, 0x3B, 0x69};
inline const QColor SALMON_ACCENT{0xFF, 0x9B, 0x79};
inline const QColor WHITE_FACE{0xFF, 0xFF, 0xFF};

enum class Ink { none, white, blue, red, black };

struct Placed {
    const char* name;
    int left, top, width, height;  // twips
    double points;                 // 0: not checked
    Ink ink;
};

inline QColor colour_of(Ink ink) {
    switch (ink) {
        case Ink::white: return QColor(0xFF, 0xFF, 0xFF);
        case Ink::blue: return QColor(0x00, 0x00, 0xFF);
        case Ink::red: return QColor(0xFF, 0x00, 0x00);
        case Ink::black: return QColor(0x00, 0x00, 0x00);
        case Ink::none: break;
    }
    return {};
}

// Place, size, a bold font of the given size, and the ink: white for a
// label's text, the text colour of a box otherwise.
inline void expect_placed(QWidget* screen, const Placed& p) {
    SCOPED_TRACE(p.name);
    auto* w = child<QWidget>(screen, p.name);
    EXPECT_EQ(w->geometry(), pixel_rect(p.left, p.top, p.width, p.height));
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

// The shared controls of a calculator screen at the frame's own names and
// sizes; a screen that names or sizes one differently changes its row.
inline std::vector<Placed> frame_layout() {
    // clang-format off
    return {
     // name        left   top  width height points ink
        {"Combo1",  3120, 4200,  855, 360,  9.75, Ink::black},
        {"Combo2",  3120, 4680,  855, 360,  9.75, Ink::black},
        {"Combo3",  3120, 5160,  855, 360,  9.75, Ink::black},
        {"Label8",   480, 4200, 1455, 375, 11.25, Ink::white},
        {"Label9",   480, 4680, 2295, 375, 11.25, Ink::white},
        {"Label10",  480, 5160, 2415, 375, 11.25, Ink::white},
        {"txtva",   2160, 6000, 1000, 315,  9.75, Ink::red},
        {"hscvas",  3480, 6000, 1000, 315,     0, Ink::none},
        {"Label5",   480, 5760, 1575, 735, 11.25, Ink::white},
        {"txtp",    2160, 6840, 1000, 315,  9.75, Ink::red},
        {"cboun",   3480, 6840, 1000, 360,  9.75, Ink::black},
        {"Label6",   480, 6600, 1095, 615, 11.25, Ink::white},
        {"Command1", 5040, 5040, 1245, 855, 8.25, Ink::none},
        {"Command4", 6600, 5040, 1245, 855, 8.25, Ink::none},
        {"Command2", 5040, 6360, 1245, 855, 8.25, Ink::none},
        {"Command3", 6600, 6360, 1245, 855, 8.25, Ink::none},
        {"Command5", 6240,  240, 1455, 375, 9.75, Ink::none},
    };
    // clang-format on
}

// The frame's layout with one control sized differently.
inline std::vector<Placed> resized(std::vector<Placed> layout, std::string_view name, int width,
                                   int height) {
    for (Placed& p : layout) {
        if (name == p.name) {
            p.width = width;
            p.height = height;
        }
    }
    return layout;
}

// The frame's layout with controls under other names: each row whose name
// is a key takes its value, all at once, so two names can be swapped.
inline std::vector<Placed> renamed(
    std::vector<Placed> layout,
    std::initializer_list<std::pair<std::string_view, const char*>> names) {
    for (Placed& p : layout) {
        for (const auto& [from, to] : names) {
            if (from == p.name) {
                p.name = to;
                break;
            }
        }
    }
    return layout;
}

inline void expect_layout(QWidget* screen, std::span<const Placed> layout) {
    for (const Placed& p : layout) expect_placed(screen, p);
}

// The names of the focused control and of each one that `steps` presses of
// Tab reach from it.
inline QStringList tab_walk(int steps) {
    QStringList seen{focus_name()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focus_name();
    }
    return seen;
}

}  // namespace zoltera::ui::test_support
