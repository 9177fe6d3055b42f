// A calculator screen over the calculator of its building, which it owns
// for the whole run. The frame shows the calculator on its controls; what
// is left to a screen is its control table.
#pragma once

#include "screens/calculator_frame.h"
#include "zoltera/calculator/building_calculators.h"

namespace zoltera::ui {

template <class BuildingCalculator>
class SizingScreen : public CalculatorFrame {
public:
    const auto& sizing() const { return calculator_.sizing(); }

    Calculator& calculator() final { return calculator_; }
    const Calculator& calculator() const final { return calculator_; }

protected:
    SizingScreen(Navigator& navigator, MessageBoxes& boxes, const CalculatorStyle& style)
        : CalculatorFrame(navigator, boxes, style), calculator_(display()) {}

private:
    BuildingCalculator calculator_;
};

}  // namespace zoltera::ui
