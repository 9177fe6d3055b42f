#include "project/screen_replay.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>

#include "screens/calculator_frame.h"
#include "zoltera/calculation_replay.h"
#include "platform/core_text.h"
#include "platform/message_boxes.h"
#include "widgets/selection_combo.h"

namespace zoltera::ui {

namespace {

template <class T>
T* control_of(CalculatorFrame& screen, std::string_view name) {
    return screen.findChild<T*>(qt_text(name), Qt::FindDirectChildrenOnly);
}

// A choice from the list, as the user's click on the entry makes it: the
// entry becomes the current one and the list reports it activated.
void choose(SelectionCombo* combo, const QString& entry) {
    const int row = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) return;  // the reading took only entries the screen offers
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

}  // namespace

void replay_on_screen(CalculatorFrame& screen, const SavedCalculation& saved,
                      MessageBoxes& boxes, const QString& file) {
    // The user's typing: each change of a count box runs its check.
    for (const auto& [box, text] : saved.typed) {
        if (auto* edit = control_of<QLineEdit>(screen, control_name(box)))
            edit->setText(qt_text(text));
    }
    for (const auto& [combo, entry] : saved.chosen) {
        if (auto* list = control_of<SelectionCombo>(screen, control_name(combo)))
            choose(list, qt_text(entry));
    }
    // CALCULAR, as a click runs it.
    if (auto* calculate = control_of<QAbstractButton>(screen, "Command1")) calculate->click();
    auto* bar = control_of<QScrollBar>(screen, "hscvas");
    auto* unit = control_of<SelectionCombo>(screen, control_name(ComboBox::cboun));
    // The bar moved to the saved tank as a drag moves it: one change of
    // value, which runs the model's step (and its warning, if it refuses).
    if (bar != nullptr && bar->isEnabled()) bar->setValue(saved.position);
    if (unit != nullptr && unit->currentText() != qt_text(unit_text(saved.unit)))
        choose(unit, qt_text(unit_text(saved.unit)));

    const QString volume_now = control_of<QLineEdit>(screen, control_name(TextBox::txtva))->text();
    const QString power_now = control_of<QLineEdit>(screen, control_name(TextBox::txtp))->text();
    const QString unit_now = unit ? unit->currentText() : QString();
    if (volume_now != qt_text(saved_figure_text(saved.volume)) ||
        power_now != qt_text(saved_figure_text(saved.power)) ||
        unit_now != qt_text(unit_text(saved.unit))) {
        boxes.ask(&screen, warning_request(qt_text(figures_differ_text(
                               QDir::toNativeSeparators(file).toStdString(), saved,
                               volume_now.toStdString(), power_now.toStdString(),
                               unit_now.toStdString()))));
    }
}

}  // namespace zoltera::ui
