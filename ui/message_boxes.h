// The one way every screen shows a modal message box. Production uses
// QtMessageBoxes; tests install a scripted answerer.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace zoltera::ui {

enum class BoxIcon { warning, question };
enum class BoxButton { ok, cancel };

struct MessageRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::warning;
    QList<BoxButton> buttons{BoxButton::ok};
    BoxButton default_button = BoxButton::ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally over `parent` and returns the answer. Escape or
    // the close box answer Cancel where there is one, OK otherwise.
    virtual BoxButton ask(QWidget* parent, const MessageRequest& request) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    BoxButton ask(QWidget* parent, const MessageRequest& request) override;
};

inline const QString ATTENTION_TITLE = QStringLiteral("ATENCIÓN");

// Every warning of the system: warning icon, title "ATENCIÓN", OK only.
MessageRequest warning_request(const QString& text);
// The exit question: question icon, OK and Cancel, Cancel the default.
MessageRequest exit_request();

}  // namespace zoltera::ui
