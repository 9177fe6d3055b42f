// viviendas: the calculator screen of a block of dwellings, on the
// calculator frame, with the HousingSizing it owns for the whole run.
#pragma once

#include "calculator_frame.h"
#include "frame_view.h"
#include "zoltera/housing_sizing.h"

class QLineEdit;

namespace zoltera::ui {

class HousingScreen : public CalculatorFrame {
    Q_OBJECT
public:
    HousingScreen(Navigator& navigator, MessageBoxes& boxes);

    const HousingSizing& sizing() const { return sizing_; }

protected:
    SizingModel& model() override { return sizing_; }
    SizingView& view() override { return view_; }
    void calculate() override;
    void restart() override;
    void step_volume(int position) override;

private:
    void build_own_controls();
    HousingInputs read_inputs() const;

    HousingSizing sizing_;
    FrameView<> view_{*this};
    QLineEdit* txtnv_ = nullptr;
};

}  // namespace zoltera::ui
