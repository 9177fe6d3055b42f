// A drop-down combo box with an editable text field whose text is always
// its default or one of its items. A choice from the list (mouse, or the
// Up/Down/Page keys) puts the item in the field and emits activated, also
// for the item already shown; any other change of the field (typing,
// deleting, pasting, undo) puts the default back at once. Enter and leaving
// the field never select or add an item. A default that is no item stands
// for the item that reads the same, blanks around it ignored ("12" for
// "12 "): the Up/Down/Page keys move from that item.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>
#include <utility>

namespace zoltera::ui {

class SelectionCombo : public QComboBox {
    Q_OBJECT
public:
    // `initial_text` is what the field shows at first; empty means the
    // default.
    SelectionCombo(QWidget* parent, const QString& name, const QStringList& items,
                   const QString& default_text, const QString& initial_text = {});

    const QString& default_text() const { return default_text_; }

    // Set: a change of the field that is no choice (typing, deleting,
    // pasting) runs this instead of the guard, and the owner puts back what
    // the field must show (show).
    void set_edit_handler(std::function<void()> handler) { edit_handler_ = std::move(handler); }
    // A write from the owner: the text is put in the field, with the list's
    // current item in step; no guard runs. Emits no activated.
    void show(const QString& text);

    // A write from code: the text is put in the field and the guard runs,
    // so anything but the default ends as the default. Emits no activated.
    void write_text(const QString& text);

    // A locked combo keeps its text: no typing, no list, no arrow keys; it
    // can still take the focus.
    void set_locked(bool locked);
    bool is_locked() const { return locked_; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel would change the entry without the field taking the focus.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Puts `kept` back in the field and as the list's current item.
    void guard(const QString& kept);
    // The user changed the field without a choice.
    void edited();
    // The item the field's text stands for when it is no item, or -1.
    int stand_in() const;
    // Puts `text` in the field with the list's current item kept in step,
    // so that the toolkit never finds a field that differs from its item.
    void put(const QString& text);

    QString default_text_;
    std::function<void()> edit_handler_;
    bool locked_ = false;
};

}  // namespace zoltera::ui
