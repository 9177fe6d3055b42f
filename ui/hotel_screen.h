// hoteles: the calculator screen of a city hotel, on the calculator frame,
// with the HotelSizing it owns for the whole run. Its four room boxes form
// a ring that Enter and the arrow keys move round.
#pragma once

#include "calculator_frame.h"
#include "frame_view.h"
#include "zoltera/hotel_sizing.h"

class QLineEdit;

namespace zoltera::ui {

class HotelScreen : public CalculatorFrame {
    Q_OBJECT
public:
    HotelScreen(Navigator& navigator, MessageBoxes& boxes);

    const HotelSizing& sizing() const { return sizing_; }

protected:
    SizingModel& model() override { return sizing_; }
    SizingView& view() override { return view_; }
    void calculate() override;
    void restart() override;
    void step_volume(int position) override;

private:
    void build_own_controls();
    void add_room_box(RoomType room, const QRect& twips);
    HotelInputs read_inputs() const;
    QLineEdit* room(RoomType type) const { return text_box(room_box(type)); }

    HotelSizing sizing_;
    FrameView<> view_{*this};
};

}  // namespace zoltera::ui
