#include "controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "assets.h"
#include "twips.h"

namespace zoltera::ui {

namespace {

void set_face(QWidget* widget, const QColor& face) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, BLACK);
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

void add_controls(QWidget& parent, std::span<const Control> rows) {
    for (const Control& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString text = QString::fromUtf8(row.text);
        const QString picture = QString::fromLatin1(row.picture);
        const QRect rect = twips_rect(row.twips);
        const QFont font = font_of(row.font);
        const QColor colour = row.colour.isValid() ? row.colour : WHITE;
        switch (row.kind) {
            case Kind::label:
            case Kind::framed_label: {
                const bool framed = row.kind == Kind::framed_label;
                QLabel* label = make_label(&parent, name, text, rect, font, colour, framed);
                label->setAlignment(row.alignment);
                if (framed) label->setMargin(4);
                break;
            }
            case Kind::text_button: make_text_button(&parent, name, text, rect, colour, font); break;
            case Kind::picture_button: make_picture_button(&parent, name, text, picture, rect, font); break;
            case Kind::image:
            case Kind::framed_image: make_image(&parent, name, picture, rect, row.kind == Kind::framed_image); break;
            case Kind::list: {
                auto* list = new QListWidget(&parent);
                list->setObjectName(name);
                list->setGeometry(rect);
                list->setFont(font);
                if (row.colour.isValid()) {
                    QPalette ink = list->palette();
                    ink.setColor(QPalette::Text, row.colour);
                    list->setPalette(ink);
                }
                list->setSortingEnabled(false);
                list->hide();
                break;
            }
        }
    }
}

void no_control_named(const QWidget& parent, const char* name) {
    throw std::logic_error("no control " + std::string(name) + " of that kind on " +
                           parent.objectName().toStdString());
}

QAbstractButton& button_named(QWidget& parent, const char* name) {
    return control_named<QAbstractButton>(parent, name);
}

}  // namespace zoltera::ui
