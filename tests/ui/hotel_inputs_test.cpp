// The hotel screen's inputs: the selection-only guard of its combos, the
// results cleared by moving into an input, and REINICIAR.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "hotel_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HotelScreenTest, StarsAndLitresKeepToTheirListsAgainstTyping) {
    for (const auto& [name, chosen] : ComboTexts{{"cboes", "2-1"}, {"Combo4", "120"}}) {
        SCOPED_TRACE(name);
        SelectionCombo* field = combo(name);
        const QString default_text = field->currentText();
        click(field->lineEdit());
        QTest::keyClicks(field->lineEdit(), "3");
        EXPECT_EQ(field->currentText(), default_text);
        choose_from_list(field, chosen);
        EXPECT_EQ(field->currentText(), chosen);
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(field->currentText(), default_text);
    }
    EXPECT_EQ(combo("cboes")->currentText(), "5");
    EXPECT_EQ(combo("Combo4")->currentText(), "150");
}

// Every input clears the result and disables the bar when the user moves
// into it; the unit box and the result boxes do not.
TEST_F(HotelScreenTest, MovingIntoAnInputClearsTheResult) {
    std::vector<FocusMove> moves;
    for (const char* name : {"txtnhd", "txtnhi", "txtnhcdd", "txtnhcdi", "cboes", "Combo1",
                             "Combo2", "Combo3", "Combo4"})
        moves.push_back({name, clicking_into(name), name, Clears::results_and_bar});
    for (const char* name : {"cboun", "txtva", "txtp"})
        moves.push_back({name, clicking_into(name), name, Clears::nothing});
    calculate_worked_example();
    expect_focus_moves(moves, {"2000", "132", 6});
}

TEST_F(HotelScreenTest, ReiniciarAfterAKcalResultRestoresTheFirstLook) {
    choose({{"Combo1", "12"}, {"Combo2", "50"}, {"Combo3", "57"}, {"Combo4", "180"}});
    calculate_for({"40", "10", "", "3"}, "3");
    choose_from_list(combo("cboun"), "kcal/h");
    ASSERT_FALSE(box("txtp")->text().isEmpty());
    const int position = bar()->value();
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (const char* name : ROOM_BOXES) {
        changes.push_back(std::make_unique<QSignalSpy>(box(name), &QLineEdit::textChanged));
    }
    boxes.clear();

    press("Command4");
    EXPECT_TRUE(boxes.requests.empty());
    // Only the boxes that held a count changed, once each.
    const int changed[] = {1, 1, 0, 1};
    for (std::size_t i = 0; i < ROOM_BOXES.size(); ++i) {
        EXPECT_EQ(box(ROOM_BOXES[i])->text(), "") << ROOM_BOXES[i];
        EXPECT_EQ(changes[i]->count(), changed[i]) << ROOM_BOXES[i];
    }
    EXPECT_EQ(row(), (ResultRow{"", "", position}));  // the bar keeps its place
    EXPECT_FALSE(bar()->isEnabled());
    expect_shown({{"cboun", "kW"},
                  {"cboes", "5"},
                  {"Combo1", "10"},
                  {"Combo2", "45"},
                  {"Combo3", "60"},
                  {"Combo4", "150"}});
    EXPECT_EQ(focus_name(), "txtnhd");
    // Writing "kW" ran no unit change: the model still holds kcal/h.
    const zoltera::HotelSizing& model = screen->sizing();
    EXPECT_EQ(model.current_unit(), PowerUnit::kcal_per_h);
    EXPECT_EQ(model.position(), position);
    EXPECT_EQ(model.volume(), 0);
    EXPECT_EQ(model.power(), 0);
    EXPECT_EQ(model.double_bath_rooms + model.single_bath_rooms + model.single_shower_rooms, 0);

    // Again, with every room box already empty: no box changes, no warning.
    for (auto& spy : changes) spy->clear();
    click(box("txtnhcdd"));
    press("Command4");
    for (std::size_t i = 0; i < ROOM_BOXES.size(); ++i)
        EXPECT_EQ(changes[i]->count(), 0) << ROOM_BOXES[i];
    EXPECT_TRUE(boxes.requests.empty());
    EXPECT_EQ(focus_name(), "txtnhd");
}
