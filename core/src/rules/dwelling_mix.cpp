/*
 * Reads, totals and writes back a dwelling mix: a '+'-separated list of types, each a dwelling
 * count and a bedroom count joined by one separator sign. read_dwelling_mix splits the text, finds
 * the single separator with mix_separator_of and reads both numbers strictly with
 * mix_whole_number. It stops at the first problem and gives the reason in Spanish. The resulting
 * DwellingMix feeds the person and dwelling totals, the mixed demand, the texts that echo the mix
 * and a note when its dwelling total differs from the block's.
 */
#include "zoltera/rules/dwelling_mix.h"

#include <cmath>
#include <limits>

#include "zoltera/numbers/plain_text.h"
#include "zoltera/numbers/spanish_number.h"
#include "zoltera/rules/cte_demand.h"
#include "zoltera/numbers/strict_number.h"

namespace zoltera::cte {

namespace {

constexpr std::string_view MIX_EXAMPLE = "10x4+40x3+20x2";

// The separators of a type's two numbers: "x", "X" and "×" (UTF-8).
struct MixSeparator {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
};

MixSeparator mix_separator_of(std::string_view type) {
    MixSeparator found;
    int count = 0;
    // Counts every separator instead of stopping at the first. So "10x4" gives position 2 and
    // length 1, while "10x4x2" or "104" give npos.
    for (std::size_t i = 0; i < type.size(); ++i) {
        std::size_t length = 0;
        if (type[i] == 'x' || type[i] == 'X') {
            length = 1;
        } else if (type.substr(i, 2) == "\xC3\x97") {
            length = 2;
        }
        if (length == 0) continue;
        ++count;
        found = {i, length};
        // Steps past the rest of a multi-byte sign so its later bytes are not examined again.
        i += length - 1;
    }
    return count == 1 ? found : MixSeparator{};
}

// A whole number from `least` up to what an int holds, read strictly; the
// reason in Spanish otherwise.
std::optional<int> mix_whole_number(std::string_view part, int least, std::string_view what,
                                    std::string_view type, std::string& problem) {
    // The prefix quotes the whole type, so each reason says which part of the mix is wrong.
    const std::string in_type = "en el tipo " + plain_text::in_guillemets(type) + ", ";
    const StrictNumber number = read_strict_number(part);
    if (number.problem == NumberProblem::empty) {
        problem = in_type + "faltan " + std::string(what);
        return std::nullopt;
    }
    if (!number.ok()) {
        problem = in_type + number_problem_text(number.problem, plain_text::trim_blanks(part));
        return std::nullopt;
    }
    // The upper bound keeps the cast below within int. A fractional value and one below the least
    // both get one message, which names the least value accepted.
    if (number.value < least || number.value != std::floor(number.value) ||
        number.value > std::numeric_limits<int>::max()) {
        problem = in_type + plain_text::in_guillemets(plain_text::trim_blanks(part)) +
                  " no es un número entero de " + std::string(what) + " de " +
                  std::to_string(least) + " o más";
        return std::nullopt;
    }
    return static_cast<int>(number.value);
}

std::string mix_count_text(double count) { return spanish_decimal(count, 2); }

}  // namespace

double mix_dwellings(const DwellingMix& mix) {
    double dwellings = 0;
    for (const DwellingType& type : mix) dwellings += type.dwellings;
    return dwellings;
}

double mix_persons(const DwellingMix& mix) {
    double persons = 0;
    for (const DwellingType& type : mix) {
        // Each type uses its own bedroom row, so 10x4+40x3+20x2 gives 10·5 + 40·4 + 20·3 = 270
        // persons.
        persons += type.dwellings * persons_per_dwelling(type.bedrooms);
    }
    return persons;
}

double mixed_housing_demand_60(const DwellingMix& mix) {
    // The centralisation factor comes from the total dwellings of the whole mix, not from each
    // type. The 70 dwellings of the example fall in the up-to-75 row, which gives 0.80.
    return mix_persons(mix) * DWELLING_LITRES_PER_PERSON *
           centralisation_factor(mix_dwellings(mix));
}

DwellingMixReading read_dwelling_mix(std::string_view text) {
    DwellingMixReading reading;
    // Blank input gets its own message before any splitting. Otherwise a leading, trailing or
    // doubled '+' leaves an empty piece, which the loop catches.
    if (plain_text::trim_blanks(text).empty()) {
        reading.problem = "falta la mezcla de viviendas (se espera, por ejemplo, " +
                          std::string(MIX_EXAMPLE) + ")";
        return reading;
    }
    DwellingMix mix;
    std::string_view rest = text;
    while (true) {
        const std::size_t plus = rest.find('+');
        const std::string_view type = plain_text::trim_blanks(rest.substr(0, plus));
        if (type.empty()) {
            reading.problem =
                "falta un tipo de viviendas junto a un «+» (se espera, por ejemplo, " +
                std::string(MIX_EXAMPLE) + ")";
            return reading;
        }
        const MixSeparator separator = mix_separator_of(type);
        if (separator.at == std::string_view::npos) {
            reading.problem = plain_text::in_guillemets(type) +
                              " no es un tipo de viviendas: escriba las viviendas, una x y los "
                              "dormitorios (por ejemplo, 10x4)";
            return reading;
        }
        // Dwellings start at 1 and bedrooms at 0. A zero-bedroom type reads the first persons row.
        const auto dwellings =
            mix_whole_number(type.substr(0, separator.at), 1, "viviendas", type, reading.problem);
        // On failure the reason is already in reading.problem and reading.mix stays unset, so no
        // partial mix is returned.
        if (!dwellings) return reading;
        const auto bedrooms = mix_whole_number(type.substr(separator.at + separator.length), 0,
                                               "dormitorios", type, reading.problem);
        if (!bedrooms) return reading;
        mix.push_back({*dwellings, *bedrooms});
        // The last type has no '+' after it, which ends the loop.
        if (plus == std::string_view::npos) break;
        rest.remove_prefix(plus + 1);
    }
    reading.mix = std::move(mix);
    return reading;
}

std::string dwelling_mix_text(const DwellingMix& mix) {
    std::string text;
    for (const DwellingType& type : mix) {
        if (!text.empty()) text += '+';
        // Writes the same form the reader accepts, with a lowercase x.
        text += std::to_string(type.dwellings) + "x" + std::to_string(type.bedrooms);
    }
    return text;
}

std::string dwelling_mix_description(const DwellingMix& mix) {
    std::string text;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const DwellingType& type = mix[i];
        if (i > 0) text += i + 1 == mix.size() ? " y " : ", ";
        text += std::to_string(type.dwellings);
        // Only the first type carries the words, so the example reads "10 viviendas de 4
        // dormitorios, 40 de 3 y 20 de 2".
        if (i == 0) text += type.dwellings == 1 ? " vivienda" : " viviendas";
        text += " de " + std::to_string(type.bedrooms);
        if (i == 0) text += type.bedrooms == 1 ? " dormitorio" : " dormitorios";
    }
    return text;
}

std::optional<std::string> dwelling_mix_count_note(const DwellingMix& mix, double block_dwellings) {
    const double in_mix = mix_dwellings(mix);
    // An empty mix, or an exact match of the two totals, needs no note. The comparison is exact on
    // doubles.
    if (mix.empty() || in_mix == block_dwellings) return std::nullopt;
    return "La mezcla suma " + mix_count_text(in_mix) + " viviendas y el bloque calculado tiene " +
           mix_count_text(block_dwellings) + ": la demanda del CTE se calcula con las " +
           mix_count_text(in_mix) + " viviendas de la mezcla.";
}

}  // namespace zoltera::cte
