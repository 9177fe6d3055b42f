// The housing method's range: the peak coefficient above 1 on its growing
// branch, and a peak longer than a day. Figures worked by hand with
// logarithms: ln c(s) = ln 1,342 + s · ln 1,0015 − 0,3676 · ln s, where
// ln 1,342 = 0,294161 and ln 1,0015 = 0,0014989.
#include <gtest/gtest.h>

#include "zoltera/sizing/method_range.h"

using namespace zoltera::method_range;

namespace {

TEST(HousingMethodRange, CoefficientAndItsLowestPoint) {
    EXPECT_NEAR(housing_peak_coefficient(1), 1.344013, 1e-9);  // 1,342 × 1,0015
    // 0,294161 + 2,422190 − 0,3676 × 7,387709 = 0,000629 → e^… = 1,00063
    EXPECT_NEAR(housing_peak_coefficient(1616), 1.00063, 1e-4);
    // 0,294161 + 2,420691 − 0,3676 × 7,387090 = −0,000642 → 0,99936
    EXPECT_NEAR(housing_peak_coefficient(1615), 0.99936, 1e-4);
    EXPECT_NEAR(housing_peak_coefficient_lowest_at(), 245.25, 0.01);  // 0,3676 / 0,0014989
}

// The bound on each side, the blocks, and the small blocks whose
// coefficient exceeds 1 on the falling branch (1,344 at s = 1, 1,043 at 2).
TEST(HousingMethodRange, InRangeUpToTheBound) {
    EXPECT_EQ(housing_first_appliances_out_of_range(), 1616);
    const struct {
        double appliances;
        bool in_range;
        bool grows;
    } cases[] = {
        {1, true, false},     {2, true, false},
        {3, true, false},     {40, true, false},  // 20 dwellings with a bath and a shower
        {245, true, false},   {246, true, true},
        {1000, true, true},   {1615, true, true},
        {1616, false, false}, {1800, false, false},  // 900 dwellings with a bath and a shower
        {4000, false, false},                        // 2000 dwellings with a bath and a shower
    };
    for (const auto& c : cases) {
        EXPECT_EQ(housing_peak_coefficient_in_range(c.appliances), c.in_range) << c.appliances;
        EXPECT_EQ(housing_peak_coefficient_grows(c.appliances), c.grows) << c.appliances;
    }
}

TEST(HousingMethodRange, WarningAndRemarkNameTheAppliances) {
    EXPECT_EQ(housing_out_of_range_warning(1616),
              "El bloque, con 1616 bañeras y duchas, queda fuera del campo de aplicación del "
              "método: su coeficiente de simultaneidad de punta (1,001) supera 1, más que todos "
              "los aparatos abiertos a la vez. El método sirve hasta 1615 bañeras y duchas.");
    // 1800: 0,294161 + 2,697979 − 0,3676 × 7,495542 = 0,236780 → 1,267
    EXPECT_NE(housing_out_of_range_warning(1800).find("con 1800 bañeras y duchas"),
              std::string::npos);
    EXPECT_NE(housing_out_of_range_warning(1800).find("(1,267)"), std::string::npos);
    // 1000: 0,294161 + 1,498876 − 0,3676 × 6,907755 = −0,746254 → 0,474
    EXPECT_EQ(housing_growing_coefficient_note(1000),
              "Con 1000 bañeras y duchas, el coeficiente de simultaneidad de punta del método "
              "(0,474) crece con el tamaño del bloque: pasado su mínimo, hacia 245 bañeras y "
              "duchas, el método da más simultaneidad cuantos más aparatos hay. Compárese con la "
              "demanda de referencia del CTE.");
}

// (2,8 + 0,04 · N) / 2: 24 hours at 1130 dwellings, 24,02 at 1131.
TEST(HousingMethodRange, PeakLongerThanADay) {
    EXPECT_DOUBLE_EQ(housing_peak_hours(20), 1.8);
    EXPECT_DOUBLE_EQ(housing_peak_hours(1130), 24);
    EXPECT_EQ(housing_first_dwellings_peak_over_a_day(), 1131);
    EXPECT_TRUE(housing_peak_within_a_day(1130));
    EXPECT_FALSE(housing_peak_within_a_day(1131));
    EXPECT_EQ(housing_peak_over_a_day_warning(1131),
              "El bloque, con 1131 viviendas, queda fuera del campo de aplicación del método: su "
              "punta duraría 24,02 horas, más de un día. El método sirve hasta 1130 viviendas.");
}

}  // namespace
