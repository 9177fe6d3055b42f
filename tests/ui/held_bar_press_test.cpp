// A press held on an arrow or in the track of the bar: the auto-repeat steps
// until a step is refused. The warning ends the press, whatever step the
// repeat had reached: the user sees that one warning, also when the pointer,
// still pressed, wanders off the bar and comes back before the release.
// The repeat's ticks are the bar's own timer events, delivered by the test
// as they fall due rather than waited for; each warning stays up in a real
// modal loop until the bar's repeat has stopped.
#include <gtest/gtest.h>

#include "hotel_fixture.h"
#include "housing_fixture.h"
#include "sports_centre_fixture.h"
#include "toolkit_timers.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// More ticks than any repeat here needs to reach a refused step.
constexpr int MOST_TICKS = 40;

struct HeldPress {
    const char* what;
    QStyle::SubControl part;
};

}  // namespace

template <class Screen>
class HeldPressTest : public Screen {
protected:
    // Holds the press while the repeat ticks until the first warning has
    // come and gone, wanders, and lets go; then expects one warning in all,
    // no repeat left running (neither while the warning is up, nor after it,
    // nor once the pointer is back), the row the refusal left, and the model
    // at the bar.
    void expect_one_warning(QStyle::SubControl part, const QString& warning,
                            const ResultRow& after) {
        this->forget_boxes();
        QScrollBar* bar = this->bar();
        this->boxes.answer_when = [bar] { return !has_pending_timer(bar); };
        this->boxes.boxes_past_the_limit = 0;
        const QPoint point = bar_hold_point(bar, part);
        QTest::mousePress(bar, Qt::LeftButton, {}, point);
        EXPECT_TRUE(has_pending_timer(bar)) << "the press started no auto-repeat";
        for (int tick = 0; tick < MOST_TICKS && this->boxes.requests.empty(); ++tick) {
            if (!fire_pending_timers(bar)) break;
        }
        EXPECT_FALSE(this->boxes.requests.empty()) << "no warning came";
        EXPECT_EQ(this->boxes.boxes_past_the_limit, 0) << "the repeat ran on behind the warning";
        EXPECT_FALSE(has_pending_timer(bar)) << "the repeat runs on after the warning";
        wander_and_return(bar, point);
        EXPECT_FALSE(has_pending_timer(bar)) << "the pointer's return started the repeat again";
        QTest::mouseRelease(bar, Qt::LeftButton, {}, point);
        this->boxes.answer_when = nullptr;
        EXPECT_EQ(this->boxes.warnings(), QStringList{warning});
        EXPECT_EQ(this->row(), after);
        EXPECT_EQ(this->screen->sizing().position(), bar->value());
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
