// Sizing of a sports centre for general use (showers with timed push-buttons,
// no cubicles): the model behind the sports-centre screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "zoltera/sizing/sizing_model.h"
#include "zoltera/sizing/sports_centre_view.h"

namespace zoltera {

struct SportsCentreInputs {
    std::string showers_text;        // txtnd as it stands
    std::string persons_text;        // txtmdh as it stands
    double peak_hours = 4;           // Combo5, hours
    double shower_flow = 12;         // Combo4, litres per minute
    WaterTemperatures temperatures;  // Combo1..Combo3
};

enum class SportsCentreOutcome {
    counts_rejected,     // a count was not acceptable; one warning, nothing computed
    occupancy_exceeded,  // the notice is shown, nothing computed
    sized,               // volume and power computed and shown
};

inline constexpr std::string_view MSG_INPUT_DATA =
    "Introduzca un valor númerico válido para los datos de entrada.";

// Every line begins with one blank; the third ends with two, the others
// with one.
inline constexpr std::array<std::string_view, 6> OCCUPANCY_NOTICE = {
    " ATENCIÓN !!! Modificar datos de entrada: ",   " · El número de personas por ducha y hora ",
    " excede del máximo permitido. Se considera  ", " un tiempo de ocupación de 10 minutos por ",
    " persona y ducha (el tiempo de consumo de ",   " agua por ducha es inferior). ",
};

class SportsCentreSizing final : public SizingModel {
public:
    double showers = 0;           // the showers echo read back as a number
    double persons_per_hour = 0;  // the persons echo read back as a number
    double peak_hours = 0;        // hours
    double shower_flow = 0;       // litres per minute
    double peak_consumption = 0;  // litres over the peak period
    double required_volume = 0;   // litres
    double recommended_max = 0;   // litres; a move up to it or beyond is refused

    // Litres; a move down to a volume under it is refused, equal is
    // acceptable.
    double recommended_min() const;

    // CALCULAR. A refusal (the counts, the occupancy notice) leaves every
    // figure as the last accepted calculation left it.
    SportsCentreOutcome calculate(const SportsCentreInputs& inputs, SportsCentreView& view);
    // REINICIAR's part of the model, with the view calls of the screen in
    // their order: the notice hidden, the model reset, the result boxes and
    // the count boxes emptied (their checks accept the empty text), the bar
    // disabled; the bar keeps its position.
    void restart(SportsCentreView& view);
    // Run on every change of txtnd or txtmdh; true when the text is accepted.
    bool validate_count_text(TextBox box, std::string_view text, SizingView& view);

private:
    std::optional<CountRead> read_count(TextBox box, std::string_view text, SizingView& view);
    PowerTerms power_terms_for(double litres) const override;
    bool under_minimum(double litres) const;
    StepOutcome verdict_for_move(double from_litres, double to_litres) const override;
    // Nothing is returned for a no-move step that shows nothing.
    std::optional<StepOutcome> step_with_result(int new_position, PowerUnit shown,
                                                SizingView& view) override;
    std::optional<StepOutcome> step_without_move(SizingView& view);
    StepOutcome refuse_move_up(SizingView& view);
    StepOutcome refuse_below_minimum(double at_bar, SizingView& view);
    void describe(CalculationRecord& record) const override;

    // The counts of the last accepted calculation.
    CountRead accepted_showers_, accepted_persons_;
};

}  // namespace zoltera
