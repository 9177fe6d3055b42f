// A calculator screen opened from the menu, as a user finds it, with every
// message box answered and recorded by the scripted seam. The seam also
// notes what the result boxes and the bar showed while each box was up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "expected_texts.h"
#include "scripted_message_boxes.h"
#include "widgets/selection_combo.h"
#include "shell/shell.h"
#include "user_actions.h"
#include "widget_lookup.h"

namespace zoltera::ui::test_support {

// What the result row shows: txtva, txtp and the bar's position.
struct ResultRow {
    QString volume, power;
    int bar;
    bool operator==(const ResultRow&) const = default;
};

inline void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << "{" << row.volume.toStdString() << ", " << row.power.toStdString() << ", bar "
         << row.bar << "}";
}

class SnapshotBoxes : public ScriptedMessageBoxes {
public:
    std::function<ResultRow()> snapshot;
    std::vector<ResultRow> seen;  // the result row while each box was up

    BoxButton show_box(QWidget* parent, const MessageRequest& request) override {
        if (snapshot) seen.push_back(snapshot());
        return ScriptedMessageBoxes::show_box(parent, request);
    }
};

// A warning and what the result row showed while it was up.
struct Warned {
    QString text;
    ResultRow row;
};

// A move on the bar or the unit box, the row it leaves and the warnings it
// raises, in order.
struct Move {
    const char* what;
    std::function<void()> act;
    ResultRow after;
    std::vector<Warned> warnings;
};

// A text typed into an emptied box, how many warnings it raises, and what
// the box holds after.
struct Keystrokes {
    const char* typed;
    int warnings;
    const char* left;
};

// What moving the focus into a control does to a result: nothing, empties
// the result boxes, or empties them and disables the bar too.
enum class Clears { nothing, results, results_and_bar };

struct FocusMove {
    const char* what;
    std::function<void()> move;
    const char* focus_after;
    Clears clears;
};

// Combos by name, each with a text.
using ComboTexts = std::initializer_list<std::pair<const char*, const char*>>;

template <class Screen, ScreenId Id>
class CalculatorScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.start();
        shell.open_calculator(Id);
        screen = dynamic_cast<Screen*>(shell.screen(Id));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        boxes.snapshot = [this] { return row(); };
    }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(screen, name); }
    SelectionCombo* combo(const char* name) const { return child<SelectionCombo>(screen, name); }
    QScrollBar* bar() const { return child<QScrollBar>(screen, "hscvas"); }
    QWidget* widget(const char* name) const { return child<QWidget>(screen, name); }

    ResultRow row() const { return {box("txtva")->text(), box("txtp")->text(), bar()->value()}; }

    void press(const char* button) { click(widget(button)); }

    // Clears the seam's records before the next move.
    void forget_boxes() {
        boxes.clear();
        boxes.seen.clear();
    }

    void choose(ComboTexts choices) {
        for (const auto& [name, text] : choices) choose_from_list(combo(name), text);
    }

    void expect_shown(ComboTexts texts) const {
        for (const auto& [name, text] : texts)
            EXPECT_EQ(combo(name)->currentText(), QString(text)) << name;
    }

    std::function<void()> arrow(bool up) {
        return [this, up] { click_arrow(bar(), up); };
    }
    std::function<void()> track(bool up) {
        return [this, up] { click_track(bar(), up); };
    }
    std::function<void()> drag(int target) {
        return [this, target] { drag_bar(bar(), target); };
    }
    std::function<void()> choosing(const char* name, const char* text) {
        return [this, name, text] { choose_from_list(combo(name), text); };
    }

    // Each move in turn: the row after it, the warnings with the row shown
    // while each was up, and the model at the bar's place with the volume
    // the row shows and the box let go.
    void expect_moves(const std::vector<Move>& moves) {
        for (const Move& move : moves) {
            SCOPED_TRACE(move.what);
            forget_boxes();
            move.act();
            EXPECT_EQ(row(), move.after);
            QStringList texts;
            std::vector<ResultRow> rows;
            for (const Warned& w : move.warnings) {
                texts << w.text;
                rows.push_back(w.row);
            }
            EXPECT_EQ(boxes.warnings(), texts);
            EXPECT_EQ(boxes.seen, rows);
            EXPECT_EQ(screen->sizing().position(), bar()->value());
            EXPECT_EQ(screen->sizing().volume(), move.after.volume.toDouble());
            EXPECT_FALSE(bar()->isSliderDown());
        }
    }

    // Each text typed into the emptied box `name`: `warning` as many times
    // as the case says, and what is left in the box.
    void expect_keystrokes(const char* name, std::span<const Keystrokes> cases,
                           const QString& warning) {
        for (const Keystrokes& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.typed);
            box(name)->clear();
            forget_boxes();
            type_into(box(name), c.typed);
            EXPECT_EQ(boxes.warnings(), QStringList(c.warnings, warning));
            EXPECT_EQ(box(name)->text(), QString(c.left));
        }
    }

    // A click into the control, into a combo's text as a user clicks it.
    std::function<void()> clicking_into(const char* name) {
        return [this, name] {
            QWidget* target = widget(name);
            if (auto* field = qobject_cast<QComboBox*>(target)) target = field->lineEdit();
            click(target);
        };
    }
    // The focus put on `start` from code, then `tabs` presses of Tab.
    std::function<void()> tabbing_from(const char* start, int tabs = 1) {
        return [this, start, tabs] {
            widget(start)->setFocus(Qt::OtherFocusReason);
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
    }

    // Each move made from a fresh `result` with the focus on CALCULAR: where
    // the focus lands and what it empties; the bar keeps its place.
    void expect_focus_moves(std::span<const FocusMove> moves, const ResultRow& result) {
        for (const FocusMove& m : moves) {
            SCOPED_TRACE(m.what);
            widget("Command1")->setFocus();
            press("Command1");
            ASSERT_EQ(row(), result);
            m.move();
            EXPECT_EQ(focus_name(), QString(m.focus_after));
            EXPECT_EQ(row(),
                      (m.clears == Clears::nothing ? result : ResultRow{"", "", result.bar}));
            EXPECT_EQ(bar()->isEnabled(), m.clears != Clears::results_and_bar);
        }
        EXPECT_TRUE(boxes.requests.empty());
    }

    SnapshotBoxes boxes;
    Shell shell{boxes};
    Screen* screen = nullptr;
};

}  // namespace zoltera::ui::test_support
