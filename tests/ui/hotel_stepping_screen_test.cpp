// Stepping the volume of the worked example (2000 litres at 6, 132 kW) on
// the real bar: only a minimum, 790.37 litres, tested on every move; a
// refusal climbs one position at a time, one warning for each.
#include <gtest/gtest.h>

#include "hotel_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

class HotelSteppingTest : public HotelScreenTest {
protected:
    void run(const std::vector<Move>& moves) {
        calculate_worked_example();
        ASSERT_EQ(row(), (ResultRow{"2000", "132", 6}));
        expect_moves(moves);
    }
};

TEST_F(HotelSteppingTest, LeftOneAtATimeIsRefusedBelowOneThousandLitres) {
    // clang-format off
    run({
       // what           move          row after                 warnings, each with the row while it was up
        {"arrow 6 to 5", arrow(false), {"1500", "143", 5}, {}},
        {"arrow 5 to 4", arrow(false), {"1000", "154", 4}, {}},
        // While the warning is up the refused volume shows beside the power
        // of the last accepted step.
        {"arrow 4 to 3", arrow(false), {"1000", "154", 4}, {{MIN_VOLUME_WARNING, {"750", "154", 3}}}},
        {"track 4 to 3", track(false), {"1000", "154", 4}, {{MIN_VOLUME_WARNING, {"750", "154", 3}}}},
    });
    // clang-format on
}

TEST_F(HotelSteppingTest, DragFromSixToZeroWarnsFourTimesAndStopsAtFour) {
    const QString& min = MIN_VOLUME_WARNING;
    // clang-format off
    run({
       // what          move     row after                 warnings, each with the row while it was up
        {"drag 6 to 0", drag(0), {"1000", "154", 4},
         {{min, {"200", "132", 0}}, {min, {"300", "132", 1}}, {min, {"500", "132", 2}}, {min, {"750", "132", 3}}}},
    });
    // clang-format on
}

TEST_F(HotelSteppingTest, RightToTheEndIsAcceptedEverywhereAndADragBackDownClimbsToFour) {
    // clang-format off
    run({
       // what            move         row after                   warnings, each with the row while it was up
        {"arrow 6 to 7",  arrow(true), {"2500",  "121", 7},  {}},
        {"drag 7 to 9",   drag(9),     {"4000",  "87",  9},  {}},
        {"track 9 to 10", track(true), {"5000",  "107", 10}, {}},
        {"drag 10 to 20", drag(20),    {"15000", "320", 20}, {}},
        {"drag 20 to 3",  drag(3),     {"1000",  "154", 4},  {{MIN_VOLUME_WARNING, {"750", "320", 3}}}},
    });
    // clang-format on
}

TEST_F(HotelSteppingTest, KilocaloriesPerHourStayChosenWhileStepping) {
    const QString& min = MIN_VOLUME_WARNING;
    // clang-format off
    run({
       // what            move                            row after                    warnings
        {"choose kcal/h", choosing("cboun", "kcal/h"), {"2000", "113299", 6}, {}},
        {"arrow 6 to 7",  arrow(true),  {"2500", "103674", 7}, {}},
        {"drag 7 to 0",   drag(0),      {"1000", "132549", 4},
         {{min, {"200", "103674", 0}}, {min, {"300", "103674", 1}}, {min, {"500", "103674", 2}},
          {min, {"750", "103674", 3}}}},
        {"arrow 4 to 5",  arrow(true),  {"1500", "122924", 5}, {}},
        {"choose kW",     choosing("cboun", "kW"), {"1500", "143", 5}, {}},
    });
    // clang-format on
    EXPECT_EQ(screen->sizing().current_unit(), PowerUnit::kW);
}
