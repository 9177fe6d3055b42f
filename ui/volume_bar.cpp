#include "volume_bar.h"

#include <QMouseEvent>

#include "message_boxes.h"
#include "zoltera/conventions.h"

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
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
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

}  // namespace zoltera::ui
