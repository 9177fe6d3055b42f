#include "widgets/focus_ring.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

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

FocusRing::FocusRing(const std::vector<QLineEdit*>& boxes, Neighbour neighbour, QObject* parent)
    : QObject(parent), neighbour_(std::move(neighbour)) {
    for (QLineEdit* box : boxes) {
        boxes_.emplace_back(box);
        box->installEventFilter(this);
    }
}

// Modifiers are not looked at: the keys move whatever is held.
bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int direction = direction_of(static_cast<QKeyEvent*>(event)->key());
    if (direction == 0) return QObject::eventFilter(watched, event);
    for (const QPointer<QLineEdit>& box : boxes_) {
        if (box != watched) continue;
        // Unlike a Tab move, this selects nothing: the caret stays where it
        // was in the target box.
        if (QLineEdit* target = neighbour_(box, direction > 0)) target->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_focus_ring.cpp"
