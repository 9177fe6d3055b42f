// Sizing a hotel on the real screen, by the user's own moves: the counts
// typed into the room boxes, the stars and litres chosen from their lists,
// CALCULAR pressed.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "hotel_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

struct Calculation {
    const char* name;
    std::array<QString, 4> rooms;  // typed into txtnhd, txtnhi, txtnhcdd, txtnhcdi
    const char* stars;
    ResultRow shown;
};

void PrintTo(const Calculation& c, std::ostream* out) { *out << c.name; }

class HotelCalculation : public HotelScreenTest,
                         public ::testing::WithParamInterface<Calculation> {};

// clang-format off
const Calculation CALCULATIONS[] = {
   // name                              rooms typed                  stars row shown
    {"WorkedExampleFourStars",          {"40", "10", "",   ""},   "4", {"2000",  "132",  6}},
    {"SameRoomsFiveStars",              {"40", "10", "",   ""},   "5", {"2500",  "165",  7}},
    {"ThreeStarsSingleRoomsWithShower", {"20", "",   "",   "30"}, "3", {"750",   "55",   3}},
    {"ThreeStarsDoubleRoomsWithShower", {"",   "",   "60", ""},   "3", {"1500",  "100",  5}},
    {"OneSingleRoomWithShower",         {"",   "",   "",   "1"},  "5", {"200",   "4",    0}},
    {"EightHundredEightyDoubleRooms",   {"880", "",  "",   ""},   "5", {"15000", "3367", 20}},
};
// clang-format on

}  // namespace

TEST_P(HotelCalculation, ShowsVolumePowerAndTheBarInKilowatts) {
    const Calculation& c = GetParam();
    calculate_for(c.rooms, c.stars);
    EXPECT_EQ(row(), c.shown);
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_EQ(combo("cboun")->currentText(), "kW");
    EXPECT_TRUE(boxes.requests.empty());
    for (std::size_t i = 0; i < ROOM_BOXES.size(); ++i)
        EXPECT_EQ(box(ROOM_BOXES[i])->text(), c.rooms[i]);
}

INSTANTIATE_TEST_SUITE_P(Hotel, HotelCalculation, ::testing::ValuesIn(CALCULATIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// Every input on the screen reaches the model: litres per bath, the
// temperatures, and "2-1" stars (a fifth of the rooms with bath bathe,
// showers of 60 litres). 15 rooms for 28 persons, curve 3: 1140 litres
// drawn, 284.39 required, so 300 litres at 1; the peak term
// (2 x 589.15 - 300) x 36 / 2 = 15809.58 kcal/h beats 300 x 45 / 3, and
// 1.1 x 15809.58 / 860 = 20.2 kW.
TEST_F(HotelScreenTest, CalcularReadsEveryInput) {
    choose({{"Combo4", "180"}, {"Combo1", "12"}, {"Combo2", "48"}, {"Combo3", "57"}});
    calculate_for({"10", "", "3", "2"}, "2-1");

    const zoltera::HotelSizing& model = screen->sizing();
    EXPECT_EQ(model.bath_litres, 180);
    EXPECT_EQ(model.temperatures().mains_temp, 12);
    EXPECT_EQ(model.temperatures().use_temp, 48);
    EXPECT_EQ(model.temperatures().storage_temp, 57);
    EXPECT_EQ(model.double_bath_rooms, 10);
    EXPECT_EQ(model.double_shower_rooms, 3);
    EXPECT_EQ(model.single_shower_rooms, 2);
    EXPECT_EQ(model.shower_litres, 60);
    EXPECT_DOUBLE_EQ(model.bath_uses, 0.2 * 10);
    EXPECT_DOUBLE_EQ(model.shower_uses, 3 + 2 + 0.8 * 10);
    EXPECT_EQ(row(), (ResultRow{"300", "20", 1}));
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(HotelScreenTest, RoomBoxRefusedAtTheKeystrokeThatSpoilsIt) {
    // clang-format off
    const Keystrokes cases[] = {
       // typed warnings left in the box
        {"12",  0, "12"},
        {"0",   0, "0"},     // a zero count is no error for a hotel
        {"0,5", 0, "0,5"},
        {"2.5", 0, "2.5"},
        {"x",   1, ""},
        {"12a", 1, ""},      // refused at the "a"
        {"-3",  1, "3"},     // refused at the "-", then "3" is typed
        {"1x2", 1, "2"},
    };
    // clang-format on
    expect_keystrokes("txtnhd", cases, ROOMS_WARNING);
}

// Each box runs the validator of its own kind of room, once per change.
TEST_F(HotelScreenTest, ALetterInAnyRoomBoxWarnsOnceAndZeroesThatCountOnly) {
    calculate_for({"40", "10", "7", "3"}, "4");
    ASSERT_TRUE(boxes.requests.empty());
    const zoltera::HotelSizing& model = screen->sizing();
    const std::array<const double*, 4> counts = {&model.double_bath_rooms, &model.single_bath_rooms,
                                                 &model.double_shower_rooms,
                                                 &model.single_shower_rooms};
    for (std::size_t i = 0; i < ROOM_BOXES.size(); ++i) {
        SCOPED_TRACE(ROOM_BOXES[i]);
        boxes.clear();
        click(box(ROOM_BOXES[i]));
        QTest::keyClick(box(ROOM_BOXES[i]), Qt::Key_End);
        QTest::keyClick(box(ROOM_BOXES[i]), Qt::Key_X);
        EXPECT_EQ(boxes.warnings(), QStringList{ROOMS_WARNING});
        EXPECT_EQ(box(ROOM_BOXES[i])->text(), "");
        for (std::size_t j = 0; j < counts.size(); ++j)
            EXPECT_EQ(*counts[j] == 0, j <= i) << ROOM_BOXES[j];
    }
}

TEST_F(HotelScreenTest, NoRoomsWarnsWithNoResultAndTheUnitBackToKilowatts) {
    QGuiApplication::clipboard()->setText("-3");
    struct Case {
        const char* what;
        std::function<void()> enter;
        std::array<const char*, 4> left;  // the room boxes afterwards
    };
    const Case cases[] = {
        {"every box empty", [] {}, {"", "", "", ""}},
        {"'0' in every box",
         [this] {
             for (const char* name : ROOM_BOXES) type_into(box(name), "0");
         },
         {"0", "0", "0", "0"}},
        // A negative count cannot be typed ('-' alone is refused) but can
        // be pasted; it is refused with no result.
        {"'-3' pasted into txtnhi, '5' in txtnhcdd",
         [this] {
             click(box("txtnhi"));
             QTest::keyClick(box("txtnhi"), Qt::Key_V, Qt::ControlModifier);
             type_into(box("txtnhcdd"), "5");
         },
         {"", "", "5", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press("Command4");
        choose_from_list(combo("cboun"), "kcal/h");
        c.enter();
        boxes.clear();
        press("Command1");
        EXPECT_EQ(boxes.warnings(), QStringList{ROOMS_WARNING});
        EXPECT_EQ(box("txtva")->text(), "");
        EXPECT_FALSE(bar()->isEnabled());
        EXPECT_EQ(combo("cboun")->currentText(), "kW");
        EXPECT_EQ(screen->sizing().current_unit(), PowerUnit::kW);
        for (std::size_t i = 0; i < ROOM_BOXES.size(); ++i)
            EXPECT_EQ(box(ROOM_BOXES[i])->text(), c.left[i]);
    }
}

// Half a room is a room for the calculation, which echoes it as 0; the next
// CALCULAR reads that 0 and leaves the result shown as it was.
TEST_F(HotelScreenTest, HalfARoomCalculatesOnceThenWarns) {
    type_into(box("txtnhd"), "0,5");
    press("Command1");
    EXPECT_EQ(box("txtnhd")->text(), "0");
    EXPECT_EQ(screen->sizing().double_bath_rooms, 0.5);
    EXPECT_EQ(row(), (ResultRow{"200", "4", 0}));
    EXPECT_TRUE(boxes.requests.empty());

    press("Command1");
    EXPECT_EQ(boxes.warnings(), QStringList{ROOMS_WARNING});
    EXPECT_EQ(row(), (ResultRow{"200", "4", 0}));
    EXPECT_TRUE(bar()->isEnabled());
}

// Above about 33241 litres required even 15000 litres is below the
// minimum: the step that CALCULAR runs at the last position warns, and
// 15000 litres is kept there. 907 double rooms need 33249.31 litres; the
// peak term (2 x 85116.47 - 15000) x 35 / 2 = 2716576.47 kcal/h gives
// 1.1 x 2716576.47 / 860 = 3474.7 kW.
TEST_F(HotelScreenTest, DemandBeyondTheLastVolumeWarnsAndKeepsTheBarAtTheEnd) {
    calculate_for({"907", "", "", ""}, "5");
    EXPECT_EQ(boxes.warnings(), QStringList{MIN_VOLUME_WARNING});
    EXPECT_EQ(box("txtva")->text(), "15000");
    EXPECT_EQ(bar()->value(), 20);
    EXPECT_TRUE(bar()->isEnabled());
    EXPECT_EQ(box("txtp")->text(), "3475");
    EXPECT_EQ(screen->sizing().position(), 20);
}
