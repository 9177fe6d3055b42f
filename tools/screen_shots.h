// The screenshots that the README shows: each row names its file, the
// screen, and how to bring the screen into the state shown. A new screen is
// one more row in screen_shots.cpp.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "platform/message_boxes.h"
#include "shell/shell.h"

namespace zoltera::tools {

struct ScreenShot {
    QString file;  // without ".png"
    ui::ScreenId screen;
    // Runs on the shown screen before it is rendered; may be empty.
    std::function<void(QWidget& screen)> setup;
    // Device pixel ratios besides 1 at which make_screenshots also renders
    // the shot, each in a process of its own run with that QT_SCALE_FACTOR,
    // into "<file>@<ratio>x.png".
    std::vector<qreal> also_at_ratios = {};
};

const std::vector<ScreenShot>& screen_shots();

// Opens the shot's screen through the shell as a user would, runs its setup
// and renders the screen's client area.
QImage render_shot(ui::Shell& shell, const ScreenShot& shot);

// What a user does on a screen; each throws when the control is missing.
// Clicks the named button.
void click(QWidget& screen, const QString& button);
// Types a count into a box, as a paste would.
void enter(QWidget& screen, const QString& box, const QString& text);
// Chooses the next item of a combo's list, by the Down key.
void choose_next(QWidget& screen, const QString& combo);

// The worked example of a calculator screen, typed in and calculated:
// 20 dwellings (750 litres, 47 kW); 40 double and 10 single rooms with
// bath, four stars (2000 litres, 132 kW); 12 showers and 60 persons an
// hour (750 litres, 153 kW).
void calculate_worked_example(QWidget& screen, ui::ScreenId id);

// No shot asks a question; should one, it is answered as the box's default
// would be.
class DefaultAnswers : public ui::MessageBoxes {
protected:
    ui::BoxButton show_box(QWidget*, const ui::MessageRequest& request) override {
        return request.default_button;
    }
};

}  // namespace zoltera::tools
