#include "project/calculation_actions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>

#include "platform/core_text.h"
#include "platform/desktop_files.h"
#include "platform/message_boxes.h"
#include "project/calculation_files.h"
#include "project/screen_replay.h"
#include "screens/calculator_frame.h"
#include "widgets/window_action.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/files/calculation_replay.h"

namespace zoltera::ui {

namespace {

const QString SUFFIX = QStringLiteral("zoltera");
const QString FILE_FILTER = QStringLiteral("Cálculos de ZOLTERA (*.zoltera)");
const QString RECENT_KEY = QStringLiteral("calculos/recientes");

// The user's settings of the program are an INI file of their own.
const QString SETTINGS_NAME = QStringLiteral("zoltera");

QString shown_path(const QString& path) { return QDir::toNativeSeparators(path); }

QString choose_save_path(QWidget* parent, const QString& proposed) {
    return ask_save_path(parent, QStringLiteral("Guardar cálculo"), FILE_FILTER, SUFFIX, proposed);
}

QString choose_open_path(QWidget* parent, const QString& folder) {
    return ask_open_path(parent, QStringLiteral("Abrir cálculo"), FILE_FILTER, folder);
}

// The first .zoltera file of a drag, or nothing.
QString dropped_calculation(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(SUFFIX, Qt::CaseInsensitive) == 0) {
            return url.toLocalFile();
        }
    }
    return {};
}

CalculatorFrame* calculator_screen(BuildingKind kind) {
    const QString name = qt_text(building_key(kind));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            if (auto* frame = qobject_cast<CalculatorFrame*>(widget)) return frame;
        }
    }
    return nullptr;
}

CalculationActions* actions_of(CalculatorFrame* screen) {
    return screen ? screen->findChild<CalculationActions*>(QStringLiteral("calculation_actions"))
                  : nullptr;
}

void warn(MessageBoxes& boxes, QWidget* over, const QString& text) {
    boxes.ask(over, warning_request(text));
}

}  // namespace

CalculationDialogs system_calculation_dialogs() {
    return {choose_save_path, choose_open_path, [] { return QDate::currentDate(); }};
}

QStringList recent_calculation_files() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    return settings.value(RECENT_KEY).toStringList().mid(0, RECENT_FILES_KEPT);
}

void note_recent_calculation_file(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recent_calculation_files();
    files.removeAll(absolute);
    files.prepend(absolute);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, SETTINGS_NAME, SETTINGS_NAME);
    settings.setValue(RECENT_KEY, files.mid(0, RECENT_FILES_KEPT));
}

ScreenId screen_of(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return ScreenId::viviendas;
        case BuildingKind::hotel: return ScreenId::hoteles;
        case BuildingKind::sports_centre: return ScreenId::polideportivo;
    }
    return ScreenId::viviendas;
}

bool open_calculation_file(const QString& path, Navigator& navigator, MessageBoxes& boxes,
                           QWidget* asker) {
    const std::string named = shown_path(path).toStdString();
    const FileBytes file = read_calculation_bytes(path);
    if (!file.bytes) {
        warn(boxes, asker, qt_text(cannot_open_text(named, file.problem.toStdString())));
        return false;
    }
    const CalculationFileReading reading = read_calculation_file(
        std::string_view(file.bytes->constData(), static_cast<std::size_t>(file.bytes->size())));
    if (!reading.calculation) {
        warn(boxes, asker, qt_text(cannot_open_text(named, reading.problem)));
        return false;
    }
    const SavedCalculation& saved = *reading.calculation;
    if (const auto refusal = calculation_refusal(saved)) {
        warn(boxes, asker, qt_text(gives_no_result_text(named, *refusal)));
        return false;
    }
    CalculatorFrame* target = calculator_screen(saved.kind);
    if (target == nullptr || !target->isVisible()) {
        // Another building's screen takes the place of the asking one.
        auto* asking_calculator = qobject_cast<CalculatorFrame*>(asker);
        if (asking_calculator != nullptr && asking_calculator != target)
            navigator.back_to_menu(asking_calculator);
        navigator.open_calculator(screen_of(saved.kind));
        target = calculator_screen(saved.kind);
    }
    CalculationActions* actions = actions_of(target);
    if (actions == nullptr) return false;
    actions->replay(saved, path);
    return true;
}

CalculationActions::CalculationActions(CalculatorFrame& screen, BuildingKind kind,
                                       Navigator& navigator, MessageBoxes& boxes)
    : QObject(&screen),
      screen_(screen),
      kind_(kind),
      navigator_(navigator),
      boxes_(boxes),
      dialogs_(system_calculation_dialogs()) {
    setObjectName(QStringLiteral("calculation_actions"));
    save_ = add_action(QStringLiteral("Guardar cálculo"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       &CalculationActions::save);
    save_as_ = add_action(QStringLiteral("Guardar cálculo como…"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          &CalculationActions::save_as);
    open_ = add_action(QStringLiteral("Abrir cálculo…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                       &CalculationActions::open);
    recent_ = new QMenu(QStringLiteral("Abrir reciente"), &screen);
    recent_->setObjectName(QStringLiteral("recent_menu"));
    connect(recent_, &QMenu::aboutToShow, this, &CalculationActions::fill_recent);

    // Beside the report's entries, in the one menu of the screen.
    if (auto* menu = screen.findChild<QMenu*>(QStringLiteral("report_menu"))) {
        menu->addSeparator();
        menu->addActions({save_, save_as_, open_});
        menu->addMenu(recent_);
        connect(menu, &QMenu::aboutToShow, this, &CalculationActions::update_enabled);
    }
    for (TextBox box : {TextBox::txtva, TextBox::txtp}) {
        if (auto* edit = screen.findChild<QLineEdit*>(qt_text(control_name(box))))
            connect(edit, &QLineEdit::textChanged, this, &CalculationActions::update_enabled);
    }
    // A file dragged from a file manager may land on any control.
    screen.setAcceptDrops(true);
    screen.installEventFilter(this);
    for (QWidget* child : screen.findChildren<QWidget*>()) child->installEventFilter(this);
    update_enabled();
}

QAction* CalculationActions::add_action(const QString& text, const QKeySequence& keys,
                                        void (CalculationActions::*run)()) {
    QAction* action = add_window_action(screen_, this, text, keys);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void CalculationActions::update_enabled() {
    const bool shown = screen_.shown_record().has_value();
    save_->setEnabled(shown);
    save_as_->setEnabled(shown);
}

void CalculationActions::fill_recent() {
    recent_->clear();
    const QStringList files = recent_calculation_files();
    if (files.isEmpty()) {
        recent_->addAction(QStringLiteral("(ninguno)"))->setEnabled(false);
        return;
    }
    int number = 1;
    for (const QString& path : files) {
        const QFileInfo info(path);
        QAction* action = recent_->addAction(QStringLiteral("&%1 %2  (%3)")
                                                 .arg(number++)
                                                 .arg(info.fileName(),
                                                      shown_path(info.absolutePath())));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { open_file(path); });
    }
}

QString CalculationActions::proposed_path() const {
    if (!current_file_.isEmpty()) return current_file_;
    const QString date = dialogs_.today().toString(Qt::ISODate);
    return QDir(documents_folder())
        .filePath(qt_text(proposed_calculation_file_name(kind_, date.toStdString())));
}

void CalculationActions::save() {
    if (!screen_.shown_record()) return;
    if (current_file_.isEmpty()) {
        save_as();
        return;
    }
    save_into(current_file_);
}

void CalculationActions::save_as() {
    if (!screen_.shown_record()) return;
    const QString path = dialogs_.save_path(&screen_, proposed_path());
    if (path.isEmpty()) return;
    save_into(path);
}

void CalculationActions::save_into(const QString& path) {
    const auto record = screen_.shown_record();
    if (!record) return;
    const std::string date = dialogs_.today().toString(Qt::ISODate).toStdString();
    const SavedCalculation saved =
        saved_calculation_of(*record, screen_.project(), ZOLTERA_PROGRAM_VERSION, date);
    WriteFailure failure;
    if (!write_file_safely(path, QByteArray::fromStdString(calculation_file_text(saved)),
                           &failure)) {
        warn(boxes_, &screen_,
             QStringLiteral("No se ha podido guardar el cálculo en «%1»: %2")
                 .arg(shown_path(path), failure_sentences(failure)));
        return;
    }
    current_file_ = path;
    note_recent_calculation_file(path);
}

void CalculationActions::open() {
    const QString folder =
        current_file_.isEmpty() ? documents_folder() : QFileInfo(current_file_).absolutePath();
    const QString path = dialogs_.open_path(&screen_, folder);
    if (path.isEmpty()) return;
    open_file(path);
}

void CalculationActions::open_file(const QString& path) {
    open_calculation_file(path, navigator_, boxes_, &screen_);
}

void CalculationActions::replay(const SavedCalculation& saved, const QString& path) {
    replay_on_screen(screen_, saved, boxes_, path);
    screen_.set_project(saved.project);
    current_file_ = path;
    note_recent_calculation_file(path);
}

bool CalculationActions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (dropped_calculation(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = dropped_calculation(drop->mimeData());
            if (path.isEmpty()) break;
            drop->acceptProposedAction();
            // Opened once the drag has ended: its warnings are modal.
            QTimer::singleShot(0, this, [this, path] { open_file(path); });
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

CalculationActions* attach_calculation_files(CalculatorFrame& screen, BuildingKind kind,
                                             Navigator& navigator, MessageBoxes& boxes) {
    return new CalculationActions(screen, kind, navigator, boxes);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_calculation_actions.cpp"
