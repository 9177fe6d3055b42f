// polideportivo: the calculator screen of a sports centre for general use,
// on the calculator frame, with the SportsCentreSizing it owns for the
// whole run and the notice list `mensaje` through which the model reports
// more arrivals than the showers can serve.
#pragma once

#include "calculator_frame.h"
#include "sports_centre_frame_view.h"
#include "zoltera/sports_centre_sizing.h"

class QLineEdit;
class QListWidget;

namespace zoltera::ui {

class SportsCentreScreen : public CalculatorFrame {
    Q_OBJECT
public:
    SportsCentreScreen(Navigator& navigator, MessageBoxes& boxes);

    const SportsCentreSizing& sizing() const { return sizing_; }

protected:
    SizingModel& model() override { return sizing_; }
    SizingView& view() override { return view_; }
    void calculate() override;
    void restart() override;
    void step_volume(int position) override;

private:
    void build_own_controls();
    SportsCentreInputs read_inputs() const;

    SportsCentreSizing sizing_;
    QListWidget& mensaje_;
    SportsCentreFrameView view_{*this, mensaje_};
    QLineEdit* txtnd_ = nullptr;
    QLineEdit* txtmdh_ = nullptr;
};

}  // namespace zoltera::ui
