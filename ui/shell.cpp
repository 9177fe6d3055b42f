#include "shell.h"

#include "accessible_names.h"
#include "action_gate.h"
#include "screen_factory.h"
#include "standard_window.h"

namespace zoltera::ui {

namespace {

std::size_t index_of(ScreenId id) { return static_cast<std::size_t>(id); }

bool is_calculator(ScreenId id) {
    return id == ScreenId::viviendas || id == ScreenId::hoteles || id == ScreenId::polideportivo;
}

}  // namespace

Shell::Shell(MessageBoxes& boxes, QObject* parent) : QObject(parent), boxes_(boxes) {}

Shell::~Shell() = default;

void Shell::start() { ensure(ScreenId::Form1)->present(); }

QWidget* Shell::screen(ScreenId id) const { return screens_[index_of(id)].get(); }

StandardWindow* Shell::ensure(ScreenId id) {
    auto& slot = screens_[index_of(id)];
    if (!slot) {
        slot = make_screen(id, *this);
        apply_accessible_names(*slot);
        install_close_handler(id, slot.get());
    }
    return slot.get();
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
    ensure(id)->present();
    if (QWidget* menu = screen(ScreenId::Form1)) menu->hide();
}

void Shell::back_to_menu(QWidget* calculator) {
    if (calculator) calculator->hide();
    ensure(ScreenId::Form1)->present();
}

void Shell::show_reference() { ensure(ScreenId::Form2)->present(); }

void Shell::show_about() { ensure(ScreenId::version)->present(); }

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
