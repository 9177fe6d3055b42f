#include "widgets/volume_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/message_boxes.h"
#include "look/screen_style.h"
#include "zoltera/sizing/conventions.h"

namespace zoltera::ui {

VolumeBar::VolumeBar(QWidget* parent, const QString& name) : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(name);
    setRange(0, LAST_POSITION);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
    connect(&OpenBoxes::instance(), &OpenBoxes::opened, this, &VolumeBar::note_modal_box);
}

void VolumeBar::note_modal_box() {
    if (held_) end_press();
}

// The press ends as a release would end it: the repeat stops and the arrow
// or track shows released.
void VolumeBar::end_press() {
    held_ = false;
    setRepeatAction(SliderNoAction);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

void VolumeBar::mousePressEvent(QMouseEvent* event) {
    held_ = true;
    QScrollBar::mousePressEvent(event);
}

// Once the press has ended, its release and moves belong to nothing.
void VolumeBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!held_) return;
    if (event->buttons() == Qt::NoButton) held_ = false;
    QScrollBar::mouseReleaseEvent(event);
}

void VolumeBar::mouseMoveEvent(QMouseEvent* event) {
    if (held_) QScrollBar::mouseMoveEvent(event);
}

// The toolkit's scroll bar turns its keys round so that a vertical bar
// follows Up and Down, which also turns Left and Right round on a
// horizontal one. Here Right goes to the larger tank and Left to the
// smaller (the other way round in a right-to-left layout); every other key
// is the toolkit's.
void VolumeBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    const bool larger = (key == Qt::Key_Right) != isRightToLeft();
    triggerAction(larger ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}

void VolumeBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    // Inside the bar's own dark edge, over its light parts.
    paint_focus_ring(painter, rect().adjusted(1, 1, -1, -1), palette());
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_volume_bar.cpp"
