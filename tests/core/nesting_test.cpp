// A step on a model without a result does nothing, and no operation of any
// model nests without end: the recording view counts how deep the runs it
// starts go (and stops them at its cap rather than overflow the stack).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"

using namespace zoltera;
using namespace zoltera::test_support;

namespace {

// A refused step moves the bar one place and the step there runs nested, so
// a drag across the whole bar nests one step per position; a count box's
// check nests at most once inside itself.
constexpr int MAX_NESTING = VOLUME_POSITIONS;

// Moves of the bar, and a direct call, on a model without a result: no
// view call, no outcome, nothing in the model changed but its position.
template <class Harness>
void expect_steps_do_nothing(Harness& h) {
    ASSERT_FALSE(h.model.has_result());
    const double volume = h.model.volume();
    const double power = h.model.power();
    const auto unit = h.model.current_unit();
    h.clear_records();
    for (int to : {1, 0, 20, 3}) h.user_moves_bar(to);
    EXPECT_EQ(h.model.step_volume(5, PowerUnit::kcal_per_h, h.view), std::nullopt);

    EXPECT_TRUE(h.view.log.empty());
    EXPECT_EQ(h.outcomes, Outcomes(4, std::nullopt));
    EXPECT_FALSE(h.view.runaway);
    EXPECT_EQ(h.model.volume(), volume);
    EXPECT_EQ(h.model.power(), power);
    EXPECT_EQ(h.model.current_unit(), unit);
    EXPECT_EQ(h.model.position(), 3);
}

TEST(StepWithoutResult, Housing) {
    const struct {
        const char* state;
        std::function<void(HousingHarness&)> reach;
    } states[] = {
        {"never calculated", [](HousingHarness&) {}},
        // An empty count, then a step 0 -> 1: it used to recurse without end.
        {"count refused", [](HousingHarness& h) { h.calculate_for(""); }},
        {"appliances refused",
         [](HousingHarness& h) {
             h.inputs.baths_per_dwelling = 3;
             h.calculate_for("20");
         }},
        {"after reset",
         [](HousingHarness& h) {
             h.calculate_for("20");
             h.model.reset();
         }},
        // A block whose figures would overflow is now refused as out of
        // the method's range before any figure is computed; on a screen
        // without a result it leaves none.
        {"out of the method's range", [](HousingHarness& h) { h.calculate_for("2000000000"); }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        HousingHarness h;
        s.reach(h);
        expect_steps_do_nothing(h);
    }
}

TEST(StepWithoutResult, Hotel) {
    const struct {
        const char* state;
        std::function<void(HotelHarness&)> reach;
    } states[] = {
        {"never calculated", [](HotelHarness&) {}},
        {"counts refused",
         [](HotelHarness& h) {
             h.calculate_for({"", "", "", ""});
         }},
        {"after reset",
         [](HotelHarness& h) {
             h.calculate_for({"40", "10", "", ""});
             h.model.reset();
         }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        HotelHarness h;
        s.reach(h);
        expect_steps_do_nothing(h);
    }
}

TEST(StepWithoutResult, SportsCentre) {
    const struct {
        const char* state;
        std::function<void(SportsCentreHarness&)> reach;
    } states[] = {
        {"never calculated", [](SportsCentreHarness&) {}},
        {"counts refused", [](SportsCentreHarness& h) { h.calculate_for("", "60"); }},
        {"occupancy notice", [](SportsCentreHarness& h) { h.calculate_for("10", "61"); }},
        {"after reset",
         [](SportsCentreHarness& h) {
             h.calculate_for("1", "1");
             h.model.reset();
         }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        SportsCentreHarness h;
        s.reach(h);
        expect_steps_do_nothing(h);
    }
}

// A calculation refused after a result leaves that result on the screen, and
// the bar keeps stepping on it.
TEST(StepWithoutResult, RefusedCalculationKeepsTheResultBefore) {
    HousingHarness h;
    h.calculate_for("20");
    h.calculate_for("");
    EXPECT_TRUE(h.model.has_result());
    h.user_moves_bar(4);
    EXPECT_EQ(h.volume_box(), "1000");
    EXPECT_EQ(h.power_box(), "41");
}

// The deepest nesting the models have: 907 rooms need more than 15000
// litres, so a drag from 20 to 0 refuses every position and climbs back one
// place inside the other, 21 steps deep.
TEST(Nesting, HotelDragAcrossTheWholeBarIsTheDeepest) {
    HotelHarness h;
    h.calculate_for({"907", "", "", ""});
    ASSERT_EQ(h.view.bar, 20);
    h.clear_records();
    h.user_moves_bar(0);
    EXPECT_EQ(h.view.warnings, std::vector<std::string>(21, MIN_WARNING));
    EXPECT_EQ(h.view.deepest_nesting, 21);
    EXPECT_LE(h.view.deepest_nesting, MAX_NESTING);
    EXPECT_EQ(h.view.bar, 20);
}

// 40 dwellings with 5 litres a bath (outside the screen's list, not outside
// the model's inputs) and storage at 46 ºC: the maximum is 200 litres and
// 95 % of the minimum 253.59 litres, so no volume satisfies both. The
// calculation proposes 300 litres: above the maximum, one place down; 200
// litres is under the minimum, and going back up would repeat the two
// refusals without end, so the bar keeps 200 litres with its power.
TEST(Nesting, HousingWithNoAcceptableVolumeStopsAfterTwoRefusals) {
    HousingHarness h;
    h.inputs.bath_litres = 5;
    h.inputs.temperatures = {10, 45, 46};
    h.calculate_for("40");
    EXPECT_FALSE(h.view.runaway);
    EXPECT_EQ(h.view.warnings, (std::vector<std::string>{MAX_WARNING, MIN_WARNING}));
    EXPECT_EQ(h.outcomes, (Outcomes{StepOutcome::above_maximum, StepOutcome::below_minimum}));
    EXPECT_EQ(h.view.bar, 0);
    EXPECT_EQ(h.model.volume(), 200);
    EXPECT_EQ(h.volume_box(), "200");
    EXPECT_EQ(h.power_box(), "26");
    EXPECT_EQ(h.view.deepest_nesting, 2);

    // Up to 4 (1000 litres): above the maximum, one place down to 750
    // litres, accepted. Then a drag to 0: 200 litres is under the minimum,
    // one place up; 300 litres is above the maximum and would send the bar
    // back: it stays with 300 litres and its power.
    h.clear_records();
    h.user_moves_bar(4);
    EXPECT_EQ(h.view.warnings, std::vector<std::string>{MAX_WARNING});
    EXPECT_EQ(h.view.bar, 3);
    h.clear_records();
    h.user_moves_bar(0);
    EXPECT_FALSE(h.view.runaway);
    EXPECT_EQ(h.view.warnings, (std::vector<std::string>{MIN_WARNING, MAX_WARNING}));
    EXPECT_EQ(h.outcomes, (Outcomes{StepOutcome::below_minimum, StepOutcome::above_maximum}));
    EXPECT_EQ(h.view.bar, 1);
    EXPECT_EQ(h.volume_box(), "300");
    EXPECT_EQ(h.power_box(), "24");
    EXPECT_EQ(h.view.deepest_nesting, 2);
}

// Random operations of a user (and of a program using the models), each
// checked for nesting, the bar's range and a finite power.
template <class Harness>
void expect_sound_after(const Harness& h, int op) {
    SCOPED_TRACE("operation " + std::to_string(op));
    ASSERT_FALSE(h.view.runaway);
    ASSERT_LE(h.view.deepest_nesting, MAX_NESTING);
    ASSERT_FALSE(h.view.bar_left_range);
    ASSERT_EQ(h.model.position(), h.view.bar);
    ASSERT_TRUE(std::isfinite(h.model.power()));
    if (h.model.has_result()) {
        ASSERT_EQ(h.model.volume(), h.model.series()[h.model.position()]);
    }
}

template <class T, std::size_t n>
const T& pick(std::mt19937& random, const T (&items)[n]) {
    return items[random() % n];
}

const WaterTemperatures TEMPERATURES[] = {
    {10, 45, 60}, {12, 50, 58}, {10, 45, 46}, {15, 15, 15}, {5, 42, 57}};
constexpr int OPERATIONS = 4000;

TEST(Nesting, RandomHousingOperations) {
    const char* counts[] = {"20",  "1",    "100",        "",   "abc", "0", "-5",
                            "2,5", "5000", "2000000000", "40", "7",   ",3"};
    const double appliances[] = {0, 1, 2, 3};
    const double bath_litres[] = {120, 150, 180, 5, 0, -40};
    std::mt19937 random(14);
    HousingHarness h;
    for (int op = 0; op < OPERATIONS; ++op) {
        h.clear_records();
        switch (random() % 8) {
            case 0: h.type_count(pick(random, counts)); break;
            case 1: h.inputs.baths_per_dwelling = pick(random, appliances); break;
            case 2: h.inputs.showers_per_dwelling = pick(random, appliances); break;
            case 3: h.inputs.bath_litres = pick(random, bath_litres); break;
            case 4: h.inputs.temperatures = pick(random, TEMPERATURES); break;
            case 5: h.press_calculate(); break;
            case 6: h.user_moves_bar(static_cast<int>(random() % VOLUME_POSITIONS)); break;
            default:
                if (random() % 8 == 0) {
                    h.model.reset();
                } else {
                    h.choose_unit(random() % 2 ? PowerUnit::kW : PowerUnit::kcal_per_h);
                }
                break;
        }
        expect_sound_after(h, op);
        if (HasFatalFailure()) return;
    }
}

TEST(Nesting, RandomHotelOperations) {
    const char* counts[] = {"40", "10",  "",           "0",   "1",         "907",
                            "-3", "0,5", "3000000000", "abc", "2147483647"};
    const StarRating stars[] = {StarRating::five, StarRating::four, StarRating::three,
                                StarRating::two_or_one};
    const double bath_litres[] = {120, 150, 180, 0};
    std::mt19937 random(13);
    HotelHarness h;
    for (int op = 0; op < OPERATIONS; ++op) {
        h.clear_records();
        switch (random() % 7) {
            case 0:
                h.type_rooms(ROOM_TYPES[random() % ROOM_TYPES.size()], pick(random, counts));
                break;
            case 1: h.inputs.stars = pick(random, stars); break;
            case 2: h.inputs.bath_litres = pick(random, bath_litres); break;
            case 3: h.inputs.temperatures = pick(random, TEMPERATURES); break;
            case 4: h.press_calculate(); break;
            case 5: h.user_moves_bar(static_cast<int>(random() % VOLUME_POSITIONS)); break;
            default:
                if (random() % 8 == 0) {
                    h.model.reset();
                } else {
                    h.choose_unit(random() % 2 ? PowerUnit::kW : PowerUnit::kcal_per_h);
                }
                break;
        }
        expect_sound_after(h, op);
        if (HasFatalFailure()) return;
    }
}

TEST(Nesting, RandomSportsCentreOperations) {
    const char* counts[] = {"12",  "60", "1",  "",    "0",          "00", "250",
                            "480", "10", "61", "-12", "3000000000", "abc"};
    const double peak_hours[] = {1, 2, 3, 4};
    const char* flows[] = {"10 ", "12 ", "15 ", "0"};
    std::mt19937 random(11);
    SportsCentreHarness h;
    for (int op = 0; op < OPERATIONS; ++op) {
        h.clear_records();
        switch (random() % 7) {
            case 0:
                h.type(random() % 2 ? TextBox::txtnd : TextBox::txtmdh, pick(random, counts));
                break;
            case 1: h.inputs.peak_hours = pick(random, peak_hours); break;
            case 2: h.flow_entry = pick(random, flows); break;
            case 3: h.inputs.temperatures = pick(random, TEMPERATURES); break;
            case 4: h.press_calculate(); break;
            case 5: h.user_moves_bar(static_cast<int>(random() % VOLUME_POSITIONS)); break;
            default:
                if (random() % 8 == 0) {
                    h.model.reset();
                } else {
                    h.choose_unit(random() % 2 ? PowerUnit::kW : PowerUnit::kcal_per_h);
                }
                break;
        }
        expect_sound_after(h, op);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
