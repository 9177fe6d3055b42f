#include "platform/action_gate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

#include "platform/message_boxes.h"

namespace zoltera::ui::action_gate {

namespace {

bool is_user_input(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        // The close box; closing from code is the program's own doing.
        case QEvent::Close: return event->spontaneous();
        default: return false;
    }
}

// An event that asks a button to click, now or later. Of the keys, only
// those that press a focused button do; any other (Ctrl+S with the focus
// on CALCULAR) asks nothing of it, and taken for a request it would drop
// the program's own later click of that button once a box had opened.
bool asks_for_click(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut: return true;
        case QEvent::KeyPress: {
            const int key = static_cast<const QKeyEvent*>(event)->key();
            return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return ||
                   key == Qt::Key_Enter;
        }
        default: return false;
    }
}

// Part of the box that is open now (the one window the user may act on).
bool inside_open_box(const QWidget* widget) {
    const QWidget* box = QApplication::activeModalWidget();
    return box != nullptr && (widget->window() == box || box->isAncestorOf(widget));
}

class Gate : public QObject {
public:
    using QObject::QObject;

    bool admits(const QObject* source) {
        const OpenBoxes& boxes = OpenBoxes::instance();
        if (boxes.any()) {
            requests_.remove(source);
            return false;
        }
        const auto it = requests_.constFind(source);
        if (it == requests_.cend()) return true;
        // A request outlived by its source is no request of a new object
        // that took its address.
        const bool asked_since_last_box =
            it->source == source && it->boxes_opened == boxes.opened_so_far();
        const bool stale = it->source.isNull();
        requests_.erase(it);
        return stale || asked_since_last_box;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide) {
            note_hidden(widget, event);
            return false;
        }
        if (!is_user_input(event)) return false;
        if (meant_for_hidden_window(widget, event)) {
            event->ignore();
            return true;
        }
        if (OpenBoxes::instance().any() && !inside_open_box(widget)) {
            event->ignore();
            return true;
        }
        if (asks_for_click(event) && qobject_cast<QAbstractButton*>(widget)) {
            requests_.insert(widget, {widget, OpenBoxes::instance().opened_so_far()});
        }
        return false;
    }

private:
    // A window that hid itself (its own button, the program) where it stood
    // and when, by the time of the last mouse event before it hid.
    void note_hidden(const QWidget* widget, const QEvent* event) {
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || event->spontaneous() ||
            (type != Qt::Window && type != Qt::Dialog)) {
            return;
        }
        hidden_ = {widget, widget->frameGeometry(), last_mouse_time_};
    }

    // The second click of a double click whose first click hid a window
    // lands on whatever lay beneath it; it was meant for the hidden window
    // and presses nothing. So is a press (and what follows it up to its
    // release) that comes within the double-click interval of the hide,
    // where the hidden window stood, to another window. Events of unknown
    // time (0) are never taken for one.
    bool meant_for_hidden_window(const QWidget* widget, const QEvent* event) {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->timestamp() != 0) last_mouse_time_ = mouse->timestamp();
        if (type == QEvent::MouseButtonRelease) {
            const bool dropped = dropping_press_;
            dropping_press_ = false;
            return dropped;
        }
        // Qt follows the second press of a double click with a double click.
        if (type == QEvent::MouseButtonDblClick && dropping_press_) return true;
        const bool dropped =
            hidden_.time != 0 && mouse->timestamp() != 0 && widget->window() != hidden_.window &&
            (hidden_.window.isNull() || !hidden_.window->isVisible()) &&
            mouse->timestamp() - hidden_.time <
                static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
            hidden_.frame.contains(mouse->globalPosition().toPoint());
        dropping_press_ = dropped;
        return dropped;
    }

    struct Hidden {
        QPointer<const QWidget> window;
        QRect frame;        // global
        quint64 time = 0;   // of the last mouse event before it hid
    };
    Hidden hidden_;
    quint64 last_mouse_time_ = 0;
    bool dropping_press_ = false;

    struct Request {
        QPointer<QObject> source;
        quint64 boxes_opened;  // when it was made
    };
    QHash<const QObject*, Request> requests_;
};

QPointer<Gate> gate;

// A box ends every press that is going on: a button held down comes up
// without clicking, a drop-down list closes (its choice would come behind
// the box).
void end_presses() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->isDown()) button->setDown(false);
    }
    QWidget* closed = nullptr;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == closed) break;  // it refused to close
        closed = popup;
        popup->close();
    }
}

}  // namespace

void install() {
    if (gate) return;
    gate = new Gate(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gate);
    QObject::connect(&OpenBoxes::instance(), &OpenBoxes::opened, gate, &end_presses);
}

bool admits(const QObject* source) {
    return gate ? gate->admits(source) : !OpenBoxes::instance().any();
}

void on_click(QAbstractButton* button, QObject* context, std::function<void()> action) {
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [button, action = std::move(action)] {
                         if (admits(button)) action();
                     });
}

}  // namespace zoltera::ui::action_gate
