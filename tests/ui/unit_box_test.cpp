// Typing, deleting or pasting into the unit box never leaves it naming
// another unit than the power shown beside it: the box puts back the unit
// of the power shown (kW while none is shown), converts nothing, and the
// model, the report and the copy keep to what the screen shows. Run on the
// worked example of each calculator screen, from a power in kcal/h and in
// kW, with the result shown and with the result boxes emptied.
#include <QClipboard>
#include <QGuiApplication>

#include "report_fixture.h"

namespace zoltera::ui::test_support {
namespace {

struct Edit {
    const char* what;
    std::function<void(SelectionCombo*)> act;
};

// A state the box is edited in, and what the screen shows after the edit.
struct Start {
    const char* what;
    const char* unit_chosen;  // nullptr: no choice
    bool results_cleared;     // the user moved into an input afterwards
    const char* unit_after;
    bool power_shown;
};

class UnitBoxTest : public ReportScreenTest, public ::testing::WithParamInterface<ReportCase> {
protected:
    void SetUp() override { open(GetParam().screen); }

    SelectionCombo* unit() const { return child<SelectionCombo>(screen, "cboun"); }
};

TEST_P(UnitBoxTest, EditingKeepsTheUnitOfThePowerShown) {
    const ReportCase& c = GetParam();
    const Edit edits[] = {
        {"typing ,0+",
         [](SelectionCombo* box) { QTest::keyClicks(box, ",0+"); }},
        {"deleting a letter",
         [](SelectionCombo* box) {
             QTest::keyClick(box, Qt::Key_End);
             QTest::keyClick(box, Qt::Key_Backspace);
         }},
        {"pasting the other unit",
         [](SelectionCombo* box) {
             QGuiApplication::clipboard()->setText(box->currentText() == "kW" ? "kcal/h" : "kW");
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
             QTest::keySequence(box, QKeySequence(QKeySequence::Paste));
         }},
    };
    const Start starts[] = {
        {"result in kcal/h", "kcal/h", false, "kcal/h", true},
        {"result in kW", "kW", false, "kW", true},
        {"result in kW by CALCULAR", nullptr, false, "kW", true},
        {"kcal/h, results emptied", "kcal/h", true, "kW", false},
        {"kW, results emptied", "kW", true, "kW", false},
    };
    for (const Start& start : starts) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(start.what) + ", " + edit.what);
            press("Command4");  // REINICIAR: every box empty, kW in the unit box
            calculate(c);
            if (start.unit_chosen != nullptr) choose_from_list(unit(), start.unit_chosen);
            if (start.results_cleared) click(child<SelectionCombo>(screen, "Combo1")->lineEdit());
            const ShownResult before = shown();

            unit()->setFocus(Qt::TabFocusReason);
            edit.act(unit());
            QTest::keyClick(unit(), Qt::Key_Tab);  // leaving the box

            const ShownResult after = shown();
            EXPECT_EQ(after.unit_box, QString(start.unit_after));
            EXPECT_EQ(after.power, before.power) << "the power shown is not converted";
            EXPECT_EQ(after.model_unit, before.model_unit);
            EXPECT_EQ(after.model_power, before.model_power);
            if (!start.power_shown) {
                EXPECT_TRUE(after.power.isEmpty());
                continue;
            }
            const QString power = QString(start.unit_after) == "kW" ? c.kw : c.kcal;
            EXPECT_EQ(after.power, power);
            // The record names the unit the screen shows, and the copy (which
            // gives the power in both units) holds the figure shown.
            const auto record = screen->shown_record();
            ASSERT_TRUE(record.has_value());
            EXPECT_EQ(unit_text(record->unit), std::string_view(start.unit_after));
            copy_keys();
            const QString copied = QGuiApplication::clipboard()->text();
            const QString line = QString(start.unit_after) == "kW"
                                     ? QStringLiteral("\nPotencia de caldera\t%1\tkW\n").arg(c.report_kw)
                                     : QStringLiteral("\nPotencia de caldera\t%1\tkcal/h\n").arg(c.kcal);
            EXPECT_TRUE(copied.contains(line)) << copied.toStdString();

            // A choice from the list afterwards converts from what is shown.
            const bool to_kcal = QString(start.unit_after) == "kW";
            choose_from_list(unit(), to_kcal ? "kcal/h" : "kW");
            EXPECT_EQ(shown().power, QString(to_kcal ? c.kcal : c.kw));
        }
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// Before any result the box keeps kW, whatever is typed.
TEST_P(UnitBoxTest, BeforeAnyResultTheBoxKeepsKw) {
    unit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(unit(), "kcal/h");
    QTest::keyClick(unit(), Qt::Key_Return);
    EXPECT_EQ(unit()->currentText(), "kW");
    EXPECT_TRUE(shown().power.isEmpty());
    EXPECT_TRUE(boxes.requests.empty());
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, UnitBoxTest,
                         ::testing::Values(report_case("housing_20_dwellings"),
                                           report_case("hotel_four_stars"),
                                           report_case("sports_centre_12_showers")),
                         case_name);

}  // namespace
}  // namespace zoltera::ui::test_support
