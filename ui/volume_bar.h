// The volume scroll bar hscvas: 0..20, one position per arrow or track
// click, and a drag raises one change only, when the box is released.
#pragma once

#include <QScrollBar>

namespace zoltera::ui {

class VolumeBar : public QScrollBar {
    Q_OBJECT
public:
    VolumeBar(QWidget* parent, const QString& name);

    // Called when a modal box opens. A box opened by the change that a
    // press on an arrow or the track made takes that press's release, and
    // the bar's auto-repeat would go on stepping while the box is up and
    // after it closes; the repeat is stopped at once and the press ended.
    void note_modal_box();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool pressing_ = false;
    bool modal_box_during_press_ = false;
};

}  // namespace zoltera::ui
