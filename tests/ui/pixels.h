// The tests' own conversion of twips to pixels, written apart from the
// program's so that a fault there cannot hide in the expectations: 15 twips
// to a pixel at 96 dpi, to the nearest whole pixel. Fifteen is odd, so no
// whole number of twips lies half-way between two pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zoltera::ui::test_support {

inline constexpr int TWIPS_PER_PIXEL = 15;

constexpr int pixels(int twips) {
    const int half = TWIPS_PER_PIXEL / 2;
    return twips >= 0 ? (twips + half) / TWIPS_PER_PIXEL : -((-twips + half) / TWIPS_PER_PIXEL);
}

static_assert(pixels(7) == 0 && pixels(8) == 1 && pixels(8070) == 538 && pixels(-45) == -3);

inline QPoint pixel_point(int x, int y) { return {pixels(x), pixels(y)}; }
inline QSize pixel_size(int width, int height) { return {pixels(width), pixels(height)}; }
// Each figure converted alone, as the program places a control: the width
// is that of the twips width, not the distance between converted edges.
inline QRect pixel_rect(int left, int top, int width, int height) {
    return {pixel_point(left, top), pixel_size(width, height)};
}

}  // namespace zoltera::ui::test_support
