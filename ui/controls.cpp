#include "controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "assets.h"
#include "screen_style.h"

namespace zoltera::ui {

namespace {

// Return and keypad Enter press the focused button, as Space does: on the
// desktop this program's users come from, Enter presses the focused button.
// Outside a dialog the toolkit's buttons answer only Space. A key held down
// presses once.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

void press_on_enter(QAbstractButton* button) { button->installEventFilter(new EnterPresses(button)); }

// The face in its flat colour, the focus as a clear ring (screen_style.h).
void set_face(QWidget* widget, const QColor& face) {
    widget->setStyle(button_style());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                   const QFont& font, const QColor& colour, bool border) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

QPushButton* make_text_button(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& rect, const QColor& face, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(font);
    button->setAutoDefault(false);
    press_on_enter(button);
    set_face(button, face);
    return button;
}

QToolButton* make_picture_button(QWidget* parent, const QString& name, const QString& caption,
                                 const QString& picture, const QRect& rect, const QFont& font) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(font);
    button->setText(caption);
    const QPixmap pixmap = asset_pixmap(picture);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.isNull() ? QSize(50, 40) : pixmap.deviceIndependentSize().toSize());
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    press_on_enter(button);
    set_face(button, WHITE);
    return button;
}

QLabel* make_image(QWidget* parent, const QString& name, const QString& picture, const QRect& rect,
                   bool border) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(rect);
    image->setPixmap(asset_pixmap(picture));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (border) {
        image->setFrameShape(QFrame::Box);
        image->setFrameShadow(QFrame::Plain);
        image->setLineWidth(1);
    }
    return image;
}

}  // namespace zoltera::ui
