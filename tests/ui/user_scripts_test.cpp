// The scripts of a user's actions that every front end runs
// (tests/scripts): played on the desktop's screens with real events (clicks,
// pastes, keys, the lists' own drop-downs, the bar, the report's files),
// each must leave the screen showing what the core's calculator shows after
// the same script: the warnings in their order, the result boxes, the bar,
// the unit, the notice and the calculation behind the figures.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QListWidget>
#include <QTemporaryDir>

#include "project/calculation_actions.h"
#include "scripted_message_boxes.h"
#include "script_runner.h"
#include "screens/calculator_frame.h"
#include "shell/shell.h"
#include "user_actions.h"
#include "widget_lookup.h"
#include "widgets/selection_combo.h"

namespace zoltera::ui::test_support {
namespace {

ScreenId screen_of(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return ScreenId::viviendas;
        case BuildingKind::hotel: return ScreenId::hoteles;
        case BuildingKind::sports_centre: return ScreenId::polideportivo;
    }
    return ScreenId::viviendas;
}

class UserScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.start();
        ASSERT_TRUE(folder.isValid());
    }

    // Plays the script on its screen and reads what the screen shows.
    std::string play(const scripts::Script& script) {
        open(screen_of(script.kind));
        boxes.clear();
        for (const scripts::Action& a : script.actions) act(a);
        scripts::Shown shown;
        for (const QString& warning : boxes.warnings()) shown.warnings.push_back(warning.toStdString());
        shown.volume = child<QLineEdit>(screen, "txtva")->text().toStdString();
        shown.power = child<QLineEdit>(screen, "txtp")->text().toStdString();
        auto* bar = child<QScrollBar>(screen, "hscvas");
        shown.bar = bar->value();
        shown.bar_enabled = bar->isEnabled();
        shown.unit = child<SelectionCombo>(screen, "cboun")->currentText().toStdString();
        if (auto* notice = screen->findChild<QListWidget*>(QStringLiteral("mensaje"));
            notice != nullptr && notice->isVisible()) {
            for (int i = 0; i < notice->count(); ++i)
                shown.notice.push_back(notice->item(i)->text().toStdString());
        }
        shown.record = screen->shown_record();
        return scripts::outcome(shown);
    }

private:
    void open(ScreenId id) {
        if (screen != nullptr && shell.screen(id) == screen) return;
        if (screen != nullptr) shell.back_to_menu(screen);
        shell.open_calculator(id);
        screen = dynamic_cast<CalculatorFrame*>(shell.screen(id));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }

    // The user moves into a control unless the keyboard is there already.
    void move_into(QWidget* control) {
        if (QApplication::focusWidget() == control) return;
        auto* combo = qobject_cast<QComboBox*>(control);
        if (combo != nullptr && combo->lineEdit() != nullptr &&
            QApplication::focusWidget() == combo->lineEdit()) {
            return;
        }
        click(combo != nullptr && combo->lineEdit() != nullptr ? combo->lineEdit() : control);
        ASSERT_TRUE(QTest::qWaitFor([control] {
            QWidget* focus = QApplication::focusWidget();
            return focus == control || (focus != nullptr && focus->parentWidget() == control);
        }));
    }

    void act(const scripts::Action& a) {
        SCOPED_TRACE(a.verb + ":" + a.name + "=" + a.value);
        const QString name = QString::fromStdString(a.name);
        const QString value = QString::fromStdString(a.value);
        if (a.verb == "type") {
            auto* box = child<QLineEdit>(screen, name);
            move_into(box);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            if (value.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Delete);
            } else {
                QApplication::clipboard()->setText(value);
                QTest::keySequence(box, QKeySequence(QKeySequence::Paste));
            }
        } else if (a.verb == "keys") {
            auto* box = child<QLineEdit>(screen, name);
            move_into(box);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, value);
        } else if (a.verb == "focus") {
            move_into(child<QWidget>(screen, name));
        } else if (a.verb == "pick") {
            auto* combo = child<SelectionCombo>(screen, name);
            move_into(combo);
            choose_from_list(combo, combo->itemText(value.toInt()));
        } else if (a.verb == "bar") {
            auto* bar = child<QScrollBar>(screen, "hscvas");
            const int to = name.toInt();
            if (!bar->isEnabled()) return;
            bar->setFocus(Qt::MouseFocusReason);
            if (bar->value() == to) return;
            try {
                drag_bar(bar, to);
            } catch (const std::runtime_error&) {
                bar->setValue(to);  // a place the narrow bar's box cannot be dropped on
            }
        } else if (a.verb == "calc") {
            click(child<QWidget>(screen, "Command1"));
        } else if (a.verb == "reset") {
            click(child<QWidget>(screen, "Command4"));
        } else if (a.verb == "reopen") {
            if (!screen->shown_record()) return;
            auto* files = screen->findChild<CalculationActions*>(QStringLiteral("calculation_actions"));
            ASSERT_NE(files, nullptr);
            const QString path = folder.filePath(QStringLiteral("guardado.zoltera"));
            files->set_dialogs({[path](QWidget*, const QString&) { return path; },
                                [path](QWidget*, const QString&) { return path; },
                                [] { return QDate(2026, 12, 14); }});
            files->save_as_action()->trigger();
            files->open_file(path);
        }
    }

    ScriptedMessageBoxes boxes;
    Shell shell{boxes};
    CalculatorFrame* screen = nullptr;
    QTemporaryDir folder;
};

TEST_F(UserScriptsTest, TheScreensShowWhatTheCoreShowsForTheTableOfScripts) {
    const auto cases =
        scripts::read_script_table(ZOLTERA_SOURCE_DIR "/tests/scripts/user_scripts.txt");
    ASSERT_GT(cases.size(), 10u);
    scripts::Sessions core;
    for (const scripts::ScriptCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::string problem;
        const auto script = scripts::read_script(c.line, problem);
        ASSERT_TRUE(script.has_value()) << problem;
        EXPECT_EQ(play(*script), core.run(*script));
    }
}

TEST_F(UserScriptsTest, TheScreensShowWhatTheCoreShowsForRandomScripts) {
    scripts::Sessions core;
    for (const std::string& line : scripts::random_scripts(20261214, 300)) {
        SCOPED_TRACE(line);
        std::string problem;
        const auto script = scripts::read_script(line, problem);
        ASSERT_TRUE(script.has_value()) << problem;
        const std::string expected = core.run(*script);
        ASSERT_EQ(play(*script), expected);
    }
}

}  // namespace
}  // namespace zoltera::ui::test_support
