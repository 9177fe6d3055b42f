// A block of dwellings of several sizes for the CTE reference demand
// (Anejo F): the demand of a mix worked by hand from tables a and b, the
// mix read from its text and refused with the reason, and the regulation
// checks of a block given as a mix.
#include <gtest/gtest.h>

#include <string>

#include "housing_harness.h"
#include "zoltera/rules/cte_demand.h"
#include "zoltera/rules/dwelling_mix.h"
#include "zoltera/rules/record_checks.h"

using namespace zoltera;
using namespace zoltera::cte;

namespace dwelling_mix_test {
namespace {

const DwellingMix BLOCK = {{10, 4}, {40, 3}, {20, 2}};

// 10 dwellings of 4 bedrooms (5 persons each, table a), 40 of 3 (4) and 20
// of 2 (3): 50 + 160 + 60 = 270 persons; 70 dwellings, 51 ≤ N ≤ 75, so a
// factor of 0,80 on the whole block (table b); 270 × 28 × 0,80 = 6048 l/d.
// Taken as 70 dwellings of 3 bedrooms it would be 70 × 4 × 28 × 0,80 =
// 6272 l/d, 3,7 % more.
TEST(DwellingMix, DemandOfAMixedBlock) {
    EXPECT_EQ(mix_dwellings(BLOCK), 70);
    EXPECT_EQ(mix_persons(BLOCK), 270);
    EXPECT_NEAR(mixed_housing_demand_60(BLOCK), 6048, 1e-9);
    EXPECT_NEAR(housing_demand_60(70, 3), 6272, 1e-9);

    const struct {
        DwellingMix mix;
        double litres_60;  // arithmetic in the comment
    } cases[] = {
        // One type is the uniform block: 16 × 4 × 28 × 0,90, the worked
        // block of certificadosenergeticos.com, "1.612,8 l/d".
        {{{16, 3}}, 1612.8},
        // 2 + 1 = 3 dwellings, N ≤ 3: (2 × 1,5 + 1 × 7) × 28 × 1 (0 bedrooms
        // count as 1, 9 as 7 and more).
        {{{2, 0}, {1, 9}}, 280},
        // 3 + 1 = 4 dwellings cross into 0,95: (3 × 3 + 1 × 6) × 28 × 0,95.
        {{{3, 2}, {1, 6}}, 399},
        // 100 + 1 = 101 dwellings, 0,70: (100 × 4 + 1 × 1,5) × 28 × 0,70.
        {{{100, 3}, {1, 1}}, 7869.4},
        // The same type twice is its sum: 20 × 4 × 28 × 0,90.
        {{{5, 3}, {15, 3}}, 2016},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(mixed_housing_demand_60(c.mix), c.litres_60, 1e-9) << dwelling_mix_text(c.mix);
    }
}

TEST(DwellingMix, ReadsAWrittenMix) {
    const struct {
        std::string_view text;
        DwellingMix mix;
    } cases[] = {
        {"10x4+40x3+20x2", BLOCK},
        {" 10 x 4 + 40X3 +20×2 ", BLOCK},  // blanks, a capital X, a times sign
        {"16x3", {{16, 3}}},
        {"2x0", {{2, 0}}},
        {"1x12", {{1, 12}}},
    };
    for (const auto& c : cases) {
        const DwellingMixReading reading = read_dwelling_mix(c.text);
        ASSERT_TRUE(reading.mix.has_value()) << c.text << ": " << reading.problem;
        EXPECT_TRUE(reading.problem.empty());
        ASSERT_EQ(reading.mix->size(), c.mix.size()) << c.text;
        for (std::size_t i = 0; i < c.mix.size(); ++i) {
            EXPECT_EQ((*reading.mix)[i].dwellings, c.mix[i].dwellings) << c.text;
            EXPECT_EQ((*reading.mix)[i].bedrooms, c.mix[i].bedrooms) << c.text;
        }
    }
    EXPECT_EQ(dwelling_mix_text(BLOCK), "10x4+40x3+20x2");
    EXPECT_EQ(dwelling_mix_description(BLOCK), "10 viviendas de 4 dormitorios, 40 de 3 y 20 de 2");
    EXPECT_EQ(dwelling_mix_description({{1, 1}}), "1 vivienda de 1 dormitorio");
}

TEST(DwellingMix, RefusesAMixWithTheReason) {
    const struct {
        std::string_view text;
        std::string problem;
    } cases[] = {
        {"", "falta la mezcla de viviendas (se espera, por ejemplo, 10x4+40x3+20x2)"},
        {"  ", "falta la mezcla de viviendas (se espera, por ejemplo, 10x4+40x3+20x2)"},
        {"10x4+",
         "falta un tipo de viviendas junto a un «+» (se espera, por ejemplo, "
         "10x4+40x3+20x2)"},
        {"+10x4",
         "falta un tipo de viviendas junto a un «+» (se espera, por ejemplo, "
         "10x4+40x3+20x2)"},
        {"10x4++20x2",
         "falta un tipo de viviendas junto a un «+» (se espera, por ejemplo, "
         "10x4+40x3+20x2)"},
        {"10",
         "«10» no es un tipo de viviendas: escriba las viviendas, una x y los dormitorios "
         "(por ejemplo, 10x4)"},
        {"10x4x2",
         "«10x4x2» no es un tipo de viviendas: escriba las viviendas, una x y los "
         "dormitorios (por ejemplo, 10x4)"},
        {"10*4",
         "«10*4» no es un tipo de viviendas: escriba las viviendas, una x y los "
         "dormitorios (por ejemplo, 10x4)"},
        {"x4", "en el tipo «x4», faltan viviendas"},
        {"10x", "en el tipo «10x», faltan dormitorios"},
        {"1.500x3",
         "en el tipo «1.500x3», «1.500» lleva un punto, que puede ser de millares o "
         "decimal: escriba el número sin separador de millares y con coma decimal "
         "(1500 o 1,5)"},
        {"diezx3",
         "en el tipo «diezx3», «diez» no es un número (se espera, por ejemplo, 20 o "
         "20,5)"},
        {"2,5x3", "en el tipo «2,5x3», «2,5» no es un número entero de viviendas de 1 o más"},
        {"0x3", "en el tipo «0x3», «0» no es un número entero de viviendas de 1 o más"},
        {"-2x3", "en el tipo «-2x3», «-2» no es un número entero de viviendas de 1 o más"},
        {"10x2,5", "en el tipo «10x2,5», «2,5» no es un número entero de dormitorios de 0 o más"},
        {"10x-1", "en el tipo «10x-1», «-1» no es un número entero de dormitorios de 0 o más"},
        {"3000000000x3",
         "en el tipo «3000000000x3», «3000000000» no es un número entero de viviendas de 1 o más"},
        {"10x4+40x3+20x", "en el tipo «20x», faltan dormitorios"},
    };
    for (const auto& c : cases) {
        const DwellingMixReading reading = read_dwelling_mix(c.text);
        EXPECT_FALSE(reading.mix.has_value()) << "«" << c.text << "»";
        EXPECT_EQ(reading.problem, c.problem) << "«" << c.text << "»";
    }
}

TEST(DwellingMix, CountAgainstTheBlock) {
    EXPECT_FALSE(dwelling_mix_count_note(BLOCK, 70).has_value());
    EXPECT_FALSE(dwelling_mix_count_note({}, 20).has_value());
    EXPECT_EQ(dwelling_mix_count_note(BLOCK, 60).value_or(""),
              "La mezcla suma 70 viviendas y el bloque calculado tiene 60: la demanda del CTE se "
              "calcula con las 70 viviendas de la mezcla.");
}

// The regulation checks of a block given as a mix: its persons, its
// factor and its demand, whatever the single bedroom count says.
TEST(DwellingMix, RegulationChecksOfAMixedBlock) {
    RegulationInputs in;
    in.building = BuildingKind::housing;
    in.dwellings = 70;
    in.bedrooms_per_dwelling = 1;  // not taken with a mix
    in.dwelling_mix = BLOCK;
    const RegulationChecks checks = check_regulations(in);
    ASSERT_TRUE(checks.persons.value && checks.centralisation_factor.value &&
                checks.demand_60.value);
    EXPECT_EQ(*checks.persons.value, 270);
    EXPECT_EQ(checks.persons.label, "Ocupación (10 viviendas de 4 dormitorios, 40 de 3 y 20 de 2)");
    EXPECT_EQ(*checks.centralisation_factor.value, 0.80);
    EXPECT_NEAR(*checks.demand_60.value, 6048, 1e-9);

    // From a calculation's record: the housing screen's 20 dwellings, given
    // as 10 of 4 bedrooms and 10 of 3: (50 + 40) × 28 × 0,90 = 2268 l/d.
    test_support::HousingHarness h;
    h.calculate_for("20");
    const auto record = h.model.record();
    ASSERT_TRUE(record);
    CheckOptions options;
    options.dwelling_mix = {{10, 4}, {10, 3}};
    const RegulationChecks from_record = check_regulations(*record, options);
    ASSERT_TRUE(from_record.demand_60.value);
    EXPECT_NEAR(*from_record.demand_60.value, 2268, 1e-9);
}

}  // namespace
}  // namespace dwelling_mix_test
