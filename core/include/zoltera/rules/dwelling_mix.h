// A block of dwellings of several sizes for the CTE reference demand
// (DB-HE, Anejo F): a mix of types, so many dwellings of so many bedrooms,
// each type with its own occupancy (table a-Anejo F) and one
// centralisation factor (table b-Anejo F) for the whole block, and the mix
// as it is written ("10x4+40x3+20x2").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoltera::cte {

// So many dwellings of so many bedrooms.
struct DwellingType {
    int dwellings = 0;  // 1 or more
    int bedrooms = 0;   // 0 or more; 0 counts as 1, 7 and more as 7 (table a)
};

// The types of a block in the order written. Empty: no mix.
using DwellingMix = std::vector<DwellingType>;

// Dwellings of the whole block: the sum of the types.
double mix_dwellings(const DwellingMix& mix);
// Persons of the whole block: Σ dwellings × persons of the type (table a).
double mix_persons(const DwellingMix& mix);
// Litres a day at 60 ºC: persons × 28 × the centralisation factor of the
// whole block's dwellings. A mix of one type gives housing_demand_60.
double mixed_housing_demand_60(const DwellingMix& mix);

// The mix read from its text, or what is wrong with it in Spanish, to
// follow a row and a column or a field's name.
struct DwellingMixReading {
    std::optional<DwellingMix> mix;
    std::string problem;  // empty when read
};

// Reads "10x4+40x3+20x2": types joined by "+", each the dwellings, "x"
// (also "X" or "×") and the bedrooms, blanks allowed around every number
// and sign. The dwellings are whole numbers of 1 or more, the bedrooms
// whole numbers of 0 or more, each read as a strict number
// (read_strict_number): "1.500x3" is refused, not guessed.
DwellingMixReading read_dwelling_mix(std::string_view text);

// The mix as read_dwelling_mix reads it back: "10x4+40x3+20x2".
std::string dwelling_mix_text(const DwellingMix& mix);

// The mix for people: "10 de 4 dormitorios, 40 de 3 y 20 de 2".
std::string dwelling_mix_description(const DwellingMix& mix);

// When the mix counts other dwellings than the calculation's block, the
// sentence that says which count the CTE demand takes; none when they agree.
std::optional<std::string> dwelling_mix_count_note(const DwellingMix& mix, double block_dwellings);

}  // namespace zoltera::cte
