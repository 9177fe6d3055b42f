#include "focus_ring.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace zoltera::ui {

namespace {

// +1 for a key that goes to the next box, -1 for the previous, 0 for a key
// that edits the box.
int ring_step(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Right:
        case Qt::Key_Down: return 1;
        case Qt::Key_Left:
        case Qt::Key_Up: return -1;
        default: return 0;
    }
}

}  // namespace

FocusRing::FocusRing(QObject* owner, std::vector<QWidget*> boxes)
    : QObject(owner), boxes_(std::move(boxes)) {
    for (QWidget* box : boxes_) box->installEventFilter(this);
}

// The modifiers are not looked at: Shift, Ctrl and Alt with these keys move
// along the ring just the same.
bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int step = ring_step(static_cast<QKeyEvent*>(event)->key());
    const auto at = std::find(boxes_.begin(), boxes_.end(), watched);
    if (step == 0 || at == boxes_.end()) return false;
    const auto count = static_cast<std::ptrdiff_t>(boxes_.size());
    const std::ptrdiff_t next = ((at - boxes_.begin()) + step + count) % count;
    boxes_[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace zoltera::ui
