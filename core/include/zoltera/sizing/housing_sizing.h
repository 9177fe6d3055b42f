// Sizing of a block of dwellings: the model behind the housing screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/sizing/sizing_model.h"

namespace zoltera {

struct HousingInputs {
    std::string count_text;                                 // txtnv as it stands
    double baths_per_dwelling = 1;                          // Combo5
    double showers_per_dwelling = 1;                        // Combo6
    double bath_litres = 150;                               // Combo4, litres per bath
    RoomsPerDwelling rooms = RoomsPerDwelling::by_default;  // cbohab
    WaterTemperatures temperatures;                         // Combo1..Combo3
};

inline constexpr std::string_view MSG_DWELLINGS =
    "Introduzca un valor númerico válido para el número de viviendas.";
inline constexpr std::string_view MSG_APPLIANCES =
    "Verifique el número de bañeras y duchas por vivienda (máximo 3 baños por vivienda).";

class HousingSizing final : public SizingModel {
public:
    double dwellings = 0;  // as typed, fraction kept
    double baths_per_dwelling = 0;
    double showers_per_dwelling = 0;
    // The count box holds an acceptable count: set by its check and by a
    // calculation, which also clears it when it refuses the appliances.
    bool count_ok = false;
    double appliance_count = 0;     // baths and showers of the whole block
    double peak_coefficient = 0;    // dimensionless
    double volume_coefficient = 0;  // dimensionless
    // The occupancy factor compares the rooms of a dwelling (3..6; 0 by
    // default) with the rooms its baths and showers serve (4, 5 or 7).
    double rooms_level = 0;
    double appliance_level = 0;
    double occupancy_factor = 0;  // 1, 1.5 or 2
    double bath_litres = 0;       // litres per bath
    double peak_flow = 0;         // litres per hour at the peak
    double required_volume = 0;   // litres
    double peak_hours = 0;        // hours, of the last volume accepted
    // Litres; written by step_volume only.
    double min_by_dwellings = 0, min_by_demand = 0, recommended_min = 0, recommended_max = 0;

    // CALCULAR. A refusal (the count, the baths and showers, a block out of
    // the method's range) leaves every figure as the last accepted
    // calculation left it.
    void calculate(const HousingInputs& inputs, SizingView& view);
    // REINICIAR's part of the model, with the view calls of the screen in
    // their order: the count box emptied (its check accepts the empty
    // text), the model reset, the result boxes emptied, the bar disabled.
    void restart(SizingView& view);
    // Run on every change of txtnv.
    void validate_count_text(std::string_view text, SizingView& view);

private:
    struct Limits {
        double min_by_dwellings = 0, min_by_demand = 0, recommended_min = 0, recommended_max = 0;
    };

    std::optional<CountRead> read_count(std::string_view text, SizingView& view);
    static bool block_in_range(double dwellings, double appliances, SizingView& view);
    void compute_occupancy_factor(RoomsPerDwelling rooms, double appliances_per_dwelling);
    double peak_hours_of_block() const;
    Limits limits() const;
    PowerTerms power_terms_for(double litres) const override;
    double recompute_power_kcal_per_h() override;
    StepOutcome verdict_for_move(double from_litres, double to_litres) const override;
    std::optional<StepOutcome> step_with_result(int new_position, PowerUnit shown,
                                                SizingView& view) override;
    void describe(CalculationRecord& record) const override;

    // The inputs of the last accepted calculation.
    CountRead accepted_count_;
    RoomsPerDwelling accepted_rooms_ = RoomsPerDwelling::by_default;
};

}  // namespace zoltera
