// A keyboard ring over line edits: Enter, Right and Down put the focus into
// the next box, Left and Up into the previous one, whatever Shift, Ctrl or
// Alt are held; which box is next the owner says. Other keys edit the box
// as usual; the caret then moves only with the mouse, Home and End.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QLineEdit;

namespace zoltera::ui {

class FocusRing : public QObject {
    Q_OBJECT
public:
    // The box after (forward) or before `from`.
    using Neighbour = std::function<QLineEdit*(QLineEdit* from, bool forward)>;

    FocusRing(const std::vector<QLineEdit*>& boxes, Neighbour neighbour, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QLineEdit>> boxes_;
    Neighbour neighbour_;
};

}  // namespace zoltera::ui
