// Saving and opening calculations on a calculator screen: Ctrl+S "Guardar
// cálculo" (asks for a name the first time), Ctrl+Shift+S "Guardar cálculo
// como…", Ctrl+O "Abrir cálculo…", as shortcuts of the window and in the
// screen's context menu after the report's entries, with "Abrir reciente"
// (the last five files). Saving needs a result shown; without one the two
// save actions are disabled and do nothing. A .zoltera file dropped on the
// screen is opened. The dialogs go through CalculationDialogs, every
// warning through the message-box seam.
#pragma once

#include <QDate>
#include <QKeySequence>
#include <QObject>
#include <QStringList>
#include <functional>

#include "screens/navigator.h"
#include "zoltera/files/calculation_file.h"

class QAction;
class QMenu;
class QWidget;

namespace zoltera::ui {

class CalculatorFrame;
class MessageBoxes;

struct CalculationDialogs {
    // The path to save into, proposed `proposed`; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& proposed)> save_path;
    // The file to open, the dialog starting in `folder`; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> open_path;
    std::function<QDate()> today;
};

// The platform's file dialogs, today's date.
CalculationDialogs system_calculation_dialogs();

inline constexpr int RECENT_FILES_KEPT = 5;

// The files opened or saved last, the latest first, kept in the user's
// settings.
QStringList recent_calculation_files();
void note_recent_calculation_file(const QString& path);

class CalculationActions : public QObject {
    Q_OBJECT
public:
    // Attaches the actions to the screen, which owns them. `navigator`
    // opens the screen of another building for a file of that building.
    CalculationActions(CalculatorFrame& screen, BuildingKind kind, Navigator& navigator,
                       MessageBoxes& boxes);

    void set_dialogs(CalculationDialogs dialogs) { dialogs_ = std::move(dialogs); }

    QAction* save_action() const { return save_; }
    QAction* save_as_action() const { return save_as_; }
    QAction* open_action() const { return open_; }
    QMenu* recent_menu() const { return recent_; }
    BuildingKind kind() const { return kind_; }
    // The file the screen's calculation was last saved into or opened
    // from; empty before.
    const QString& current_file() const { return current_file_; }

    void save();
    void save_as();
    void open();
    // Opens the file as the user's choice does: a bad file warns and
    // changes nothing; a file of another building opens on that
    // building's screen.
    void open_file(const QString& path);
    // Makes `saved`, read from `path`, again on this screen.
    void replay(const SavedCalculation& saved, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* add_action(const QString& text, const QKeySequence& keys, void (CalculationActions::*run)());
    void update_enabled();
    void fill_recent();
    void save_into(const QString& path);
    QString proposed_path() const;

    CalculatorFrame& screen_;
    BuildingKind kind_;
    Navigator& navigator_;
    MessageBoxes& boxes_;
    CalculationDialogs dialogs_;
    QAction* save_ = nullptr;
    QAction* save_as_ = nullptr;
    QAction* open_ = nullptr;
    QMenu* recent_ = nullptr;
    QString current_file_;
};

// Reads the file at `path` and opens it on its building's screen. A file
// that cannot be opened warns over `asker` and changes no screen. Returns
// true when the calculation was made again on its screen.
bool open_calculation_file(const QString& path, Navigator& navigator, MessageBoxes& boxes,
                           QWidget* asker);

// The screen that shows calculations of `kind`.
ScreenId screen_of(BuildingKind kind);

// Saving and opening for one of the three calculator screens.
CalculationActions* attach_calculation_files(CalculatorFrame& screen, BuildingKind kind,
                                             Navigator& navigator, MessageBoxes& boxes);

}  // namespace zoltera::ui
