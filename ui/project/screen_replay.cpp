#include "project/screen_replay.h"

#include <QDir>

#include "screens/calculator_frame.h"

namespace zoltera::ui {

// The screen's calculator types, chooses, calculates and moves the bar; its
// warnings reach the screen's message boxes.
void replay_on_screen(CalculatorFrame& screen, const SavedCalculation& saved, MessageBoxes&,
                      const QString& file) {
    screen.calculator().open(saved, QDir::toNativeSeparators(file).toStdString());
}

}  // namespace zoltera::ui
