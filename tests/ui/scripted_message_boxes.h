// Answers message boxes from a script and records every request, so tests
// never enter a modal loop. A test may let the "user" take some time over
// each box, during which events and timers run as in a real box's loop.
#pragma once

#include <QStringList>
#include <QTest>
#include <deque>
#include <vector>

#include "message_boxes.h"

namespace zoltera::ui::test_support {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    std::vector<MessageRequest> requests;
    std::deque<BoxButton> answers;  // for questions; a warning is answered OK
    int answer_after_ms = 0;        // how long each box stays up

    BoxButton ask(QWidget*, const MessageRequest& request) override {
        requests.push_back(request);
        if (answer_after_ms > 0) QTest::qWait(answer_after_ms);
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
};

}  // namespace zoltera::ui::test_support
