// The sports-centre screen's view: the common sizing view plus the notice
// list `mensaje`, which only this screen has. The other two models keep
// seeing SizingView alone.
#pragma once

#include <span>
#include <string_view>

#include "zoltera/sizing/sizing_view.h"

namespace zoltera {

class SportsCentreView : public SizingView {
public:
    // Makes the notice visible, empties it, then adds the lines in order.
    virtual void show_notice(std::span<const std::string_view> lines) = 0;
    // Makes the notice invisible; its lines stay in it.
    virtual void hide_notice() = 0;
};

}  // namespace zoltera
