/*
 * Maps each building kind to its text key and back through one three-entry table and the shared
 * choice helpers; the reverse lookup returns an optional.
 */
#include "zoltera/sizing/building_choices.h"

namespace zoltera {

namespace {

constexpr std::array<std::string_view, 3> BUILDING_KEYS = {"viviendas", "hoteles",
                                                           "polideportivo"};

}  // namespace

std::string_view building_key(BuildingKind kind) { return choice_text(kind, BUILDING_KEYS); }

std::optional<BuildingKind> building_of_key(std::string_view key) {
    return choice_of_text<BuildingKind>(key, BUILDING_KEYS);
}

}  // namespace zoltera
