#include "widgets/selection_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "platform/action_gate.h"
#include "look/look.h"

namespace zoltera::ui {

SelectionCombo::SelectionCombo(QWidget* parent, const QString& name, const QStringList& items,
                               const QString& default_text, const QString& initial_text)
    : QComboBox(parent), default_text_(default_text) {
    setObjectName(name);
    setEditable(true);
    // The toolkit would otherwise complete typed text, add it to the list
    // on Enter, or select an item whose text was typed.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFont(font_of(FontRole::box));
    QPalette black = palette();
    black.setColor(QPalette::Text, BLACK);
    setPalette(black);
    addItems(items);
    put(initial_text.isEmpty() ? default_text : initial_text);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SelectionCombo::edited);
}

void SelectionCombo::write_text(const QString& text) {
    put(text);
    guard(default_text_);
}

void SelectionCombo::show(const QString& text) { put(text); }

void SelectionCombo::edited() {
    if (edit_handler_) {
        edit_handler_();
    } else {
        guard(default_text_);
    }
}

// The list's current item is kept in step too: a field edited into another
// item's text (a paste of "kW" over "kcal/h") would otherwise select that
// item when the field is left, as if it had been chosen.
void SelectionCombo::guard(const QString& kept) { put(kept); }

void SelectionCombo::put(const QString& text) {
    const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (currentIndex() != item) setCurrentIndex(item);
    if (lineEdit()->text() != text) setEditText(text);
}

int SelectionCombo::stand_in() const {
    const QString shown = lineEdit()->text().trimmed();
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).trimmed() == shown) return i;
    }
    return -1;
}

void SelectionCombo::set_locked(bool locked) {
    locked_ = locked;
    lineEdit()->setReadOnly(locked);
}

void SelectionCombo::showPopup() {
    if (!locked_ && action_gate::admits(this)) QComboBox::showPopup();
}

void SelectionCombo::keyPressEvent(QKeyEvent* event) {
    if (locked_ || !action_gate::admits(this)) {
        switch (event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_F4: event->accept(); return;
            default: break;
        }
    }
    const bool moves = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                        event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) &&
                       !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    const int item = moves && currentIndex() < 0 ? stand_in() : -1;
    if (item < 0) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QString shown = lineEdit()->text();
    put(itemText(item));
    QComboBox::keyPressEvent(event);
    if (currentIndex() == item) put(shown);  // nothing there to move to
}

void SelectionCombo::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_selection_combo.cpp"
