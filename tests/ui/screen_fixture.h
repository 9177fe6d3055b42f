// A calculator screen opened from the menu, as a user finds it, with every
// message box answered and recorded by the scripted seam. The seam also
// notes what the result boxes and the bar showed while each box was up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "scripted_message_boxes.h"
#include "selection_combo.h"
#include "shell.h"
#include "user_actions.h"
#include "widget_lookup.h"

namespace zoltera::ui::test_support {

// What the result row shows.
struct ResultRow {
    QString volume, power;
    int bar;
    bool operator==(const ResultRow&) const = default;
};

inline void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << "{" << row.volume.toStdString() << ", " << row.power.toStdString() << ", bar " << row.bar << "}";
}

class SnapshotBoxes : public ScriptedMessageBoxes {
public:
    std::function<ResultRow()> snapshot;
    std::vector<ResultRow> seen;  // the result row while each box was up

    BoxButton ask(QWidget* parent, const MessageRequest& request) override {
        if (snapshot) seen.push_back(snapshot());
        return ScriptedMessageBoxes::ask(parent, request);
    }
};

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
    QString focus_name() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    void press(const char* button) { click(widget(button)); }

    // Presses Tab `steps` times from the control that has the focus; the
    // names of the controls visited, starting with that one.
    QStringList tab_walk(int steps) const {
        QStringList seen{focus_name()};
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focus_name();
        }
        return seen;
    }

    SnapshotBoxes boxes;
    Shell shell{boxes};
    Screen* screen = nullptr;
};

}  // namespace zoltera::ui::test_support
