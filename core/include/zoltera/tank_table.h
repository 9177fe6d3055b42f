// The table of the 21 standard tanks for the result a model holds: each
// tank's boiler power and what a move of the volume bar there, from the
// chosen tank, would give.
#pragma once

#include <array>

#include "zoltera/conventions.h"

namespace zoltera {

struct TankRow {
    int position = 0;               // 0..20, the bar's position for this tank
    double litres = 0;              // nominal volume
    double power_kcal_per_h = 0;    // boiler power with this tank
    StepOutcome verdict = StepOutcome::accepted;  // what a move there from the chosen tank gives
                                    // (accepted for the chosen tank itself)
    bool chosen = false;            // the tank of the result shown
};
using TankTable = std::array<TankRow, VOLUME_POSITIONS>;

}  // namespace zoltera
