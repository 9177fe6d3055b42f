// Boxes that pass the focus round a ring from the keyboard: Enter and the
// Right and Down arrows go to the next box, the Left and Up arrows to the
// previous one, whatever Shift, Ctrl or Alt are held (so those keys never
// move the caret inside a ring box). Every other key reaches the box as
// usual. With two boxes, every one of these keys goes to the other box.
#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace zoltera::ui {

class FocusRing : public QObject {
    Q_OBJECT
public:
    // The boxes in ring order; the ring lives as long as `owner`.
    FocusRing(QObject* owner, std::vector<QWidget*> boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> boxes_;
};

}  // namespace zoltera::ui
