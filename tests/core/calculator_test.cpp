// The calculator screens without a toolkit: the worked examples through the
// user's actions, what the display is told and in what order, moving into
// an input, REINICIAR, the lists' guard, the rings, copies, and a saved
// calculation opened again to exactly what was saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zoltera/calculator/building_calculators.h"
#include "zoltera/files/calculation_replay.h"

namespace zoltera::calculator_test {
namespace {

// A display that records what it is told, one line a call.
class RecordingDisplay final : public CalculatorDisplay {
public:
    std::vector<std::string> log;

    void warn(std::string_view message) override { log.push_back("warn: " + std::string(message)); }
    void show_text(TextBox box, std::string_view text) override {
        log.push_back(std::string(control_name(box)) + "=" + std::string(text));
    }
    void show_choice(ComboBox list, std::string_view text) override {
        log.push_back(std::string(control_name(list)) + "=" + std::string(text));
    }
    void show_position(int position) override { log.push_back("bar=" + std::to_string(position)); }
    void enable_bar(bool enabled) override { log.push_back(enabled ? "bar on" : "bar off"); }
    void show_notice(std::span<const std::string_view> lines) override {
        log.push_back("notice of " + std::to_string(lines.size()) + " lines");
    }
    void hide_notice() override { log.push_back("notice hidden"); }
    void move_focus(TextBox box) override { log.push_back("focus " + std::string(control_name(box))); }
};

// Each keystroke of `keys` typed into `box`, as a user types them.
void type_keys(Calculator& c, TextBox box, const std::string& keys) {
    std::string text = c.text(box);
    for (const char key : keys) {
        text += key;
        c.type(box, text);
    }
}

struct Shown {
    std::string volume, power, unit;
    int bar;
    bool bar_enabled;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out) {
    *out << "{" << s.volume << " l, " << s.power << " " << s.unit << ", bar " << s.bar
         << (s.bar_enabled ? " on" : " off") << "}";
}

Shown shown(const Calculator& c) {
    return {c.text(TextBox::txtva), c.text(TextBox::txtp), c.choice(ComboBox::cboun), c.bar(),
            c.bar_enabled()};
}

const std::string MAX_WARNING = "Volumen de acumulación máximo recomendado para la instalación.";

TEST(Calculator, HousingWorkedExampleThroughTheUsersActions) {
    RecordingDisplay display;
    HousingCalculator c(display);
    type_keys(c, TextBox::txtnv, "20");
    EXPECT_TRUE(display.log.empty()) << "the typing itself is shown by the front end";
    c.calculate();
    EXPECT_EQ(shown(c), (Shown{"750", "47", "kW", 3, true}));
    // CALCULAR's writes, in order: the unit, the count's echo (the same text:
    // no check runs), the bar moved (its step shows the volume and power),
    // the result, the bar enabled.
    EXPECT_EQ(display.log, (std::vector<std::string>{"cboun=kW", "txtnv=20", "bar=3", "txtva=750",
                                                    "txtva=750", "txtp=47", "txtva=750", "txtp=47",
                                                    "bar on"}));
    c.choose(ComboBox::cboun, "kcal/h");
    EXPECT_EQ(shown(c), (Shown{"750", "40503", "kcal/h", 3, true}));
    EXPECT_TRUE(c.warnings().empty());
    const auto record = c.shown_record();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->unit, PowerUnit::kcal_per_h);
    EXPECT_EQ(record->volume, 750);
}

// One dwelling with the defaults, the bar at 0: the first tank tried is
// refused inside CALCULAR and the bar comes back to 200 l.
TEST(Calculator, ARefusalInsideCalcularIsLoggedAndTheResultShown) {
    RecordingDisplay display;
    HousingCalculator c(display);
    c.type(TextBox::txtnv, "1");
    c.calculate();
    EXPECT_EQ(shown(c), (Shown{"200", "4", "kW", 0, true}));
    EXPECT_EQ(c.warnings(), std::vector<std::string>{MAX_WARNING});
    EXPECT_TRUE(c.shown_record().has_value());
}

// Moving into an input empties the result boxes; the housing's count box
// leaves the bar enabled, a temperature list disables it, the unit list
// clears nothing. A refused CALCULAR after the results were emptied writes
// no power back.
TEST(Calculator, MovingIntoAnInputEmptiesTheResults) {
    RecordingDisplay display;
    HousingCalculator c(display);
    c.type(TextBox::txtnv, "20");
    c.calculate();
    c.enter_input(ComboBox::cboun);
    EXPECT_EQ(shown(c), (Shown{"750", "47", "kW", 3, true}));
    c.choose(ComboBox::cboun, "kcal/h");
    c.enter_input(TextBox::txtnv);
    EXPECT_EQ(shown(c), (Shown{"", "", "kcal/h", 3, true}));
    EXPECT_FALSE(c.shown_record().has_value());
    // '0,3' echoes 0: refused; the unit goes back to kW and both boxes stay
    // empty.
    c.type(TextBox::txtnv, "0,3");
    c.calculate();
    EXPECT_EQ(shown(c), (Shown{"", "", "kW", 3, true}));
    // A step of the bar shows a result of the 20 dwellings again.
    c.move_bar(4);
    EXPECT_EQ(shown(c), (Shown{"1000", "41", "kW", 4, true}));
    c.enter_input(ComboBox::Combo1);
    EXPECT_EQ(shown(c), (Shown{"", "", "kW", 4, false}));
}

TEST(Calculator, RestartPutsTheScreenBackAsItFirstWas) {
    RecordingDisplay display;
    SportsCentreCalculator c(display);
    c.type(TextBox::txtnd, "12");
    c.type(TextBox::txtmdh, "60");
    c.calculate();
    c.choose(ComboBox::cboun, "kcal/h");
    EXPECT_EQ(shown(c), (Shown{"750", "131381", "kcal/h", 3, true}));
    c.enter_input(ComboBox::Combo1);
    c.choose(ComboBox::Combo1, "7");
    display.log.clear();
    c.restart();
    EXPECT_EQ(shown(c), (Shown{"", "", "kW", 3, false}));
    EXPECT_EQ(c.text(TextBox::txtnd), "");
    EXPECT_EQ(c.choice(ComboBox::Combo1), "10");
    EXPECT_EQ(c.choice(ComboBox::Combo4), "12");
    // The model's part, the defaults in the screen's order, then the focus.
    EXPECT_EQ(display.log,
              (std::vector<std::string>{"notice hidden", "txtva=", "txtp=", "txtnd=", "txtmdh=",
                                        "bar off", "Combo1=10", "Combo2=45", "Combo3=60",
                                        "Combo4=12", "Combo5=4", "Combo6=Distribuida en 1 hora",
                                        "cboun=kW", "focus txtnd", "txtva=", "txtp=", "bar off"}));
    EXPECT_TRUE(c.warnings().empty());
}

// A change of a list's text that is no choice puts back its default; the
// unit list puts back the unit of the power it shows, kW while none.
TEST(Calculator, EditingAListPutsBackWhatItMustShow) {
    RecordingDisplay display;
    HotelCalculator c(display);
    c.choose(ComboBox::cboes, "4");
    c.edit_list(ComboBox::cboes);
    EXPECT_EQ(c.choice(ComboBox::cboes), "5");
    c.type(TextBox::txtnhd, "40");
    c.type(TextBox::txtnhi, "10");
    c.choose(ComboBox::cboes, "4");
    c.calculate();
    c.choose(ComboBox::cboun, "kcal/h");
    display.log.clear();
    c.edit_list(ComboBox::cboun);
    EXPECT_EQ(display.log, std::vector<std::string>{"cboun=kcal/h"});
    EXPECT_EQ(shown(c), (Shown{"2000", "113299", "kcal/h", 6, true}));
    c.enter_input(ComboBox::Combo4);
    c.edit_list(ComboBox::cboun);
    EXPECT_EQ(c.choice(ComboBox::cboun), "kW");
    EXPECT_EQ(c.model().current_unit(), PowerUnit::kcal_per_h) << "nothing converted";
}

// The nesting rules: a count box written with a new text runs its check
// once, with the same text none; the bar moved runs one step, moved to its
// place none; a list written runs nothing of the model.
TEST(Calculator, RunsNestedOnlyOnChanges) {
    RecordingDisplay display;
    HousingCalculator c(display);
    c.type(TextBox::txtnv, "abc");  // refused by its check: warned and emptied
    c.type(TextBox::txtnv, "");     // the box holds "" already: no check
    EXPECT_EQ(display.log,
              (std::vector<std::string>{"warn: " + std::string(MSG_DWELLINGS), "txtnv="}));
    c.type(TextBox::txtnv, "20");
    c.calculate();
    display.log.clear();
    c.move_bar(3);   // where it stands: nothing
    c.move_bar(25);  // kept at 20: one step, refused above the maximum, one back
    EXPECT_EQ(c.bar(), 19);
    EXPECT_EQ(c.warnings(), (std::vector<std::string>{std::string(MSG_DWELLINGS), MAX_WARNING}));
    c.restart();
    EXPECT_EQ(c.warnings().size(), 2u) << "REINICIAR's writes warn of nothing";
}

TEST(Calculator, RingsOfTheCountBoxes) {
    NoDisplay none;
    struct Case {
        BuildingKind kind;
        TextBox from;
        bool forward;
        std::optional<TextBox> to;
    };
    const Case cases[] = {
        {BuildingKind::hotel, TextBox::txtnhd, true, TextBox::txtnhi},
        {BuildingKind::hotel, TextBox::txtnhcdi, true, TextBox::txtnhd},
        {BuildingKind::hotel, TextBox::txtnhd, false, TextBox::txtnhcdi},
        {BuildingKind::sports_centre, TextBox::txtnd, true, TextBox::txtmdh},
        {BuildingKind::sports_centre, TextBox::txtnd, false, TextBox::txtmdh},
        {BuildingKind::sports_centre, TextBox::txtmdh, true, TextBox::txtnd},
        {BuildingKind::housing, TextBox::txtnv, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto calculator = Calculator::make(c.kind, none);
        EXPECT_EQ(calculator->ring_neighbour(c.from, c.forward), c.to)
            << control_name(c.from) << (c.forward ? " forward" : " back");
    }
}

TEST(Calculator, ACopyGoesOnByItself) {
    NoDisplay none;
    HousingCalculator c(none);
    c.type(TextBox::txtnv, "20");
    c.calculate();
    const auto copy = c.clone(none);
    copy->choose(ComboBox::cboun, "kcal/h");
    copy->move_bar(0);
    EXPECT_EQ(shown(*copy), (Shown{"200", "52267", "kcal/h", 0, true}));
    EXPECT_EQ(shown(c), (Shown{"750", "47", "kW", 3, true}));
}

// 11 dwellings, the bar dragged to 9 (4000 l, above the 1650 l maximum):
// refused, the bar comes back to 8 and the step there accepts 3000 l. A move
// straight from the calculated tank to 8 would be refused; opened again, the
// calculation must still show 3000 l and 64 kW.
TEST(Calculator, ASavedCalculationOpensToExactlyWhatWasSaved) {
    NoDisplay none;
    HousingCalculator made(none);
    made.type(TextBox::txtnv, "11");
    made.calculate();
    made.move_bar(9);
    ASSERT_EQ(shown(made), (Shown{"3000", "64", "kW", 8, true}));
    const auto saved = made.saved_calculation({}, "1.0", "2026-12-14");
    ASSERT_TRUE(saved.has_value());
    // Straight there from the calculated tank: refused, 2500 l.
    HousingCalculator straight(none);
    straight.type(TextBox::txtnv, "11");
    straight.calculate();
    straight.move_bar(8);
    ASSERT_EQ(shown(straight), (Shown{"2500", "53", "kW", 7, true}));

    RecordingDisplay display;
    HousingCalculator opened(display);
    opened.open(*saved, "once.zoltera");
    EXPECT_EQ(shown(opened), (Shown{"3000", "64", "kW", 8, true}));
    EXPECT_EQ(opened.warnings(), std::vector<std::string>{MAX_WARNING});
    EXPECT_EQ(opened.text(TextBox::txtnv), "11");
    EXPECT_FALSE(calculation_refusal(*saved).has_value());
}

// A count with a fraction is calculated with it and shown rounded: the file
// keeps what the calculation read, so that opening it calculates the same.
TEST(Calculator, ACountWithAFractionOpensToTheSameCalculation) {
    struct Case {
        BuildingKind kind;
        TextBox box;
        const char* typed;
        const char* echo;
    };
    const Case cases[] = {
        // 20,4 dwellings give 48 kW; 20 would give 47.
        {BuildingKind::housing, TextBox::txtnv, "20,4", "20"},
        // 0,43 double rooms with bath, shown as 0: saved as "0", the hotel
        // had no rooms at all and the file could not be opened.
        {BuildingKind::hotel, TextBox::txtnhd, "0,43", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NoDisplay none;
        const auto made = Calculator::make(c.kind, none);
        made->type(c.box, c.typed);
        made->calculate();
        ASSERT_TRUE(made->shown_record().has_value());
        ASSERT_EQ(made->text(c.box), c.echo);
        const auto saved = made->saved_calculation({}, "1.0", "2026-12-14").value();
        const auto read = read_calculation_file(calculation_file_text(saved));
        ASSERT_TRUE(read.calculation.has_value()) << read.problem;
        const auto opened = Calculator::make(c.kind, none);
        opened->open(*read.calculation, "fraccion.zoltera");
        EXPECT_TRUE(opened->warnings().empty()) << opened->warnings().front();
        EXPECT_EQ(shown(*opened), shown(*made));
    }
    NoDisplay none;
    HousingCalculator block(none);
    block.type(TextBox::txtnv, "20,4");
    block.calculate();
    EXPECT_EQ(shown(block), (Shown{"750", "48", "kW", 3, true}));
}

// A file whose figures the program no longer gives warns with both.
TEST(Calculator, OpeningWarnsWhereTheFiguresDiffer) {
    NoDisplay none;
    HousingCalculator made(none);
    made.type(TextBox::txtnv, "20");
    made.calculate();
    auto saved = made.saved_calculation({}, "1.0", "2026-12-14").value();
    saved.power = 50;
    HousingCalculator opened(none);
    opened.open(saved, "editado.zoltera");
    ASSERT_EQ(opened.warnings().size(), 1u);
    EXPECT_EQ(opened.warnings()[0],
              "Los resultados del cálculo «editado.zoltera» no coinciden con los que da ahora el "
              "programa.\nGuardados: 750 l, 50 kW.\nCalculados ahora: 750 l, 47 kW.");
}

}  // namespace
}  // namespace zoltera::calculator_test
