// Runs a callback once, on the first paint of a widget: the moment a user
// first sees the window.
#pragma once

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <cstdlib>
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

// What a start-up measurement times: the process ends, status 0, as soon as
// the window system has the first paint, with no tear-down after it.
inline void end_process_now() {
    QGuiApplication::sync();
    std::_Exit(0);
}
