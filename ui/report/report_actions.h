// The calculation report on a calculator screen: three actions, Ctrl+P
// "Imprimir informe…", Ctrl+E "Exportar informe PDF…" and Ctrl+Shift+C
// "Copiar resultados", as shortcuts of the window and as a context menu
// that a right click opens on the screen's ground, labels, pictures and
// two result boxes, and the Menu key or Shift+F10 on any control without a
// menu of its own. They are enabled only while the screen shows a result;
// without one they do nothing at all. None of them changes the screen or
// its model. The dialogs they open go through ReportDialogs, the warnings
// through the message-box seam.
#pragma once

#include <QDate>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "report/report_data.h"
#include "zoltera/files/project_info.h"
#include "zoltera/sizing/sizing_view.h"

class QAction;
class QLineEdit;
class QMenu;
class QPageLayout;
class QPrinter;
class QWidget;

namespace zoltera::ui {

class CalculatorFrame;
class MessageBoxes;

struct ReportDialogs {
    // The path chosen for the PDF, proposed `proposed`; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& proposed)> save_path;
    // Lets the user choose and set up the printer; false when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> set_up_printer;
    std::function<QDate()> today;
    // Asks the project's identification, filled with `current`; none when
    // cancelled. Left empty, nothing is asked.
    std::function<std::optional<ProjectInfo>(QWidget* parent, const ProjectInfo& current)>
        project;
};

// The platform's save and print dialogs, today's date, the project dialog.
ReportDialogs system_report_dialogs();

class ReportActions : public QObject {
    Q_OBJECT
public:
    // Attaches the actions to the screen; the screen owns them. The report
    // is that of the calculation the screen shows (its record).
    ReportActions(CalculatorFrame& screen, MessageBoxes& boxes);

    void set_dialogs(ReportDialogs dialogs) { dialogs_ = std::move(dialogs); }

    QAction* print_action() const { return print_; }
    QAction* export_action() const { return export_; }
    QAction* copy_action() const { return copy_; }
    // "Datos del proyecto…": edits the project of the screen's calculation.
    QAction* project_action() const { return project_; }
    QMenu* menu() const { return menu_; }

    void print();
    void export_pdf();
    void copy();
    void edit_project();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* add_action(const QString& text, const QKeySequence& keys,
                        void (ReportActions::*run)());
    std::optional<report::ReportData> gather_shown() const;
    void update_enabled();
    void show_menu(const QPoint& global);
    void warn(const QString& text);
    // Where the export's dialog and the print dialog's "to a file" start:
    // the desktop's documents folder, or the home folder.
    QString proposed_path(const report::ReportData& data) const;
    // Writes the report to `path` (laid out on `layout`, or A4 when null),
    // warning naming the path when it is not written; a target that is not
    // a regular file is refused before anything is written.
    bool write_pdf(const report::ReportData& data, const QString& path,
                   const QPageLayout* layout);
    // The first report of a calculation asks for its project; false when
    // that question was cancelled.
    bool ensure_project();

    QLineEdit* result_box(TextBox box) const;

    CalculatorFrame& screen_;
    MessageBoxes& boxes_;
    ReportDialogs dialogs_;
    QAction* print_ = nullptr;
    QAction* export_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* project_ = nullptr;
    QMenu* menu_ = nullptr;
};

// The report for one of the three calculator screens.
inline ReportActions* attach_report(CalculatorFrame& screen, MessageBoxes& boxes) {
    return new ReportActions(screen, boxes);
}

}  // namespace zoltera::ui
