// Sizing of a city hotel: the model behind the hotel screen. Four room
// counts, the star rating and the litres per bath give the peak flow and
// the storage volume; the volume bar then steps through the standard
// volumes above a recommended minimum.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/sizing/sizing_model.h"

namespace zoltera {

// The four kinds of room, in the order in which their boxes are read.
enum class RoomType { double_bath, single_bath, double_shower, single_shower };
inline constexpr std::array<RoomType, 4> ROOM_TYPES = {
    RoomType::double_bath, RoomType::single_bath, RoomType::double_shower, RoomType::single_shower};

// The count box of a kind of room (txtnhd, txtnhi, txtnhcdd, txtnhcdi).
TextBox room_box(RoomType room);

struct HotelInputs {
    std::array<std::string, 4> room_texts;  // indexed by RoomType, the boxes as they stand
    StarRating stars = StarRating::five;    // cboes
    double bath_litres = 150;               // Combo4, litres per bath
    WaterTemperatures temperatures;         // Combo1..Combo3
};

inline constexpr std::string_view MSG_ROOMS =
    "Introduzca un valor númerico válido para el número de habitaciones.";

class HotelSizing final : public SizingModel {
public:
    // Room counts as typed: fraction kept. Never negative once a
    // calculation has read them; 0 whenever the box is empty.
    double double_bath_rooms = 0, single_bath_rooms = 0;
    double double_shower_rooms = 0, single_shower_rooms = 0;
    double bath_litres = 0, shower_litres = 0;  // litres per bath, per shower
    double total_rooms = 0;
    double rooms_per_person = 0;            // at most 1
    double bath_uses = 0, shower_uses = 0;  // uses at the peak, by the star rating's shares
    double peak_coefficient = 0, volume_coefficient = 0;  // dimensionless
    double use_volume = 0;                                // litres drawn by all the uses together
    double peak_flow = 0;                                 // litres per hour
    double required_volume = 0;                           // litres
    // Written by step_volume only, litres.
    double min_by_half_volume = 0, min_by_demand = 0, recommended_min = 0;

    // CALCULAR. A refusal (the counts, rooms per person in no band) leaves
    // every figure as the last accepted calculation left it.
    void calculate(const HotelInputs& inputs, SizingView& view);
    // REINICIAR's part of the model, with the view calls of the screen in
    // their order: the room boxes emptied (their checks accept the empty
    // text), txtva emptied, the model reset, the bar disabled, txtp
    // emptied.
    void restart(SizingView& view);
    // Run on every change of a room box.
    void validate_room_text(RoomType room, std::string_view text, SizingView& view);
    void reset() override;

private:
    struct Limits {
        double min_by_half_volume = 0, min_by_demand = 0, recommended_min = 0;
    };

    double& rooms(RoomType room);
    std::optional<std::array<CountRead, 4>> read_counts(const HotelInputs& inputs,
                                                        SizingView& view);
    bool size_demand(const HotelInputs& inputs);
    Limits limits() const;
    PowerTerms power_terms_for(double litres) const override;
    StepOutcome verdict_for_move(double from_litres, double to_litres) const override;
    std::optional<StepOutcome> step_with_result(int new_position, PowerUnit shown,
                                                SizingView& view) override;
    void describe(CalculationRecord& record) const override;

    // The inputs and curves of the last accepted calculation.
    std::array<CountRead, 4> accepted_rooms_;
    StarRating accepted_stars_ = StarRating::five;
    int first_curve_ = 0, second_curve_ = 0;
};

}  // namespace zoltera
