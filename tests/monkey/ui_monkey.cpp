// ui_monkey: random real events on the three calculator screens, offscreen.
//
//   ui_monkey [--seed N] [--events N] [--screens viviendas,hoteles,polideportivo]
//             [--max-reading-ms N]
//
// For each screen in turn, `events` random moves of a user: clicks anywhere
// (the bar's arrows and track included, any button of the mouse, double
// clicks), arrows and track held down, drags of the bar's box, keys (access
// keys, Tab, Enter, arrows, pages, editing keys), typed and pasted texts,
// the wheel, the close box, the report's keys. Every message box is a real modal box, read for
// a random time and answered by its buttons, Enter, Escape or its close
// box; while it is up, more moves are aimed at the screen, which must take
// none of them. A drop-down list or menu left open is used or closed after a
// few moves; a dialog of the report is cancelled.
//
// After every move, with no box open, the screen must show:
//   - the bar at 0..20, at the model's position;
//   - txtva empty, or the standard volume at the bar;
//   - txtp empty, or a plain integer: the model's power rounded;
//   - a finite power in the model;
// and no box may ever open over another. A report key gives the report of
// the result shown (the copy's tank and power are the screen's), and
// nothing without one. A breach is printed with the seed,
// the move's number and the moves before it; the program then ends with
// status 1.
//
// The same seed gives the same run, move for move and box for box. The
// moves, the reading of the boxes and the tending of lists each draw from
// their own stream of the seed, and no decision waits on the clock: a box
// is read through a plan drawn as it opens (the moves aimed at the screen
// meanwhile, whether the user lingers), a held bar is let go after a drawn
// number of its steps, and before each decision the run lets the toolkit's
// own delayed work end (an access key's click, a bar's repeat, a text box's
// triple-click window, a list's guard against the release that opened it),
// however slowly the machine runs.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "screens/hotel_screen.h"
#include "screens/housing_screen.h"
#include "platform/message_boxes.h"
#include "shell/program.h"
#include "report/report_actions.h"
#include "scroll_bar_parts.h"
#include "shell/shell.h"
#include "screens/sports_centre_screen.h"
#include "toolkit_timers.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/sizing/volume_series.h"

using namespace zoltera;
using namespace zoltera::ui;
using zoltera::ui::test_support::has_pending_timer;
using zoltera::ui::test_support::detail::bar_part;

namespace {

struct Options {
    quint64 seed = 1;
    int events = 1000;
    std::vector<ScreenId> screens{ScreenId::viviendas, ScreenId::hoteles, ScreenId::polideportivo};
    int max_reading_ms = 400;
};

// One stream of random draws. Each kind of decision has its own stream of
// the seed, so that a change in how many draws one kind makes leaves the
// others' draws as they were.
class Random {
public:
    enum class Stream : quint32 { moves = 1, boxes = 2, popups = 3 };
    Random(quint64 seed, Stream stream) {
        std::seed_seq seeds{static_cast<quint32>(seed), static_cast<quint32>(seed >> 32),
                            static_cast<quint32>(stream)};
        engine_.seed(seeds);
    }
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

// What the run saw, and its breaches.
struct Record {
    std::map<std::string, long> moves;
    std::map<QString, long> boxes;
    long moves_while_box_open = 0;
    long popups_closed = 0, popup_items_chosen = 0, dialogs_cancelled = 0;
    long popups_holding_up_the_run = 0;
    long checks = 0;
    std::vector<std::string> breaches;
    std::deque<std::string> recent;  // the latest moves, for a breach's report
};

Record record;
int current_move = 0;

void breach(const std::string& what) {
    std::string text =
        "move " + std::to_string(current_move) + ": " + what + "\n  moves before it:";
    for (const std::string& move : record.recent) text += "\n    " + move;
    record.breaches.push_back(text);
}

void note(const std::string& move) {
    record.recent.push_back(std::to_string(current_move) + " " + move);
    if (record.recent.size() > 25) record.recent.pop_front();
}

// Runs the event loop a pass at a time until `done` holds; false when the
// limit ran out first.
bool run_until(const std::function<bool()>& done, int limit_ms = 10000) {
    const QDeadlineTimer limit(limit_ms);
    for (;;) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
        if (limit.hasExpired()) return false;
        QThread::msleep(2);
    }
}

// Whether the toolkit has delayed work pending whose effect depends on when
// it comes: a button's click some 100 ms after its access key, a held bar's
// repeat, a text box's window for a triple click, a drop-down list's guard
// against the release of the click that opened it.
bool toolkit_work_pending() {
    for (QWidget* widget : QApplication::allWidgets()) {
        const bool timed = qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QAbstractSlider*>(widget) ||
                           qobject_cast<QLineEdit*>(widget) ||
                           widget->inherits("QComboBoxPrivateContainer");
        if (timed && has_pending_timer(widget)) return true;
    }
    return false;
}

// Lets that work end before the run decides anything more.
void settle() {
    if (!run_until([] { return !toolkit_work_pending(); }))
        breach("the toolkit's delayed work never ended");
}

QPoint random_point_in(Random& random, const QRect& rect) {
    return {random.between(rect.left(), std::max(rect.left(), rect.right())),
            random.between(rect.top(), std::max(rect.top(), rect.bottom()))};
}

// Texts a user might type or paste into a count box.
QString random_text(Random& random) {
    static const std::vector<QString> samples = {
        "20",         "4642",     "1",
        "0",          "12",       "60",
        "2,5",        "2.5",      "-3",
        "abc",        "1a2",      " 7 ",
        "1e5",        "99999999", "2147483647",
        "2147483648", "0,0001",   "1" + QString(309, QLatin1Char('0')),
        ",",          ".",        "00012",
        "40",         "10",       "73",
        "4,5e3",
    };
    if (random.chance(0.6)) return random.pick(samples);
    static const QString alphabet = QStringLiteral("0123456789,.- eEax+");
    QString text;
    const int length = random.between(1, 8);
    for (int i = 0; i < length; ++i)
        text += alphabet[random.between(0, static_cast<int>(alphabet.size()) - 1)];
    return text;
}

// Where the report's print and export write during the run.
QDir report_folder() {
    static QTemporaryDir folder;
    return QDir(folder.path());
}

// The moves aimed at one calculator screen.
class Monkey {
public:
    Monkey(Random& random, std::function<QWidget*()> screen)
        : random_(random), screen_(std::move(screen)) {}

    // One move, chosen by weight; `quick` leaves out the moves that hold
    // the mouse for a while (for moves made while a box is up).
    void move(bool quick) {
        struct Weighted {
            const char* name;
            int weight;
            bool slow;
            void (Monkey::*run)();
        };
        static const std::vector<Weighted> moves = {
            {"click anywhere", 14, false, &Monkey::click_anywhere},
            {"click a control", 18, false, &Monkey::click_control},
            {"click the bar", 12, false, &Monkey::click_bar},
            {"hold on the bar", 4, true, &Monkey::hold_on_bar},
            {"drag the bar", 5, true, &Monkey::drag_bar},
            {"key", 16, false, &Monkey::key},
            {"access key", 8, false, &Monkey::access_key},
            {"type a text", 10, false, &Monkey::type_text},
            {"paste a text", 4, false, &Monkey::paste_text},
            {"choose from a list", 8, false, &Monkey::choose_from_list},
            {"wheel", 4, false, &Monkey::wheel},
            {"close box", 1, false, &Monkey::close_box},
            {"counts and CALCULAR", 8, false, &Monkey::calculate},
            {"a report key", 3, true, &Monkey::report_key},
        };
        int total = 0;
        for (const Weighted& m : moves) total += (quick && m.slow) ? 0 : m.weight;
        int roll = random_.between(1, total);
        for (const Weighted& m : moves) {
            if (quick && m.slow) continue;
            roll -= m.weight;
            if (roll > 0) continue;
            ++record.moves[m.name];
            (this->*m.run)();
            return;
        }
    }

private:
    QWidget* screen() const { return screen_(); }
    QScrollBar* bar() const { return screen()->findChild<QScrollBar*>(QStringLiteral("hscvas")); }

    QWidget* random_control() {
        std::vector<QWidget*> controls;
        for (QWidget* child : screen()->findChildren<QWidget*>()) {
            if (!child->objectName().isEmpty() && child->isVisible() &&
                child->window() == screen()) {
                controls.push_back(child);
            }
        }
        return controls.empty() ? screen() : random_.pick(controls);
    }

    Qt::MouseButton random_button() {
        const int roll = random_.between(0, 19);
        return roll == 0 ? Qt::RightButton : roll == 1 ? Qt::MiddleButton : Qt::LeftButton;
    }

    Qt::KeyboardModifiers random_modifiers() {
        const int roll = random_.between(0, 9);
        return roll == 0 ? Qt::ShiftModifier : roll == 1 ? Qt::ControlModifier : Qt::NoModifier;
    }

    void mouse_click(QWidget* widget, QPoint at) {
        const Qt::MouseButton button = random_button();
        const Qt::KeyboardModifiers modifiers = random_modifiers();
        if (random_.chance(0.1)) {
            note("double click " + widget->objectName().toStdString());
            QTest::mouseDClick(widget, button, modifiers, at);
        } else {
            note("click " + widget->objectName().toStdString() + " at " + std::to_string(at.x()) +
                 "," + std::to_string(at.y()) + " button " + std::to_string(int(button)));
            QTest::mouseClick(widget, button, modifiers, at);
        }
    }

    void click_anywhere() {
        QWidget* window = screen();
        const QPoint at = random_point_in(random_, window->rect());
        QWidget* under = window->childAt(at);
        QWidget* target = under ? under : window;
        mouse_click(target, target->mapFrom(window, at));
    }

    void click_control() {
        QWidget* control = random_control();
        QPoint at = random_.chance(0.7) ? control->rect().center()
                                        : random_point_in(random_, control->rect());
        if (auto* combo = qobject_cast<QComboBox*>(control);
            combo && combo->lineEdit() && random_.chance(0.5)) {
            mouse_click(combo->lineEdit(), combo->lineEdit()->rect().center());
            return;
        }
        mouse_click(control, at);
    }

    QStyle::SubControl random_part() {
        static const std::vector<QStyle::SubControl> parts = {
            QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider};
        return random_.pick(parts);
    }

    void click_bar() {
        QScrollBar* b = bar();
        const QRect part = bar_part(b, random_part());
        const QPoint at = part.isEmpty() ? b->rect().center() : random_point_in(random_, part);
        note("click the bar at " + std::to_string(at.x()));
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
    }

    // Holds the press for a number of the bar's steps: its own step and
    // those of its auto-repeat, counted, not timed. The hold ends sooner
    // when nothing repeats (the box of the bar, a press a box has ended).
    void hold_on_bar() {
        QScrollBar* b = bar();
        const QRect part = bar_part(b, random_part());
        const QPoint at = part.isEmpty() ? b->rect().center() : random_point_in(random_, part);
        const int steps = random_.between(1, 28);
        const bool wanders = random_.chance(0.3);
        note("hold the bar at " + std::to_string(at.x()) + " for " + std::to_string(steps) +
             " steps" + (wanders ? ", wandering off and back" : ""));
        QPointer<QScrollBar> held = b;
        int taken = 0;
        QObject counter;
        QObject::connect(b, &QAbstractSlider::actionTriggered, &counter, [&taken] { ++taken; });
        const auto hold_until = [&](int wanted) {
            if (!run_until([&] { return !held || taken >= wanted || !has_pending_timer(held); }))
                breach("a held bar neither stepped nor stopped");
        };
        QTest::mousePress(b, Qt::LeftButton, {}, at);
        hold_until(steps / 2);
        if (held && wanders) {
            QTest::mouseMove(held, QPoint(at.x(), held->height() + 15));
            QCoreApplication::processEvents();
            if (held) QTest::mouseMove(held, at);
        }
        hold_until(steps);
        if (held) QTest::mouseRelease(held, Qt::LeftButton, {}, at);
    }

    void drag_bar() {
        QScrollBar* b = bar();
        const QRect box = bar_part(b, QStyle::SC_ScrollBarSlider);
        if (box.isEmpty()) return;
        const QPoint grip = box.center();
        const QPoint drop(random_.between(-10, b->width() + 10), grip.y() + random_.between(-3, 3));
        note("drag the bar from " + std::to_string(grip.x()) + " to " + std::to_string(drop.x()));
        QPointer<QScrollBar> held = b;
        QTest::mousePress(b, Qt::LeftButton, {}, grip);
        for (int step = 1; step <= 3 && held; ++step) {
            QTest::mouseMove(held, grip + (drop - grip) * step / 3);
            QCoreApplication::processEvents();
        }
        if (held) QTest::mouseRelease(held, Qt::LeftButton, {}, drop);
    }

    QWidget* keyboard_target() {
        if (QWidget* list = QApplication::activePopupWidget()) return list;
        QWidget* window = screen();
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == window ? focus : window;
    }

    void key() {
        static const std::vector<Qt::Key> keys = {
            Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Space,
            Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,
            Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,    Qt::Key_Escape, Qt::Key_Backspace,
            Qt::Key_Delete,   Qt::Key_F4,      Qt::Key_0,      Qt::Key_5,      Qt::Key_Comma,
            Qt::Key_A,        Qt::Key_Z,
        };
        const Qt::Key k = random_.pick(keys);
        Qt::KeyboardModifiers modifiers = random_modifiers();
        if (k == Qt::Key_Down && random_.chance(0.2)) modifiers = Qt::AltModifier;  // opens a list
        QWidget* target = keyboard_target();
        note("key " + std::to_string(int(k)) + " mods " + std::to_string(int(modifiers)) + " on " +
             target->objectName().toStdString());
        QTest::keyClick(target, k, modifiers);
    }

    // Ctrl+P, Ctrl+E or Ctrl+Shift+C; the report's dialogs print and export
    // into the run's folder (report_folder). What the report gives must be
    // that of the result the screen shows, and nothing without one.
    void report_key() {
        struct ReportKey {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* file;  // what the action writes; none for the copy
        };
        static const std::vector<ReportKey> keys = {
            {Qt::Key_P, Qt::ControlModifier, "impreso.pdf"},
            {Qt::Key_E, Qt::ControlModifier, "exportado.pdf"},
            {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, nullptr},
        };
        const ReportKey pressed = random_.pick(keys);
        note("report key " + std::to_string(int(pressed.key)));
        const QString file = pressed.file ? report_folder().filePath(QString::fromLatin1(pressed.file))
                                          : QString();
        if (!file.isEmpty()) QFile::remove(file);
        QGuiApplication::clipboard()->clear();
        const ShownResult shown = shown_result();
        // The keys go to the window that has the keyboard: with another one
        // in front (the reference screen opened by VARIOS), the user first
        // comes back to the calculator screen.
        if (QApplication::activeWindow() != screen()) {
            note("back to the screen");
            screen()->activateWindow();
            if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == screen(); })) {
                breach("the calculator screen cannot be brought back to the front");
                return;
            }
        }
        // An open list takes the keys; the report's keys do nothing there.
        const bool list_open = QApplication::activePopupWidget() != nullptr;
        QTest::keyClick(keyboard_target(), pressed.key, pressed.modifiers);
        if (OpenBoxes::instance().any()) return;  // a warning: judged by the other checks
        if (list_open) return;
        if (!file.isEmpty()) {
            if ((QFileInfo(file).size() > 0) != shown.shows) {
                breach(std::string(pressed.file) + (shown.shows ? " not written with a result shown"
                                                                : " written without a result"));
            }
            return;
        }
        const QString copied = QGuiApplication::clipboard()->text();
        if (!shown.shows) {
            if (!copied.isEmpty()) breach("results copied without a result shown");
            return;
        }
        const QString tank = QStringLiteral("\nDepósito elegido\t%1\tl\n").arg(shown.volume);
        if (!copied.contains(tank)) breach("the copied report's tank is not " + shown.volume.toStdString());
        // The report gives the power in both units: kcal/h rounded as the
        // power box rounds it, kW with one decimal (within half a kW of the
        // box's whole kW).
        const QRegularExpression power_line(
            QStringLiteral("\nPotencia de caldera\t([0-9.,-]+)\t%1\n")
                .arg(QRegularExpression::escape(shown.unit)));
        const QRegularExpressionMatch match = power_line.match(copied);
        const QString reported = match.hasMatch() ? match.captured(1) : QString();
        const bool agrees =
            shown.unit == QStringLiteral("kW")
                ? std::abs(QString(reported).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() -
                           shown.power.toDouble()) <= 0.5
                : reported == shown.power;
        if (!match.hasMatch() || !agrees) {
            breach("the copied report's power " + reported.toStdString() + " " +
                   shown.unit.toStdString() + " is not the screen's " + shown.power.toStdString());
        }
    }

    struct ShownResult {
        bool shows;
        QString volume, power, unit;
    };
    ShownResult shown_result() const {
        const QString volume = screen()->findChild<QLineEdit*>(QStringLiteral("txtva"))->text();
        const QString power = screen()->findChild<QLineEdit*>(QStringLiteral("txtp"))->text();
        const QString unit = screen()->findChild<QComboBox*>(QStringLiteral("cboun"))->currentText();
        return {!volume.isEmpty() && !power.isEmpty(), volume, power, unit};
    }

    void access_key() {
        static const std::vector<Qt::Key> letters = {Qt::Key_C, Qt::Key_R, Qt::Key_A,
                                                     Qt::Key_S, Qt::Key_V, Qt::Key_X};
        const Qt::Key letter = random_.pick(letters);
        note("Alt+" + std::string(1, char(letter)));
        QTest::keyClick(screen(), letter, Qt::AltModifier);
    }

    QLineEdit* random_count_box() {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : screen()->findChildren<QLineEdit*>()) {
            if (!box->isReadOnly() && box->isVisible() &&
                !qobject_cast<QComboBox*>(box->parentWidget())) {
                boxes.push_back(box);
            }
        }
        return boxes.empty() ? nullptr : random_.pick(boxes);
    }

    void type_text() {
        QWidget* target = keyboard_target();
        if (random_.chance(0.6)) {
            if (QLineEdit* box = random_count_box()) {
                QTest::mouseClick(box, Qt::LeftButton);
                if (random_.chance(0.5)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                target = box;
            }
        }
        const QString text = random_text(random_);
        note("type \"" + text.left(20).toStdString() + "\" into " +
             target->objectName().toStdString());
        QTest::keyClicks(target, text);
    }

    void paste_text() {
        QLineEdit* box = random_count_box();
        if (!box) return;
        const QString text = random_text(random_);
        QGuiApplication::clipboard()->setText(text);
        note("paste \"" + text.left(20).toStdString() + "\" into " +
             box->objectName().toStdString());
        QTest::mouseClick(box, Qt::LeftButton);
        if (random_.chance(0.5)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    void choose_from_list() {
        std::vector<QComboBox*> combos;
        for (QComboBox* combo : screen()->findChildren<QComboBox*>()) {
            if (combo->isVisible()) combos.push_back(combo);
        }
        if (combos.empty()) return;
        QComboBox* combo = random_.pick(combos);
        note("open the list of " + combo->objectName().toStdString());
        // The arrow at the right end of the combo opens its list.
        QTest::mouseClick(combo, Qt::LeftButton, {},
                          QPoint(combo->width() - 6, combo->height() / 2));
        QAbstractItemView* list = combo->view();
        if (!list || !list->isVisible() || !random_.chance(0.85)) return;
        const int row = random_.between(0, combo->count() - 1);
        const QRect rect = list->visualRect(list->model()->index(row, combo->modelColumn()));
        if (rect.isEmpty()) return;
        note("choose row " + std::to_string(row));
        // The pointer goes to the item; a list just opened ignores a
        // release for a while unless the pointer has moved away.
        QTest::mouseMove(list->viewport(), rect.center());
        settle();
        if (!list->isVisible()) return;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void wheel() {
        QWidget* target = random_.chance(0.5) ? static_cast<QWidget*>(bar()) : random_control();
        const QPoint at = target->rect().center();
        const int delta = random_.chance(0.5) ? 120 : -120;
        note("wheel " + std::to_string(delta) + " on " + target->objectName().toStdString());
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    }

    // Plausible counts in every count box, then CALCULAR by a click, its
    // access key or Enter: the moves that lead to a result to step on.
    void calculate() {
        for (QLineEdit* box : screen()->findChildren<QLineEdit*>()) {
            if (box->isReadOnly() || !box->isVisible() ||
                qobject_cast<QComboBox*>(box->parentWidget()))
                continue;
            if (random_.chance(0.3)) continue;
            const int count =
                random_.chance(0.8) ? random_.between(1, 80) : random_.between(1, 5000);
            note("count " + std::to_string(count) + " into " + box->objectName().toStdString());
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::number(count));
        }
        auto* calculate = screen()->findChild<QAbstractButton*>(QStringLiteral("Command1"));
        switch (random_.between(0, 2)) {
            case 0:
                note("CALCULAR by its access key");
                QTest::keyClick(screen(), Qt::Key_C, Qt::AltModifier);
                break;
            case 1:
                note("CALCULAR by Enter");
                calculate->setFocus(Qt::TabFocusReason);
                QTest::keyClick(calculate, Qt::Key_Return);
                break;
            default: note("CALCULAR by a click"); QTest::mouseClick(calculate, Qt::LeftButton);
        }
    }

    void close_box() {
        note("close box");
        if (QWindow* window = screen()->windowHandle()) window->close();
    }

    Random& random_;
    std::function<QWidget*()> screen_;
};

// Real message boxes, each read through a plan drawn from the boxes'
// stream as it opens: a few moves aimed at the screen while it is up, then,
// for a user who lingers, the toolkit's pending work lands while the box is
// still up and the box stays up a while longer; then an answer by a button,
// Enter, Escape or the close box. Each step of the plan waits for the one
// before it, never for the clock.
class MonkeyBoxes : public QtMessageBoxes {
public:
    MonkeyBoxes(Random& random, int max_reading_ms)
        : random_(random), max_reading_ms_(max_reading_ms) {}
    Monkey* monkey = nullptr;

protected:
    BoxButton show_box(QWidget* parent, const MessageRequest& request) override {
        ++record.boxes[request.text.left(60)];
        if (OpenBoxes::instance().count() > 1) {
            breach("a box over another: \"" + request.text.toStdString() + "\" over " +
                   std::to_string(OpenBoxes::instance().count() - 1) + " open");
        }
        Reading plan;
        plan.box = OpenBoxes::instance().opened_so_far();
        plan.intruders = random_.between(0, 2);
        plan.lingers = random_.chance(0.5);
        plan.reading_ms = plan.lingers ? random_.between(0, max_reading_ms_) : 0;
        note("box \"" + request.text.left(40).toStdString() + "\" read with " +
             std::to_string(plan.intruders) + " moves" +
             (plan.lingers ? ", lingering " + std::to_string(plan.reading_ms) + " ms" : ""));
        QTimer::singleShot(0, &timers_, [this, plan] { read(plan); });
        return QtMessageBoxes::show_box(parent, request);
    }

private:
    struct Reading {
        quint64 box = 0;  // which box, by the count of boxes opened
        int intruders = 0;
        bool lingers = false;
        int reading_ms = 0;
    };

    static bool still_open(quint64 box) {
        return OpenBoxes::instance().any() && OpenBoxes::instance().opened_so_far() == box;
    }

    static QMessageBox* shown() {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    // Runs inside the box's modal loop.
    void read(Reading plan) {
        if (!still_open(plan.box)) return;
        if (!shown()) {  // not on the screen yet: the next pass of its loop
            QTimer::singleShot(0, &timers_, [this, plan] { read(plan); });
            return;
        }
        for (int i = 0; i < plan.intruders && monkey && still_open(plan.box); ++i) {
            ++record.moves_while_box_open;
            monkey->move(true);
        }
        if (plan.lingers && still_open(plan.box)) {
            settle();
            if (plan.reading_ms > 0) {
                QTimer::singleShot(plan.reading_ms, &timers_, [this, plan] { answer(plan.box); });
                return;
            }
        }
        answer(plan.box);
    }

    void answer(quint64 box) {
        if (!still_open(box)) return;  // answered already
        QMessageBox* box_shown = shown();
        if (!box_shown) {
            QTimer::singleShot(0, &timers_, [this, box] { answer(box); });
            return;
        }
        switch (random_.between(0, 4)) {
            case 0: QTest::keyClick(box_shown, Qt::Key_Return); break;
            case 1: QTest::keyClick(box_shown, Qt::Key_Escape); break;
            case 2: box_shown->windowHandle()->close(); break;
            default: {
                const QList<QAbstractButton*> buttons = box_shown->buttons();
                QAbstractButton* button =
                    buttons[random_.between(0, static_cast<int>(buttons.size()) - 1)];
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        // Should the box still stand (a key lost), it is answered again on
        // the next pass of its loop.
        QTimer::singleShot(0, &timers_, [this, box] { answer(box); });
    }

    Random& random_;
    int max_reading_ms_;
    QObject timers_;  // the pending answers and moves end with the boxes
};

// A drop-down list or menu left open is used or closed after a few moves;
// called between moves, so that it lands between the same two moves in
// every run.
void tend_popups(Random& random) {
    static QPointer<QWidget> seen;
    static int moves_left = 0;
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != seen) {
        seen = popup;
        moves_left = random.between(1, 3);
    }
    if (!popup || --moves_left > 0) return;
    if (auto* menu = qobject_cast<QMenu*>(popup); menu && random.chance(0.5)) {
        std::vector<QAction*> actions;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) actions.push_back(action);
        }
        if (!actions.empty()) {
            ++record.popup_items_chosen;
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(random.pick(actions)).center());
            return;
        }
    }
    ++record.popups_closed;
    popup->close();
}

// A dialog that is no message box of the seam is cancelled as it shows (the
// report's dialogs answer at once; this catches any other): it holds its own
// modal loop, so a timer finds it. The same timer ends a list or menu that
// holds up the run in a loop of its own, a case counted apart, since only
// there the clock decides.
class DialogCanceller : public QObject {
public:
    DialogCanceller() {
        connect(&timer_, &QTimer::timeout, this, [this] { tend(); });
        timer_.start(25);
    }
    // A move has ended: the run is not held up.
    void note_move() { popup_ticks_ = 0; }

private:
    void tend() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal);
            dialog && !qobject_cast<QMessageBox*>(dialog)) {
            ++record.dialogs_cancelled;
            dialog->reject();
        }
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) {
            popup_ticks_ = 0;
        } else if (++popup_ticks_ > 400) {  // some 10 s without a move's end
            ++record.popups_holding_up_the_run;
            popup->close();
            popup_ticks_ = 0;
        }
    }

    QTimer timer_;
    int popup_ticks_ = 0;
};

template <class Screen>
const SizingModel* model_of(QWidget* screen) {
    if (auto* s = dynamic_cast<Screen*>(screen)) return &s->sizing();
    return nullptr;
}

const SizingModel* model_of(QWidget* screen) {
    if (const SizingModel* m = model_of<HousingScreen>(screen)) return m;
    if (const SizingModel* m = model_of<HotelScreen>(screen)) return m;
    return model_of<SportsCentreScreen>(screen);
}

// The screen's invariants, with no box open.
void check(QWidget* screen) {
    ++record.checks;
    if (OpenBoxes::instance().any()) breach("a box is still counted open between moves");
    const SizingModel* model = model_of(screen);
    auto* bar = screen->findChild<QScrollBar*>(QStringLiteral("hscvas"));
    auto* volume = screen->findChild<QLineEdit*>(QStringLiteral("txtva"));
    auto* power = screen->findChild<QLineEdit*>(QStringLiteral("txtp"));
    const int at = bar->value();
    if (at < 0 || at > LAST_POSITION) breach("bar at " + std::to_string(at));
    if (at != model->position()) {
        breach("bar at " + std::to_string(at) + ", model at " + std::to_string(model->position()));
    }
    if (!std::isfinite(model->power())) breach("model power not finite");
    const QString volume_text = volume->text();
    if (!volume_text.isEmpty() && at >= 0 && at <= LAST_POSITION) {
        const QString expected =
            QString::fromStdString(general_format(STANDARD_VOLUMES_LITRES.at(at)));
        if (volume_text != expected) {
            breach("txtva \"" + volume_text.toStdString() + "\" with the bar at " +
                   std::to_string(at) + " (" + expected.toStdString() + ")");
        }
    }
    const QString power_text = power->text();
    if (!power_text.isEmpty()) {
        static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
        const QString expected = std::isfinite(model->power())
                                     ? QString::fromStdString(round_for_display(model->power()))
                                     : QString();
        if (!integer.match(power_text).hasMatch() || power_text != expected) {
            breach("txtp \"" + power_text.toStdString() + "\", model power " +
                   expected.toStdString());
        }
    }
}

bool parse(int argc, char** argv, Options& options) {
    const std::map<std::string, ScreenId> names = {{"viviendas", ScreenId::viviendas},
                                                   {"hoteles", ScreenId::hoteles},
                                                   {"polideportivo", ScreenId::polideportivo}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--seed" && has_value) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--events" && has_value) {
            options.events = std::atoi(argv[++i]);
        } else if (arg == "--max-reading-ms" && has_value) {
            options.max_reading_ms = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--screens" && has_value) {
            options.screens.clear();
            for (const QString& name : QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','))) {
                const auto it = names.find(name.toStdString());
                if (it == names.end()) return false;
                options.screens.push_back(it->second);
            }
        } else {
            return false;
        }
    }
    return options.events >= 0 && !options.screens.empty();
}

const char* name_of(ScreenId id) {
    switch (id) {
        case ScreenId::viviendas: return "viviendas";
        case ScreenId::hoteles: return "hoteles";
        default: return "polideportivo";
    }
}

// The report's dialogs answer at once: the export and the print go to
// files of the run's folder.
void script_report_dialogs(QWidget* screen) {
    for (ReportActions* actions : screen->findChildren<ReportActions*>()) {
        actions->set_dialogs({[](QWidget*, const QString&) {
                                  return report_folder().filePath(QStringLiteral("exportado.pdf"));
                              },
                              [](QWidget*, QPrinter& printer) {
                                  printer.setOutputFormat(QPrinter::PdfFormat);
                                  printer.setOutputFileName(
                                      report_folder().filePath(QStringLiteral("impreso.pdf")));
                                  return true;
                              },
                              [] { return QDate(2026, 1, 1); },
                              {}});
    }
}

// Runs the moves on one screen; returns the breaches found.
// The run's streams of random draws, one per kind of decision.
struct Streams {
    explicit Streams(quint64 seed)
        : moves(seed, Random::Stream::moves),
          boxes(seed, Random::Stream::boxes),
          popups(seed, Random::Stream::popups) {}
    Random moves, boxes, popups;
};

void run_screen(ScreenId id, const Options& options, Streams& random) {
    MonkeyBoxes boxes(random.boxes, options.max_reading_ms);
    std::unique_ptr<Shell> shell;
    bool exited = false;
    auto start_shell = [&] {
        shell = std::make_unique<Shell>(boxes);
        QObject::connect(shell.get(), &Shell::exit_confirmed, [&exited] { exited = true; });
        shell->start();
        shell->open_calculator(id);
        script_report_dialogs(shell->screen(id));
        exited = false;
    };
    start_shell();
    Monkey monkey(random.moves, [&shell, id] { return shell->screen(id); });
    boxes.monkey = &monkey;
    DialogCanceller dialogs;

    for (current_move = 1; current_move <= options.events; ++current_move) {
        if (exited) {
            note("the exit question was answered OK: a new start");
            boxes.monkey = nullptr;
            shell.reset();
            start_shell();
            boxes.monkey = &monkey;
        }
        QWidget* screen = shell->screen(id);
        if (!screen->isVisible()) shell->open_calculator(id);
        if (QApplication::activeWindow() != screen && random.moves.chance(0.5)) {
            screen->raise();
            screen->activateWindow();
        }
        monkey.move(false);
        settle();
        tend_popups(random.popups);
        settle();
        dialogs.note_move();
        check(shell->screen(id));
        if (record.breaches.size() >= 20) break;
    }
    boxes.monkey = nullptr;
    while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    shell.reset();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    prepare_application();
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: ui_monkey [--seed N] [--events N] [--screens viviendas,hoteles,polideportivo] "
            "[--max-reading-ms N]\n");
        return 2;
    }
    Streams random(options.seed);
    for (ScreenId id : options.screens) {
        const Record before = record;
        run_screen(id, options, random);
        std::printf(
            "%s: %d moves, %ld checks, %ld boxes, %ld moves while a box was up, %ld lists or menus "
            "closed, %ld items chosen from menus, %ld dialogs cancelled, %ld lists or menus that "
            "held up the run\n",
            name_of(id), std::min(current_move, options.events), record.checks - before.checks,
            [&] {
                long n = 0;
                for (const auto& [text, count] : record.boxes) n += count;
                for (const auto& [text, count] : before.boxes) n -= count;
                return n;
            }(),
            record.moves_while_box_open - before.moves_while_box_open,
            record.popups_closed - before.popups_closed,
            record.popup_items_chosen - before.popup_items_chosen,
            record.dialogs_cancelled - before.dialogs_cancelled,
            record.popups_holding_up_the_run - before.popups_holding_up_the_run);
        if (!record.breaches.empty()) break;
    }
    std::printf("seed %llu; moves by kind:", static_cast<unsigned long long>(options.seed));
    for (const auto& [name, count] : record.moves) std::printf(" %s %ld;", name.c_str(), count);
    std::printf("\nboxes by text:\n");
    for (const auto& [text, count] : record.boxes)
        std::printf("  %6ld  %s\n", count, qPrintable(text));
    if (record.breaches.empty()) {
        std::printf("no breach\n");
        return 0;
    }
    std::printf("%zu breaches:\n", record.breaches.size());
    for (const std::string& text : record.breaches) std::printf("%s\n", text.c_str());
    return 1;
}
