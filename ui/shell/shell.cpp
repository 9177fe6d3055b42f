#include "shell/shell.h"

#include <QApplication>
#include <QHideEvent>

#include "look/accessible_names.h"
#include "platform/action_gate.h"
#include "shell/screen_factory.h"
#include "widgets/standard_window.h"

namespace zoltera::ui {

namespace {

std::size_t index_of(ScreenId id) { return static_cast<std::size_t>(id); }

bool is_calculator(ScreenId id) {
    return id == ScreenId::viviendas || id == ScreenId::hoteles || id == ScreenId::polideportivo;
}

}  // namespace

Shell::Shell(MessageBoxes& boxes, QObject* parent) : QObject(parent), boxes_(boxes) {}

// The screens go before the order they were presented in; no hiding on
// the way out hands the keyboard on.
Shell::~Shell() {
    for (auto& window : screens_) {
        if (window) window->removeEventFilter(this);
    }
}

void Shell::start() { present(ensure(ScreenId::Form1)); }

QWidget* Shell::screen(ScreenId id) const { return screens_[index_of(id)].get(); }

StandardWindow* Shell::ensure(ScreenId id) {
    auto& slot = screens_[index_of(id)];
    if (!slot) {
        slot = make_screen(id, *this, boxes_);
        apply_accessible_names(*slot);
        install_close_handler(id, slot.get());
        slot->installEventFilter(this);
    }
    return slot.get();
}

void Shell::present(StandardWindow* window) {
    std::erase_if(presented_, [window](const QPointer<StandardWindow>& presented) {
        return presented.isNull() || presented == window;
    });
    presented_.emplace_back(window);
    window->present();
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous hide (minimizing) is the platform's to handle.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        hand_back_keyboard(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

// Only when no other window has the keyboard (the hidden one had it, and Qt
// has already let go of it).
void Shell::hand_back_keyboard(const QWidget* hidden) {
    QWidget* active = QApplication::activeWindow();
    if (active && active != hidden) return;
    for (auto it = presented_.rbegin(); it != presented_.rend(); ++it) {
        StandardWindow* window = it->data();
        if (window && window != hidden && window->isVisible() && !window->isMinimized()) {
            window->activateWindow();
            return;
        }
    }
}

// The close box: the reference and about screens are only hidden, as their
// own buttons do; the menu and the calculator screens ask the exit question,
// so the program never runs on with no window shown.
void Shell::install_close_handler(ScreenId id, StandardWindow* window) {
    window->set_close_handler([this, id, window] {
        if (closing_all_) return true;
        if (!action_gate::admits(window)) return false;
        if (id == ScreenId::Form2 || id == ScreenId::version) {
            window->hide();
            return false;
        }
        // On OK the other screens are closed already; accepting this close
        // event closes the asker last.
        return confirm_exit(window);
    });
}

void Shell::open_calculator(ScreenId id) {
    if (!is_calculator(id)) return;
    present(ensure(id));
    if (QWidget* menu = screen(ScreenId::Form1)) menu->hide();
}

void Shell::back_to_menu(QWidget* calculator) {
    if (calculator) calculator->hide();
    present(ensure(ScreenId::Form1));
}

void Shell::show_reference() { present(ensure(ScreenId::Form2)); }

void Shell::show_about() { present(ensure(ScreenId::version)); }

bool Shell::confirm_exit(QWidget* asker) {
    if (boxes_.ask(asker, exit_request()) != BoxButton::ok) return false;
    closing_all_ = true;
    for (auto& window : screens_) {
        if (window && window.get() != asker) window->close();
    }
    if (asker) asker->close();
    emit exit_confirmed();
    return true;
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_shell.cpp"
