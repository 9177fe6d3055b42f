// A press held on an arrow or in the track of the bar: the auto-repeat steps
// until a step is refused. The warning ends the press, whatever step the
// repeat had reached: the user sees that one warning, also when the pointer,
// still pressed, wanders off the bar and comes back before the release.
// Each warning stays up for a while in a real modal loop.
#include <gtest/gtest.h>

#include "hotel_fixture.h"
#include "housing_fixture.h"
#include "sports_centre_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

constexpr int READING_MS = 300;  // how long the user reads each warning

struct HeldPress {
    const char* what;
    QStyle::SubControl part;
};

}  // namespace

template <class Screen>
class HeldPressTest : public Screen {
protected:
    // Holds the press until the first warning has come and gone, holds on
    // for longer than a whole repeat cycle, wanders, and lets go; then
    // expects one warning in all, the row the refusal left, and the model
    // at the bar.
    void expect_one_warning(QStyle::SubControl part, const QString& warning,
                            const ResultRow& after) {
        this->forget_boxes();
        this->boxes.answer_after_ms = READING_MS;
        QScrollBar* bar = this->bar();
        const QPoint point = bar_hold_point(bar, part);
        QTest::mousePress(bar, Qt::LeftButton, {}, point);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !this->boxes.requests.empty(); }, 5000))
            << "no warning came";
        QTest::qWait(600);
        wander_and_return(bar, point);
        QTest::qWait(200);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, point);
        QTest::qWait(200);
        this->boxes.answer_after_ms = 0;
        EXPECT_EQ(this->boxes.warnings(), QStringList{warning});
        EXPECT_EQ(this->row(), after);
        EXPECT_EQ(this->screen->sizing().position, bar->value());
        EXPECT_FALSE(bar->isSliderDown());
    }
};

using HousingHeldPress = HeldPressTest<HousingScreenTest>;

// 20 dwellings at 3 (750 / 47); the repeat climbs to 8 and 9 is refused.
TEST_F(HousingHeldPress, RightArrowOrTrackWarnsOnce) {
    type_into(box("txtnv"), "20");
    for (const HeldPress press :
         {HeldPress{"right arrow", QStyle::SC_ScrollBarAddLine},
          HeldPress{"track right of the box", QStyle::SC_ScrollBarAddPage}}) {
        SCOPED_TRACE(press.what);
        this->press("Command1");
        ASSERT_EQ(row(), (ResultRow{"750", "47", 3}));
        expect_one_warning(press.part, MAX_VOLUME_WARNING, {"3000", "64", 8});
    }
}

using HotelHeldPress = HeldPressTest<HotelScreenTest>;

// 40 + 10 rooms with bath, four stars, at 6 (2000 / 132); the repeat goes
// down to 4 and 3 is refused.
TEST_F(HotelHeldPress, LeftArrowOrTrackWarnsOnce) {
    calculate_worked_example();
    for (const HeldPress press :
         {HeldPress{"left arrow", QStyle::SC_ScrollBarSubLine},
          HeldPress{"track left of the box", QStyle::SC_ScrollBarSubPage}}) {
        SCOPED_TRACE(press.what);
        this->press("Command1");
        ASSERT_EQ(row(), (ResultRow{"2000", "132", 6}));
        expect_one_warning(press.part, MIN_VOLUME_WARNING, {"1000", "154", 4});
    }
}

using SportsCentreHeldPress = HeldPressTest<SportsCentreScreenTest>;

// 12 showers, 60 persons an hour, at 3 (750 / 153); the repeat climbs to 8
// and 9 is refused.
TEST_F(SportsCentreHeldPress, RightArrowWarnsOnce) {
    calculate_for("12", "60");
    ASSERT_EQ(row(), (ResultRow{"750", "153", 3}));
    expect_one_warning(QStyle::SC_ScrollBarAddLine, MAX_VOLUME_WARNING, {"3000", "128", 8});
}
