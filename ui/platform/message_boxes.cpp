#include "platform/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace zoltera::ui {

namespace {

QMessageBox::StandardButton standard(BoxButton button) {
    return button == BoxButton::ok ? QMessageBox::Ok : QMessageBox::Cancel;
}

}  // namespace

OpenBoxes& OpenBoxes::instance() {
    static OpenBoxes boxes;
    return boxes;
}

BoxButton MessageBoxes::ask(QWidget* parent, const MessageRequest& request) {
    OpenBoxes& open = OpenBoxes::instance();
    // Counted down however the answer ends.
    struct Counted {
        OpenBoxes& open;
        ~Counted() { --open.count_; }
    } counted{open};
    ++open.count_;
    ++open.opened_;
    emit open.opened();
    return show_box(parent, request);
}

BoxButton QtMessageBoxes::show_box(QWidget* parent, const MessageRequest& request) {
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setIcon(request.icon == BoxIcon::warning ? QMessageBox::Warning : QMessageBox::Question);
    QMessageBox::StandardButtons buttons;
    for (BoxButton button : request.buttons) buttons |= standard(button);
    box.setStandardButtons(buttons);
    box.setDefaultButton(standard(request.default_button));
    const bool has_cancel = request.buttons.contains(BoxButton::cancel);
    box.setEscapeButton(standard(has_cancel ? BoxButton::cancel : BoxButton::ok));
    // Once shown, the box takes the keyboard, also where no window manager
    // activates a new window.
    QMetaObject::invokeMethod(
        &box, [&box] { box.activateWindow(); }, Qt::QueuedConnection);
    box.exec();
    // The keyboard goes back to the window that asked, also where no window
    // manager hands the activation back.
    if (parent && parent->isVisible()) parent->window()->activateWindow();
    return box.clickedButton() == box.button(QMessageBox::Ok) ? BoxButton::ok : BoxButton::cancel;
}

MessageRequest warning_request(const QString& text) {
    return {ATTENTION_TITLE, text, BoxIcon::warning, {BoxButton::ok}, BoxButton::ok};
}

MessageRequest exit_request() {
    return {ATTENTION_TITLE,
            QStringLiteral("¿Realmente desea salir de esta aplicación?"),
            BoxIcon::question,
            {BoxButton::ok, BoxButton::cancel},
            BoxButton::cancel};
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_message_boxes.cpp"
