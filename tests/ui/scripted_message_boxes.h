// Answers message boxes from a script and records every request. By default
// a box is answered at once; a test may let the "user" read each box for a
// while, during which a real modal dialog stands for the box: its event loop
// runs timers as a real box's does, and the screens take no input.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <vector>

#include "message_boxes.h"

namespace zoltera::ui::test_support {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    std::vector<MessageRequest> requests;
    std::deque<BoxButton> answers;  // for questions; a warning is answered OK
    int answer_after_ms = 0;        // how long each box stays up

    int most_open = 0;  // the most boxes seen open at once

    BoxButton show_box(QWidget* parent, const MessageRequest& request) override {
        requests.push_back(request);
        most_open = std::max(most_open, OpenBoxes::instance().count());
        if (answer_after_ms > 0) hold_open(parent, request.title, answer_after_ms);
        if (request.buttons.size() == 1) return request.buttons.front();
        if (answers.empty()) return request.default_button;
        const BoxButton answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The texts of every warning shown, in order.
    QStringList warnings() const {
        QStringList texts;
        for (const auto& request : requests) {
            if (request.icon == BoxIcon::warning) texts << request.text;
        }
        return texts;
    }

    void clear() { requests.clear(); }

private:
    // A modal dialog over `parent` for `ms` milliseconds; then the keyboard
    // goes back to the window that asked, as after a real box.
    static void hold_open(QWidget* parent, const QString& title, int ms) {
        QDialog box(parent);
        box.setWindowTitle(title);
        box.setModal(true);
        QTimer::singleShot(ms, &box, &QDialog::accept);
        box.exec();
        if (parent && parent->isVisible()) parent->window()->activateWindow();
    }
};

}  // namespace zoltera::ui::test_support
