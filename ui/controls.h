// The controls of the screens: each screen is a table of rows, one named
// control a row, at its place in twips with its look; add_controls builds
// them in the table's order, which is also their Tab order.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

#include "look.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolButton;

namespace zoltera::ui {

enum class Kind {
    label,           // text on the ground
    framed_label,    // text in a single frame, 4 px from it
    text_button,     // a command button showing only its caption
    picture_button,  // a command button with its picture above the caption, on a white face
    image,           // a picture at its own size from the top-left corner
    framed_image,    // the same in a single frame
    list,            // a list of lines, unsorted, hidden at first
};

struct Control {
    const char* name;
    Kind kind;
    QRect twips;                    // left, top, width, height
    const char* text = "";          // a label's text or a button's caption, UTF-8
    FontRole font = FontRole::text;
    QColor colour = {};             // a label's or list's ink, a text button's face; none: white
    const char* picture = "";       // an image's or picture button's picture
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;  // a label's text
};

void add_controls(QWidget& parent, std::span<const Control> rows);

// Throws: a name that is not in the table is a fault of the program.
[[noreturn]] void no_control_named(const QWidget& parent, const char* name);

// The control built from the row named `name`, of the type its kind makes.
template <class T>
T& control_named(QWidget& parent, const char* name) {
    T* control = parent.findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr) no_control_named(parent, name);
    return *control;
}

QAbstractButton& button_named(QWidget& parent, const char* name);

// The single controls, placed in pixels.

// A label with a transparent ground.
QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                   const QFont& font, const QColor& colour = WHITE, bool border = false);

// A command button showing only its caption, on the face colour given.
QPushButton* make_text_button(QWidget* parent, const QString& name, const QString& caption,
                              const QRect& rect, const QColor& face, const QFont& font);

// A command button with its picture above the caption, on a white face.
// An empty caption shows the picture alone.
QToolButton* make_picture_button(QWidget* parent, const QString& name, const QString& caption,
                                 const QString& picture, const QRect& rect, const QFont& font);

// A picture at its own size from the top-left corner, with an optional
// single border.
QLabel* make_image(QWidget* parent, const QString& name, const QString& picture, const QRect& rect,
                   bool border);

}  // namespace zoltera::ui
