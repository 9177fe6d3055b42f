#include "report/report_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

#include "platform/core_text.h"
#include "platform/desktop_files.h"
#include "platform/message_boxes.h"
#include "report/project_dialog.h"
#include "report/report_document.h"
#include "report/report_files.h"
#include "report/report_text.h"
#include "screens/calculator_frame.h"
#include "widgets/window_action.h"

namespace zoltera::ui {

namespace {

QString choose_pdf_path(QWidget* parent, const QString& proposed) {
    return ask_save_path(parent, QStringLiteral("Exportar informe PDF"),
                         QStringLiteral("Documentos PDF (*.pdf)"), QStringLiteral("pdf"), proposed);
}

bool choose_printer(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir informe"));
    const bool chosen = dialog.exec() == QDialog::Accepted;
    give_back_keyboard(parent);
    return chosen;
}

QString report_title(const report::ReportData& data) {
    return QStringLiteral("Informe de cálculo · %1 · %2")
        .arg(report::text(data.building), report::text(date_text(data.date)));
}

}  // namespace

ReportDialogs system_report_dialogs() {
    return {choose_pdf_path, choose_printer, [] { return QDate::currentDate(); },
            [](QWidget* parent, const ProjectInfo& current) {
                auto project = ask_project(parent, current);
                give_back_keyboard(parent);
                return project;
            }};
}

ReportActions::ReportActions(CalculatorFrame& screen, MessageBoxes& boxes)
    : QObject(&screen), screen_(screen), boxes_(boxes), dialogs_(system_report_dialogs()) {
    setObjectName(QStringLiteral("report_actions"));
    print_ = add_action(QStringLiteral("Imprimir informe…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                        &ReportActions::print);
    export_ = add_action(QStringLiteral("Exportar informe PDF…"),
                         QKeySequence(Qt::CTRL | Qt::Key_E), &ReportActions::export_pdf);
    copy_ = add_action(QStringLiteral("Copiar resultados"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ReportActions::copy);

    menu_ = new QMenu(&screen);
    menu_->setObjectName(QStringLiteral("report_menu"));
    menu_->addActions({print_, export_, copy_});
    project_ = new QAction(QStringLiteral("Datos del proyecto…"), this);
    connect(project_, &QAction::triggered, this, &ReportActions::edit_project);
    menu_->addSeparator();
    menu_->addAction(project_);
    connect(menu_, &QMenu::aboutToShow, this, &ReportActions::update_enabled);

    // The result boxes decide what is shown; a right click on them opens
    // the report's menu instead of their edit menu.
    for (TextBox box : {TextBox::txtva, TextBox::txtp}) {
        QLineEdit* edit = result_box(box);
        connect(edit, &QLineEdit::textChanged, this, &ReportActions::update_enabled);
        edit->installEventFilter(this);
    }
    screen.installEventFilter(this);
    // Where an input has the keyboard, the report's keys still reach the
    // report while a result is shown.
    for (QWidget* child : screen.findChildren<QWidget*>()) child->installEventFilter(this);
    update_enabled();
}

QAction* ReportActions::add_action(const QString& text, const QKeySequence& keys,
                                   void (ReportActions::*run)()) {
    QAction* action = add_window_action(screen_, this, text, keys);
    connect(action, &QAction::triggered, this, run);
    return action;
}

QLineEdit* ReportActions::result_box(TextBox box) const {
    return screen_.findChild<QLineEdit*>(qt_text(control_name(box)));
}

std::optional<report::ReportData> ReportActions::gather_shown() const {
    const std::optional<CalculationRecord> record = screen_.shown_record();
    if (!record) return std::nullopt;
    return zoltera::report::report_data(*record, report::calendar_date(dialogs_.today()),
                                        screen_.project());
}

void ReportActions::update_enabled() {
    const bool shown = screen_.shown_record().has_value();
    for (QAction* action : {print_, export_, copy_}) action->setEnabled(shown);
}

void ReportActions::show_menu(const QPoint& global) {
    update_enabled();
    menu_->popup(global);
}

bool ReportActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->keyCombination() ==
            QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        // Shift+F10 asks for the context menu as the Menu key does: the
        // window hands the request to the control that has the keyboard.
        if (QWindow* window = screen_.windowHandle()) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QCoreApplication::sendEvent(window, &request);
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        const bool on_result = watched == result_box(TextBox::txtva) ||
                               watched == result_box(TextBox::txtp);
        // Reaching the window, the request comes from its ground or from a
        // child that has no menu of its own. Of a click only labels and
        // pictures open the report's menu, not buttons or lists; asked from
        // the keyboard (the Menu key, Shift+F10) it opens whichever control
        // without a menu of its own has the keyboard.
        const bool keyboard = request->reason() == QContextMenuEvent::Keyboard;
        const bool ground =
            watched == &screen_ &&
            (keyboard || screen_.childAt(request->pos()) == nullptr ||
             qobject_cast<QLabel*>(screen_.childAt(request->pos())));
        if (on_result || ground) {
            show_menu(request->globalPos());
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride && print_->isEnabled()) {
        // A text box keeps some keys for itself (on X11 Ctrl+E moves to the
        // end of the line); while a result is shown the report's keys go to
        // the report, whoever claimed them before.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : {print_, export_, copy_}) {
            if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ReportActions::ensure_project() {
    if (!screen_.project().empty() || !dialogs_.project) return true;
    const std::optional<ProjectInfo> project = dialogs_.project(&screen_, screen_.project());
    if (!project) return false;
    screen_.set_project(*project);
    return true;
}

void ReportActions::edit_project() {
    if (!dialogs_.project) return;
    if (auto project = dialogs_.project(&screen_, screen_.project())) screen_.set_project(*project);
}

void ReportActions::warn(const QString& text) { boxes_.ask(&screen_, warning_request(text)); }

void ReportActions::copy() {
    const auto data = gather_shown();
    if (!data) return;
    QGuiApplication::clipboard()->setText(report::report_text(*data));
}

QString ReportActions::proposed_path(const report::ReportData& data) const {
    return QDir(documents_folder()).filePath(report::text(proposed_file_name(data)));
}

bool ReportActions::write_pdf(const report::ReportData& data, const QString& path,
                              const QPageLayout* layout) {
    const QString shown_path = QDir::toNativeSeparators(path);
    if (target_at(path) == Target::not_a_file) {
        warn(QFileInfo(path).isDir()
                 ? QStringLiteral("No se ha guardado el informe: «%1» es una carpeta. Elija un "
                                  "nombre de archivo.")
                       .arg(shown_path)
                 : QStringLiteral("No se ha guardado el informe: «%1» no es un archivo corriente "
                                  "(es un dispositivo, una tubería o un socket) y no se "
                                  "reemplaza. Elija otro nombre de archivo.")
                       .arg(shown_path));
        return false;
    }
    const report::ReportDocument document(data);
    WriteFailure failure;
    const bool written =
        layout ? report::write_pdf(document, path, report_title(data), *layout, &failure)
               : report::write_pdf(document, path, report_title(data), &failure);
    if (!written) {
        warn(QStringLiteral("No se ha podido guardar el informe en «%1»: %2")
                 .arg(shown_path, failure_sentences(failure)));
    }
    return written;
}

void ReportActions::export_pdf() {
    if (!screen_.shown_record() || !ensure_project()) return;
    const auto data = gather_shown();
    if (!data) return;
    const QString path = dialogs_.save_path(&screen_, proposed_path(*data));
    if (path.isEmpty()) return;
    write_pdf(*data, path, nullptr);
}

void ReportActions::print() {
    if (!screen_.shown_record() || !ensure_project()) return;
    const auto data = gather_shown();
    if (!data) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_title(*data));
    report::ReportDocument::set_page(printer);
    // A print to a file is proposed the path the export proposes; the
    // printer stays the system's default one where there is one.
    printer.setOutputFileName(proposed_path(*data));
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!dialogs_.set_up_printer(&screen_, printer)) return;
    // A print to a file is written as the export writes it: whole, or not
    // at all with a warning, never over anything but a regular file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QPageLayout layout = printer.pageLayout();
        write_pdf(*data, printer.outputFileName(), &layout);
        return;
    }
    const report::ReportDocument document(*data);
    if (!report::print(document, printer)) {
        const QString target = printer.outputFileName().isEmpty()
                                   ? printer.printerName()
                                   : QDir::toNativeSeparators(printer.outputFileName());
        warn(QStringLiteral(
                 "No se ha podido imprimir el informe en «%1». Compruebe la impresora elegida.")
                 .arg(target));
    }
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_report_actions.cpp"
