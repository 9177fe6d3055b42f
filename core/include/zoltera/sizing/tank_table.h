// The table of the 21 tanks for the last calculation: each standard volume
// with the boiler power it would need and what the volume bar would do on a
// move to it from the tank chosen. Computed by SizingModel::tank_table().
#pragma once

#include <array>

#include "zoltera/sizing/step_outcome.h"
#include "zoltera/sizing/volume_series.h"

namespace zoltera {

struct TankRow {
    int position = 0;                             // 0..20, the bar's position for this tank
    double litres = 0;                            // nominal volume
    double power_kcal_per_h = 0;                  // boiler power with this tank
    StepOutcome verdict = StepOutcome::accepted;  // what a move there from the chosen tank gives
                                                  // (accepted for the chosen tank itself)
    bool chosen = false;                          // the tank of the result shown
};

using TankTable = std::array<TankRow, VOLUME_POSITIONS>;

}  // namespace zoltera
