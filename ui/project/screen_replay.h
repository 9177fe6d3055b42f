// A saved calculation made again on its screen as a user makes it: the
// texts go into the count boxes, the entries are chosen from the lists,
// CALCULAR is pressed, the bar is moved to the saved tank and the unit is
// chosen (the screen's calculator, Calculator::open). Every step runs the
// handling of the user's own action, warnings included; then the figures
// shown are compared with those saved.
#pragma once

#include <QString>

#include "zoltera/files/calculation_file.h"

namespace zoltera::ui {

class CalculatorFrame;
class MessageBoxes;

// `saved` is a calculation of the screen's building, read and checked.
// `file` names it in the warning on figures that differ.
void replay_on_screen(CalculatorFrame& screen, const SavedCalculation& saved,
                      MessageBoxes& boxes, const QString& file);

}  // namespace zoltera::ui
