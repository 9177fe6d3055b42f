// Runs a callback once, on the first paint of a widget: the moment a user
// first sees the window.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>

class FirstPaint : public QObject {
public:
    FirstPaint(QObject* watched, std::function<void()> then) : then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            // After the paint has been done, not before.
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};
