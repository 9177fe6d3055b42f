#include "sports_centre_frame_view.h"

#include <QListWidget>

#include "core_text.h"

namespace zoltera::ui {

void SportsCentreFrameView::show_notice(std::span<const std::string_view> lines) {
    notice_.setVisible(true);
    notice_.clear();
    for (std::string_view line : lines) {
        notice_.addItem(qt_text(line));
    }
}

void SportsCentreFrameView::hide_notice() { notice_.setVisible(false); }

}  // namespace zoltera::ui
