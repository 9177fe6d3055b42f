#include "widgets/focus_ring.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zoltera::ui {

namespace {

// +1 for the keys that go forward, -1 for those that go back, 0 otherwise.
int direction_of(int key) {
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

FocusRing::FocusRing(const std::vector<QLineEdit*>& boxes, QObject* parent) : QObject(parent) {
    for (QLineEdit* box : boxes) {
        boxes_.emplace_back(box);
        box->installEventFilter(this);
    }
}

// Modifiers are not looked at: the keys move whatever is held.
bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int direction = direction_of(static_cast<QKeyEvent*>(event)->key());
    const auto count = static_cast<int>(boxes_.size());
    for (int i = 0; direction != 0 && i < count; ++i) {
        if (boxes_[static_cast<std::size_t>(i)] != watched) continue;
        QLineEdit* target = boxes_[static_cast<std::size_t>((i + direction + count) % count)];
        // Unlike a Tab move, this selects nothing: the caret stays where it
        // was in the target box.
        if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_focus_ring.cpp"
