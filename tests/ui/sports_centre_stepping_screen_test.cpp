// Stepping through the standard volumes on the sports-centre screen with
// the bar's arrows and drags, each warning recorded with what the result
// row showed while it was up.
#include <gtest/gtest.h>

#include "sports_centre_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

class SportsCentreSteppingTest : public SportsCentreScreenTest {
protected:
    // A drop no drag of the 67-pixel bar can reach: the box is held, moved
    // to the position and let go, as a release does at the end of a drag.
    std::function<void()> drop_at(int target) {
        return [this, target] {
            bar()->setSliderDown(true);
            bar()->setSliderPosition(target);
            bar()->setSliderDown(false);
        };
    }
};

// The worked example: 750 litres at 3, minimum 360, maximum 3600.
TEST_F(SportsCentreSteppingTest, OnePlaceDownAndBackThenUpToTheRefusalAt4000ThenADragTo0) {
    calculate_for("12", "60");
    // clang-format off
    expect_moves({
       // what            move          row after          warnings, each with the row while it was up
        {"arrow 3 to 2",  arrow(false), {"500", "156", 2}, {}},
        {"arrow 2 to 1",  arrow(false), {"500", "156", 2}, {{MIN_VOLUME_WARNING, {"300", "156", 1}}}},
        {"arrow 2 to 3",  arrow(true),  {"750", "153", 3}, {}},
        {"arrow 3 to 4",  arrow(true),  {"1000", "150", 4}, {}},
        {"arrow 4 to 5",  arrow(true),  {"1500", "144", 5}, {}},
        {"arrow 5 to 6",  arrow(true),  {"2000", "139", 6}, {}},
        {"arrow 6 to 7",  arrow(true),  {"2500", "133", 7}, {}},
        {"arrow 7 to 8",  arrow(true),  {"3000", "128", 8}, {}},
        {"arrow 8 to 9",  arrow(true),  {"3000", "128", 8}, {{MAX_VOLUME_WARNING, {"4000", "128", 9}}}},
        {"drag 8 to 0",   drag(0),      {"500", "156", 2},
            {{MIN_VOLUME_WARNING, {"200", "128", 0}}, {MIN_VOLUME_WARNING, {"300", "128", 1}}}},
    });
    // clang-format on
}

TEST_F(SportsCentreSteppingTest, DragsPastTheMaximumEndOnePlaceBelowTheRefusedPlace) {
    calculate_for("12", "60");
    // clang-format off
    expect_moves({
       // what             move         row after            warnings, each with the row while it was up
        {"drag 3 to 12",  drag(12),    {"6000", "192", 11}, {{MAX_VOLUME_WARNING, {"7000", "153", 12}}}},
        {"arrow 11 to 12", arrow(true), {"6000", "192", 11}, {{MAX_VOLUME_WARNING, {"7000", "192", 12}}}},
        {"drop 11 at 13", drop_at(13),    {"7000", "224", 12}, {{MAX_VOLUME_WARNING, {"8000", "192", 13}}}},
    });
    // clang-format on
}

TEST_F(SportsCentreSteppingTest, AStepShowsThePowerInTheUnitChosen) {
    calculate_for("12", "60");
    choose_from_list(combo("cboun"), "kcal/h");
    ASSERT_EQ(box("txtp")->text(), "131381");
    expect_moves({{"arrow 3 to 4", arrow(true), {"1000", "128975", 4}, {}},
                  {"track 4 to 3", track(false), {"750", "131381", 3}, {}}});
}

TEST_F(SportsCentreSteppingTest, AtTheEndsOfTheSeries) {
    {
        SCOPED_TRACE("3 showers, 3 persons: 200 litres at 0");
        calculate_for("3", "3");
        expect_moves({{"arrow outwards at 0", arrow(false), {"200", "6", 0}, {}}});
    }
    {
        SCOPED_TRACE("250 showers, 250 persons: 15000 litres at 20, coming from 0");
        forget_boxes();
        calculate_for("250", "250");
        EXPECT_EQ(boxes.warnings(), QStringList{MAX_VOLUME_WARNING});
        expect_moves({{"arrow outwards at 20", arrow(true), {"15000", "504", 20}, {}}});
    }
    {
        SCOPED_TRACE("480 showers, 480 persons: minimum 14400");
        calculate_for("480", "480");
        ASSERT_EQ(row(), (ResultRow{"15000", "1121", 20}));
        expect_moves({{"arrow 20 to 19",
                       arrow(false),
                       {"15000", "1121", 20},
                       {{MIN_VOLUME_WARNING, {"14000", "1121", 19}},
                        {MAX_VOLUME_WARNING, {"15000", "1121", 20}}}}});
    }
}

// Twice the largest volume and more: 15000 litres is itself under the
// minimum, and the bar has no place above 20 to go to.
TEST_F(SportsCentreSteppingTest, ARequiredVolumeBeyondTheSeriesStaysAt15000) {
    choose_from_list(combo("Combo4"), "15 ");
    calculate_for("401", "401");
    EXPECT_EQ(boxes.warnings(), QStringList{MIN_VOLUME_WARNING});
    // 1.1 x (120300 - 15000) x 35 / 4 = 1013512.5 kcal/h
    EXPECT_EQ(row(), (ResultRow{"15000", "1179", 20}));
    EXPECT_TRUE(bar()->isEnabled());
    expect_moves({{"arrow 20 to 19",
                   arrow(false),
                   {"15000", "1179", 20},
                   {{MIN_VOLUME_WARNING, {"14000", "1179", 19}},
                    {MIN_VOLUME_WARNING, {"15000", "1179", 20}}}}});
}
