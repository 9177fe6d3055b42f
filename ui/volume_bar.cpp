#include "volume_bar.h"

#include <QMouseEvent>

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
}

void VolumeBar::note_modal_box() {
    if (!pressing_) return;
    modal_box_during_press_ = true;
    setRepeatAction(SliderNoAction);
}

void VolumeBar::mousePressEvent(QMouseEvent* event) {
    pressing_ = true;
    modal_box_during_press_ = false;
    QScrollBar::mousePressEvent(event);
    pressing_ = false;
    if (modal_box_during_press_) {
        QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(),
                            event->button(), Qt::NoButton, event->modifiers());
        QScrollBar::mouseReleaseEvent(&release);
    }
}

}  // namespace zoltera::ui
