// What every sizing model holds and does the same way: the accepted volume,
// the bar position, the power in its unit, and the choice of unit.
#pragma once

#include <cstdint>
#include <string>

#include "zoltera/conventions.h"
#include "zoltera/sizing_view.h"

namespace zoltera {

class SizingModel {
public:
    double volume = 0;           // litres, a series entry once a result exists
    std::int16_t position = 0;   // the bar's position, 0..20
    double power = 0;            // expressed in current_unit
    std::string current_unit;    // "kcal/h", "kW" or empty
    VolumeSeries series;

    // The user chose `chosen` from the unit list (also the unit shown).
    void set_power_unit(PowerUnit chosen, SizingView& view);

protected:
    SizingModel() = default;
    ~SizingModel() = default;
};

// Stores a power just computed (kcal/h) in the unit shown, and sets
// current_unit to it.
void express_power(SizingModel& model, double power_kcal_per_h, PowerUnit shown);

}  // namespace zoltera
