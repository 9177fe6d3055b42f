// The outcome of one step of the volume bar, and the warnings of a refusal.
#pragma once

#include <string_view>

namespace zoltera {

enum class StepOutcome { accepted, below_minimum, above_maximum };

inline constexpr std::string_view MSG_MIN_VOLUME =
    "Volumen de acumulación mínimo recomendado para la instalación.";
inline constexpr std::string_view MSG_MAX_VOLUME =
    "Volumen de acumulación máximo recomendado para la instalación.";

}  // namespace zoltera
