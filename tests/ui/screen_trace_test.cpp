// What the three calculator screens show under a long seeded run of a
// user's moves (typing, pasting and deleting in the count boxes and the
// lists, choices from the lists, CALCULAR, REINICIAR, the bar's arrows,
// track and drags, Tab, Enter and the arrow keys): every message box with
// the screen beneath it, and the screen after every move.
// The trace must stay what tests/ui/golden/screen_trace.txt holds: a
// change in the order of the screens' calls, in their nesting or in what
// they show fails here. After a deliberate change of behaviour, write the
// file again with ZOLTERA_WRITE_TRACE=1 and read the difference.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QTextStream>
#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "scripted_message_boxes.h"
#include "shell/shell.h"
#include "user_actions.h"
#include "widget_lookup.h"
#include "widgets/selection_combo.h"

namespace zoltera::ui::test_support {
namespace {

// The trace: what a user can see of the screen, which is what it shows
// while each message box is up and when each move has ended (nothing is
// drawn between). A line for each box, with the screen beneath it, and a
// line for the screen after each move that changed it.
class Trace {
public:
    QStringList lines;
    QWidget* screen = nullptr;

    void add(const QString& line) { lines << line; }
    // Every control's text, the bar's value and state, the notice and the
    // focus, in the order of the screen's children.
    QString snapshot() const {
        QStringList parts;
        for (QObject* object : screen->children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget == nullptr || widget->objectName().isEmpty()) continue;
            const QString name = widget->objectName();
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                parts << name + QStringLiteral("=") + box->text();
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                parts << name + QStringLiteral("=") + combo->currentText();
            } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
                parts << name + QStringLiteral("=") + QString::number(bar->value()) +
                             (bar->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
            } else if (auto* list = qobject_cast<QListWidget*>(widget); list && list->isVisible()) {
                QStringList items;
                for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
                parts << name + QStringLiteral("=[") + items.join(QLatin1Char('|')) + QStringLiteral("]");
            }
        }
        QWidget* focus = QApplication::focusWidget();
        parts << QStringLiteral("focus=") + (focus ? focus->objectName() : QString());
        return parts.join(QStringLiteral("; "));
    }
    // What changed on the screen since the last move, when anything did.
    void settle() {
        const QStringList now = snapshot().split(QStringLiteral("; "));
        QStringList changed;
        for (const QString& part : now) {
            if (!last_.contains(part)) changed << part;
        }
        last_ = now;
        if (!changed.isEmpty()) add(QStringLiteral("= ") + changed.join(QStringLiteral("; ")));
    }
    void forget() { last_.clear(); }

private:
    QStringList last_;
};

class TracedBoxes : public ScriptedMessageBoxes {
public:
    explicit TracedBoxes(Trace& trace) : trace_(trace) {}
    BoxButton show_box(QWidget* parent, const MessageRequest& request) override {
        trace_.add(QStringLiteral("box '") + request.title + QStringLiteral("': ") + request.text +
                   QStringLiteral(" | ") + trace_.snapshot());
        return ScriptedMessageBoxes::show_box(parent, request);
    }

private:
    Trace& trace_;
};

// Draws of the run; the same seed gives the same moves on every machine.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    QString typed() {
        static const QString keys = QStringLiteral("0123456789012345678901234,.,-ax ");
        QString text;
        const int length = 1 + below(4);
        for (int i = 0; i < length; ++i) text += keys.at(below(static_cast<int>(keys.size())));
        return text;
    }

private:
    std::mt19937_64 engine_;
};

class ScreenTraceTest : public ::testing::Test {
protected:
    Trace trace;
    TracedBoxes boxes{trace};
    Shell shell{boxes};

    // One of the user's moves on `screen`, described in the trace first.
    void move(QWidget* screen, Draws& draw) {
        const auto boxes_of = screen->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        QList<QLineEdit*> counts;
        for (QLineEdit* box : boxes_of) {
            if (!box->isReadOnly()) counts << box;
        }
        const auto combos = screen->findChildren<SelectionCombo*>(Qt::FindDirectChildrenOnly);
        auto* bar = child<QScrollBar>(screen, QStringLiteral("hscvas"));
        const auto note = [this](const QString& what) { trace.add(QStringLiteral("> ") + what); };
        // While the bar can be moved, a move of it is likelier.
        const int kind = bar->isEnabled() && draw.chance(40) ? 8 : draw.below(14);
        switch (kind) {
            case 0:
            case 1:
            case 2: {
                QLineEdit* box = counts.at(draw.below(static_cast<int>(counts.size())));
                const QString keys = draw.typed();
                note(QStringLiteral("type into %1: %2").arg(box->objectName(), keys));
                type_into(box, keys);
                break;
            }
            case 3: {
                QLineEdit* box = counts.at(draw.below(static_cast<int>(counts.size())));
                note(QStringLiteral("empty %1").arg(box->objectName()));
                click(box);
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Delete);
                break;
            }
            case 4: {
                QLineEdit* box = counts.at(draw.below(static_cast<int>(counts.size())));
                const QString text = draw.typed();
                note(QStringLiteral("paste into %1: %2").arg(box->objectName(), text));
                QApplication::clipboard()->setText(text);
                click(box);
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keySequence(box, QKeySequence(QKeySequence::Paste));
                break;
            }
            case 5:
            case 6:
                note(QStringLiteral("CALCULAR"));
                click(child<QWidget>(screen, QStringLiteral("Command1")));
                break;
            case 7:
                note(QStringLiteral("REINICIAR"));
                click(child<QWidget>(screen, QStringLiteral("Command4")));
                break;
            case 8:
            case 9: {
                if (!bar->isEnabled()) {
                    note(QStringLiteral("bar disabled"));
                    break;
                }
                const int how = draw.below(5);
                if (how < 2) {
                    note(QStringLiteral("arrow %1").arg(how == 0 ? "up" : "down"));
                    click_arrow(bar, how == 0);
                } else if (how < 4) {
                    const bool up = how == 2;
                    if ((up && bar->value() == bar->maximum()) || (!up && bar->value() == 0)) {
                        note(QStringLiteral("no track"));
                        break;
                    }
                    note(QStringLiteral("track %1").arg(up ? "up" : "down"));
                    click_track(bar, up);
                } else {
                    const int target = draw.below(21);
                    if (target == bar->value()) {
                        note(QStringLiteral("no drag"));
                        break;
                    }
                    // A narrow bar's box cannot be dropped at every place.
                    try {
                        note(QStringLiteral("drag to %1").arg(target));
                        drag_bar(bar, target);
                    } catch (const std::runtime_error&) {
                        trace.add(QStringLiteral("(no drag reaches it)"));
                    }
                }
                break;
            }
            case 10: {
                SelectionCombo* combo = combos.at(draw.below(static_cast<int>(combos.size())));
                const int item = draw.below(combo->count());
                if (combo->is_locked()) {
                    note(QStringLiteral("locked %1").arg(combo->objectName()));
                    break;
                }
                note(QStringLiteral("choose %1: %2").arg(combo->objectName(), combo->itemText(item)));
                choose_from_list(combo, combo->itemText(item));
                break;
            }
            case 11: {
                SelectionCombo* combo = combos.at(draw.below(static_cast<int>(combos.size())));
                const QString keys = draw.typed();
                note(QStringLiteral("type into %1: %2").arg(combo->objectName(), keys));
                click(combo->lineEdit());
                QTest::keyClicks(combo, keys);
                break;
            }
            case 12: {
                const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down};
                const Qt::Key key = keys[draw.below(4)];
                QWidget* focus = QApplication::focusWidget();
                note(QStringLiteral("key %1 in %2")
                         .arg(QKeySequence(key).toString(), focus ? focus->objectName() : QString()));
                if (focus != nullptr) QTest::keyClick(focus, key);
                break;
            }
            default: {
                auto* unit = child<SelectionCombo>(screen, QStringLiteral("cboun"));
                const QString item = unit->itemText(draw.below(2));
                note(QStringLiteral("choose cboun: %1").arg(item));
                choose_from_list(unit, item);
                break;
            }
        }
    }
};

TEST_F(ScreenTraceTest, RandomMovesShowWhatTheyAlwaysShowed) {
    shell.start();
    Draws draw(20261214);
    for (const ScreenId id : {ScreenId::viviendas, ScreenId::hoteles, ScreenId::polideportivo}) {
        trace.forget();
        shell.open_calculator(id);
        QWidget* screen = shell.screen(id);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        trace.add(QStringLiteral("# ") + screen->objectName());
        trace.screen = screen;
        trace.settle();
        for (int i = 0; i < 1000; ++i) {
            move(screen, draw);
            trace.settle();
        }
        shell.back_to_menu(screen);
    }

    const QString golden = QStringLiteral(ZOLTERA_SOURCE_DIR "/tests/ui/golden/screen_trace.txt");
    if (qEnvironmentVariableIsSet("ZOLTERA_WRITE_TRACE")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&out) << trace.lines.join(QLatin1Char('\n')) << '\n';
        GTEST_SKIP() << "trace written to " << golden.toStdString();
    }
    QFile in(golden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << golden.toStdString();
    const QStringList expected =
        QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line that differs, with the moves before it.
    const qsizetype common = std::min(expected.size(), trace.lines.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (expected[i] == trace.lines[i]) continue;
        QStringList before;
        for (qsizetype k = std::max<qsizetype>(0, i - 12); k < i; ++k) before << expected[k];
        FAIL() << "line " << i + 1 << ": expected\n  " << expected[i].toStdString() << "\nbut got\n  "
               << trace.lines[i].toStdString() << "\nafter\n  "
               << before.join(QStringLiteral("\n  ")).toStdString();
    }
    EXPECT_EQ(trace.lines.size(), expected.size());
}

}  // namespace
}  // namespace zoltera::ui::test_support
