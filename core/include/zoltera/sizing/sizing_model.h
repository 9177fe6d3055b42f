// What every sizing model holds and does the same way: the accepted volume,
// the bar position, the power in its unit, the design temperatures, the
// start and end of a calculation, the choice of unit, the reset, the steps
// of the volume bar, and the table of the 21 tanks.
//
// A model is its calculate(), its power formula (power_terms_for) and its
// acceptance rule (verdict_for_move); the steps of the bar and the tank
// table are built here on those two.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "zoltera/sizing/calculation_record.h"
#include "zoltera/sizing/power.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/sizing/sizing_view.h"
#include "zoltera/sizing/step_outcome.h"
#include "zoltera/sizing/tank_table.h"
#include "zoltera/sizing/volume_series.h"
#include "zoltera/sizing/water_temperatures.h"

namespace zoltera {

class SizingModel {
public:
    // Litres, a series entry once a result exists.
    double volume() const { return volume_; }
    // The bar's position, 0..20.
    int position() const { return position_; }
    // Expressed in current_unit().
    double power() const { return power_; }
    // The unit `power` is held in; none until a calculation or a choice of
    // unit gives one.
    std::optional<PowerUnit> current_unit() const { return current_unit_; }
    const VolumeSeries& series() const { return series_; }
    // ºC, all 0 until a calculation takes the temperatures chosen.
    const WaterTemperatures& temperatures() const { return temperatures_; }
    // The power terms of the last volume accepted, kcal/h.
    double peak_power() const { return peak_power_; }
    double heat_up_power() const { return heat_up_power_; }

    // Run on every change of the bar, `position` already holding the new
    // place. Without a result it does nothing and returns nothing; a model
    // may return nothing for a step that shows nothing, too. The outcome is
    // that of this step, not of the steps it runs nested.
    std::optional<StepOutcome> step_volume(int new_position, PowerUnit shown, SizingView& view);

    // A change of the bar to `new_position`, as every front end runs it:
    // the model's position first, then its step.
    std::optional<StepOutcome> bar_changed(int new_position, PowerUnit shown, SizingView& view);

    // The user chose `chosen` from the unit list (also the unit shown). A
    // power too large to express in it is refused as a result too large to
    // compute, and the result is dropped: power 0 in the chosen unit.
    void set_power_unit(PowerUnit chosen, SizingView& view);

    // A calculation produced the volume and power shown. Until then, after a
    // reset, and after a result refused as too large, the bar has nothing
    // to step on: step_volume does nothing.
    bool has_result() const { return has_result_; }

    // The calculation behind the result, with its table of tanks; nothing
    // while there is no result to step on.
    std::optional<CalculationRecord> record() const;

    // The screen emptied the result boxes itself (the user moved into an
    // input): a refused calculation that changes the unit writes no power
    // back until a result is shown again.
    void results_cleared() { power_on_screen_ = false; }

    // The unit the unit box shows again after a change of its text that is
    // no choice from its list (typing, deleting, pasting): the unit of the
    // power the power box shows, so that the two never disagree, and kW,
    // the box's default, while the power box shows none.
    PowerUnit unit_kept_by_guard() const;

    // REINICIAR: volume and power back to 0, and no result to step on. The
    // figures of the last calculation stay.
    virtual void reset();

    // For the last calculation, every tank of the series with its boiler
    // power and the verdict of the model's own stepping rule on a move to it
    // from the tank chosen. Nothing without a result. It calls no view and
    // changes nothing in the model.
    std::optional<TankTable> tank_table() const;

protected:
    SizingModel() = default;
    virtual ~SizingModel() = default;

    double volume_ = 0;
    std::int16_t position_ = 0;
    double power_ = 0;
    std::optional<PowerUnit> current_unit_;
    VolumeSeries series_;
    WaterTemperatures temperatures_{0, 0, 0};
    double peak_power_ = 0;
    double heat_up_power_ = 0;

    friend void express_power(SizingModel& model, double power_kcal_per_h, PowerUnit shown);
    // Tests put a model into a state its operations cannot reach (a power
    // too large for the other unit) through this; nothing else does.
    friend struct SizingModelProbe;

    // How every calculation begins: cboun shows kW, and the power held
    // follows it into kW, so that power and current_unit always agree
    // whether or not the calculation goes on.
    void begin_calculation(SizingView& view);
    // How a calculation that refuses its inputs ends: every figure stays
    // that of the result still shown, and when the calculation's start
    // turned the unit to kW, the power box shows that power in kW.
    void end_refused_calculation(SizingView& view);
    // Figures too large to compute (not finite) have no result to show, and
    // the bar must not step on them: warns, empties the result boxes and
    // disables the bar. Returns true when it did so.
    bool refuse_overflowing(std::initializer_list<double> figures, SizingView& view);
    // The same for a calculation's figures: the required volume, and the
    // power with the smallest and with the largest tank (the power, the
    // larger of two terms straight in the volume, is largest at an end).
    bool refuse_result_too_large(double required_litres, SizingView& view);
    // The minimum volume by demand: the required volume, drawn at the use
    // temperature, held as water at the storage temperature, litres.
    double minimum_by_demand(double required_litres) const;
    // Volume and power back to 0, and no result to step on.
    void drop_result();
    // The power terms with `litres` stored, by the figures of the last
    // calculation; the one power formula of the model.
    virtual PowerTerms power_terms_for(double litres) const = 0;
    // The boiler power with `litres` stored, kcal/h.
    double power_kcal_per_h_for(double litres) const;
    // What a move of the bar from `from_litres` to `to_litres` gives by the
    // model's limits; the one acceptance rule of the model, for its steps
    // and for the tank table.
    virtual StepOutcome verdict_for_move(double from_litres, double to_litres) const = 0;
    // Computes the power terms for `volume`, keeps them in peak_power and
    // heat_up_power, and returns the boiler power, kcal/h.
    virtual double recompute_power_kcal_per_h();
    // How every calculation ends: the nominal volume for the required one,
    // the bar moved to it (which runs a nested step when it moves), the
    // power for the volume the bar settles on, in kW, both shown, and the bar
    // enabled.
    void settle_result(double required_litres, SizingView& view);
    // The step of a model with a result: its own stepping rule.
    virtual std::optional<StepOutcome> step_with_result(int new_position, PowerUnit shown,
                                                        SizingView& view) = 0;
    // The stepping rule of the housing and the hotel: the volume at the new
    // place is taken and judged by verdict_for_move at once; accepted, it
    // is shown with its power; refused, as refuse() does.
    StepOutcome step_by_verdict(int new_position, PowerUnit shown, SizingView& view);
    // Every step begins alike: shows the volume at the bar's new place (kept
    // within 0..20) at once and returns the place. The change of the bar has
    // set `position` already.
    int begin_step(int new_position, SizingView& view);
    // A refusal warns with its message, then moves the bar one place towards
    // the acceptable volumes: up from under the minimum, down from above the
    // maximum (refuse_towards).
    StepOutcome refuse(StepOutcome refusal, PowerUnit shown, SizingView& view);
    // A refused step moves the bar one place in `direction` (+1 up, -1
    // down); the step that move runs, nested, judges the volume there.
    // Where the bar cannot go on, it keeps the volume at its place with its
    // power: at either end of the bar, and where the move would send it
    // back the way the refusal that brought it here came (no volume
    // satisfies both limits there; going back would repeat the two
    // refusals without end). Returns `refusal`.
    StepOutcome refuse_towards(int direction, StepOutcome refusal, PowerUnit shown,
                               SizingView& view);
    // Accepts `volume`: its power, in the unit shown, and both result boxes.
    StepOutcome accept_volume(PowerUnit shown, SizingView& view);
    // Writes `volume`, then `power`, each rounded for display, into txtva
    // and txtp.
    void show_volume_and_power(SizingView& view);
    // Writes `power`, rounded for display, into txtp.
    void show_power(SizingView& view);
    // The building's part of the record: its inputs and figures as the
    // last accepted calculation left them, and the limits of the bar.
    virtual void describe(CalculationRecord& record) const = 0;
    // After a refused step has moved the bar and the nested step has
    // returned: `volume` follows the bar again and txtva shows it.
    void take_volume_at_bar(SizingView& view);

private:
    bool has_result_ = false;
    // txtp shows `power` as the model last wrote it.
    bool power_on_screen_ = false;
    // The present calculation's start turned the unit from kcal/h to kW.
    bool unit_turned_to_kw_ = false;
    // The direction of the refusal whose move runs the present step, or 0.
    int refusal_direction_ = 0;
};



// Stores a power just computed (kcal/h) in the unit shown, and makes that
// unit current.
void express_power(SizingModel& model, double power_kcal_per_h, PowerUnit shown);

}  // namespace zoltera
