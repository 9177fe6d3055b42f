// The three kinds of building and the choices of their screens that are
// not numbers: the rooms of a dwelling and the star rating of a hotel,
// each with the texts its list shows, in order.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zoltera {

enum class BuildingKind { housing, hotel, sports_centre };

// "viviendas", "hoteles", "polideportivo": the screen's name, the word a
// file or a spreadsheet row uses for the building.
std::string_view building_key(BuildingKind kind);
std::optional<BuildingKind> building_of_key(std::string_view key);

// The entries of cbohab, in their order.
enum class RoomsPerDwelling { by_default, three_or_fewer, four, five, six, more_than_six };
inline constexpr std::array<std::string_view, 6> ROOMS_PER_DWELLING_TEXTS = {
    "Por defecto", "3 ó menos", "4", "5", "6", "Más de 6"};

// The entries of cboes, in their order.
enum class StarRating { five, four, three, two_or_one };
inline constexpr std::array<std::string_view, 4> STAR_RATING_TEXTS = {"5", "4", "3", "2-1"};

// The only way of use the sports centre's model knows (Combo6).
inline constexpr std::string_view SPREAD_IN_ONE_HOUR = "Distribuida en 1 hora";

template <class Choice, std::size_t N>
std::string_view choice_text(Choice choice, const std::array<std::string_view, N>& texts) {
    return texts[static_cast<std::size_t>(choice)];
}

template <class Choice, std::size_t N>
std::optional<Choice> choice_of_text(std::string_view text,
                                     const std::array<std::string_view, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i] == text) return static_cast<Choice>(i);
    }
    return std::nullopt;
}

}  // namespace zoltera
