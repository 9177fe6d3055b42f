// Builders for the controls of the screens: each places one named control
// at its position in twips with its look. Screens are tables of these calls.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zoltera::ui {

inline const QColor WHITE{0xFF, 0xFF, 0xFF};

// A label with a transparent ground.
QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                   const QFont& font, const QColor& colour = WHITE, bool border = false);

// Every button pressed by the mouse, Space, Return or keypad Enter while it
// has the focus, and by its access key.
//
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
