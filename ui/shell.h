// The shell: starts on the main menu, creates each screen on its first
// showing and afterwards only hides and shows it, and ends the program
// after the exit question. It owns the six screens and the message-box
// seam that every screen uses.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include "message_boxes.h"

class QWidget;

namespace zoltera::ui {

class StandardWindow;

enum class ScreenId { Form1, viviendas, hoteles, polideportivo, Form2, version };
inline constexpr std::array<ScreenId, 6> ALL_SCREENS = {
    ScreenId::Form1, ScreenId::viviendas, ScreenId::hoteles,
    ScreenId::polideportivo, ScreenId::Form2, ScreenId::version};

class Shell : public QObject {
    Q_OBJECT
public:
    explicit Shell(MessageBoxes& boxes, QObject* parent = nullptr);
    ~Shell() override;

    // Creates and shows the menu; nothing else is created.
    void start();

    // The screen, or nullptr while it has not been created.
    QWidget* screen(ScreenId id) const;

    // Menu buttons: show the calculator screen (creating it on first use),
    // then hide the menu.
    void open_calculator(ScreenId id);
    // ATRAS of a calculator screen: hide it, then show the menu again.
    void back_to_menu(QWidget* calculator);
    // VARIOS: the reference screen over the calculator screen.
    void show_reference();
    // "&v1.0": the about screen over the menu; one only.
    void show_about();

    // Asks the exit question over `asker`; on OK closes all six screens,
    // ending with `asker`, and emits exit_confirmed, on which the program
    // ends with status 0 (end_program_on_exit). Returns true when the
    // program is ending.
    bool confirm_exit(QWidget* asker);

    MessageBoxes& message_boxes() { return boxes_; }

signals:
    void exit_confirmed();

private:
    StandardWindow* ensure(ScreenId id);
    void install_close_handler(ScreenId id, StandardWindow* window);

    MessageBoxes& boxes_;
    std::array<std::unique_ptr<StandardWindow>, ALL_SCREENS.size()> screens_;
    bool closing_all_ = false;
};

}  // namespace zoltera::ui
