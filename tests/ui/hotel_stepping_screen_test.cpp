// Stepping the volume of the worked example (2000 litres at 6, 132 kW) on
// the real bar: only a minimum, 790.37 litres, tested on every move; a
// refusal climbs one position at a time, one warning for each.
#include <gtest/gtest.h>

#include <functional>

#include "hotel_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

struct Move {
    const char* what;
    std::function<void()> act;
    ResultRow after;
    std::vector<ResultRow> while_warning;  // one entry per minimum warning
};

}  // namespace

class HotelSteppingTest : public HotelScreenTest {
protected:
    void run(const std::vector<Move>& moves) {
        calculate_worked_example();
        ASSERT_EQ(row(), (ResultRow{"2000", "132", 6}));
        for (const Move& move : moves) {
            SCOPED_TRACE(move.what);
            boxes.clear();
            boxes.seen.clear();
            move.act();
            EXPECT_EQ(row(), move.after);
            EXPECT_EQ(boxes.warnings(), QStringList(move.while_warning.size(), MIN_VOLUME_WARNING));
            EXPECT_EQ(boxes.seen, move.while_warning);
            EXPECT_EQ(screen->sizing().position, bar()->value());
            EXPECT_FALSE(bar()->isSliderDown());
        }
    }
};

TEST_F(HotelSteppingTest, LeftOneAtATimeIsRefusedBelowOneThousandLitres) {
    QScrollBar* b = bar();
    // clang-format off
    run({
        {"arrow 6 to 5", [&] { click_arrow(b, false); }, {"1500", "143", 5}, {}},
        {"arrow 5 to 4", [&] { click_arrow(b, false); }, {"1000", "154", 4}, {}},
        // While the warning is up the refused volume shows beside the power
        // of the last accepted step.
        {"arrow 4 to 3", [&] { click_arrow(b, false); }, {"1000", "154", 4}, {{"750", "154", 3}}},
        {"track 4 to 3", [&] { click_track(b, false); }, {"1000", "154", 4}, {{"750", "154", 3}}},
    });
    // clang-format on
}

TEST_F(HotelSteppingTest, DragFromSixToZeroWarnsFourTimesAndStopsAtFour) {
    // clang-format off
    run({
        {"drag 6 to 0", [&] { drag_bar(bar(), 0); }, {"1000", "154", 4},
         {{"200", "132", 0}, {"300", "132", 1}, {"500", "132", 2}, {"750", "132", 3}}},
    });
    // clang-format on
}

TEST_F(HotelSteppingTest, RightToTheEndIsAcceptedEverywhereAndADragBackDownClimbsToFour) {
    QScrollBar* b = bar();
    // clang-format off
    run({
        {"arrow 6 to 7",  [&] { click_arrow(b, true); }, {"2500",  "121", 7},  {}},
        {"drag 7 to 9",   [&] { drag_bar(b, 9); },       {"4000",  "87",  9},  {}},
        {"track 9 to 10", [&] { click_track(b, true); }, {"5000",  "107", 10}, {}},
        {"drag 10 to 20", [&] { drag_bar(b, 20); },      {"15000", "320", 20}, {}},
        {"drag 20 to 3",  [&] { drag_bar(b, 3); },       {"1000",  "154", 4},  {{"750", "320", 3}}},
    });
    // clang-format on
}

TEST_F(HotelSteppingTest, KilocaloriesPerHourStayChosenWhileStepping) {
    QScrollBar* b = bar();
    // clang-format off
    run({
        {"choose kcal/h", [&] { choose_from_list(combo("cboun"), "kcal/h"); }, {"2000", "113299", 6}, {}},
        {"arrow 6 to 7",  [&] { click_arrow(b, true); },  {"2500", "103674", 7}, {}},
        {"drag 7 to 0",   [&] { drag_bar(b, 0); },        {"1000", "132549", 4},
         {{"200", "103674", 0}, {"300", "103674", 1}, {"500", "103674", 2}, {"750", "103674", 3}}},
        {"arrow 4 to 5",  [&] { click_arrow(b, true); },  {"1500", "122924", 5}, {}},
        {"choose kW",     [&] { choose_from_list(combo("cboun"), "kW"); },     {"1500", "143", 5}, {}},
    });
    // clang-format on
    EXPECT_EQ(screen->sizing().current_unit, "kW");
}
