// Where a scroll bar's parts (arrows, track, box) lie, as the style draws
// them: for the screen tests and the UI monkey, which press them as a user.
#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zoltera::ui::test_support::detail {

inline QStyleOptionSlider bar_option(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = false;
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return option;
}

inline QRect bar_part(const QScrollBar* bar, QStyle::SubControl part) {
    const QStyleOptionSlider option = bar_option(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

}  // namespace zoltera::ui::test_support::detail
