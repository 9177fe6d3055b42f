// The sports-centre screen as its model's view: the frame's operations plus
// the notice list `mensaje`.
#pragma once

#include "frame_view.h"
#include "zoltera/sports_centre_view.h"

class QListWidget;

namespace zoltera::ui {

class SportsCentreFrameView : public FrameView<SportsCentreView> {
public:
    SportsCentreFrameView(CalculatorFrame& frame, QListWidget& notice)
        : FrameView(frame), notice_(notice) {}

    void show_notice(std::span<const std::string_view> lines) override;
    void hide_notice() override;

private:
    QListWidget& notice_;
};

}  // namespace zoltera::ui
