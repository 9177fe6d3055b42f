// What every sizing model holds and does the same way: the accepted volume,
// the bar position, the power in its unit, and the choice of unit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "zoltera/conventions.h"
#include "zoltera/sizing_view.h"
#include "zoltera/tank_table.h"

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

    bool has_result() const;
    // Nothing without a result; const, calls no view.
    std::optional<TankTable> tank_table() const;

protected:
    SizingModel() = default;
    ~SizingModel() = default;

    // Figures too large to compute (not finite) have no result to show, and
    // the bar must not step on them: warns, empties the result boxes and
    // disables the bar. Returns true when it did so.
    bool refuse_overflowing(std::initializer_list<double> figures, SizingView& view);
    // Recomputes the model's power terms for `volume` and returns the boiler
    // power, kcal/h.
    virtual double recompute_power_kcal_per_h() = 0;
    // How every calculation ends: the nominal volume for the required one,
    // the bar moved to it (which runs a nested step when it moves), the
    // power for the volume the bar settles on, in kW, both shown, and the bar
    // enabled.
    void settle_result(double required_litres, SizingView& view);
    // Every step begins alike: takes the bar's new position (kept within
    // 0..20), shows its volume at once, and returns the position.
    int begin_step(int new_position, SizingView& view);
    // Accepts `volume`: its power, in the unit shown, and both result boxes.
    StepOutcome accept_volume(PowerUnit shown, SizingView& view);
    // Writes `volume`, then `power`, each rounded for display, into txtva
    // and txtp.
    void show_volume_and_power(SizingView& view) const;
    // After a refused step has moved the bar and the nested step has
    // returned: `volume` follows the bar again and txtva shows it.
    void take_volume_at_bar(SizingView& view);
};

// Stores a power just computed (kcal/h) in the unit shown, and sets
// current_unit to it.
void express_power(SizingModel& model, double power_kcal_per_h, PowerUnit shown);

}  // namespace zoltera
