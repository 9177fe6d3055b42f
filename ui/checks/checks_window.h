// "Comprobaciones": the calculation a calculator screen shows, checked
// against today's Spanish rules (the CTE reference demand of hot water and
// the Legionella decree) beside the classic method. A window of its own,
// not modal, that follows the screen's result as it changes: every figure
// and verdict comes from the core (record_checks.h), each with its source;
// the inputs the screens do not ask for are adjusted here, each with its
// stated default. Esc or "Cerrar" closes it.
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/rules/record_checks.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zoltera::ui {

class CalculatorFrame;

class ChecksWindow : public QWidget {
    Q_OBJECT
public:
    // A window of `screen` (which owns it) for calculations of `building`.
    ChecksWindow(CalculatorFrame& screen, BuildingKind building);

    // Reads the screen's shown calculation again and shows its checks.
    void refresh();

    // The inputs of the checks as the window holds them.
    const CheckOptions& options() const { return options_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct FigureRow {
        QLabel* label = nullptr;
        QLabel* value = nullptr;
        QLabel* source = nullptr;  // the number of its source below
    };
    struct VerdictRow {
        QLabel* label = nullptr;
        QLabel* text = nullptr;
        QLabel* source = nullptr;
    };

    void build_inputs();
    void build_checks();
    void restore_defaults();
    // The inputs show the options for `record`, their defaults where the
    // user has chosen none; no change of theirs counts as the user's.
    void show_inputs(const CalculationRecord* record);
    void show_checks(const CalculationRecord& record);

    CalculatorFrame& screen_;
    BuildingKind building_;
    CheckOptions options_;
    bool showing_inputs_ = false;

    QLabel* summary_ = nullptr;
    QLabel* no_result_ = nullptr;
    QWidget* checks_ = nullptr;
    QSpinBox* bedrooms_ = nullptr;
    QComboBox* category_ = nullptr;
    QSpinBox* persons_ = nullptr;
    QLabel* input_default_ = nullptr;
    QPushButton* defaults_ = nullptr;
    std::array<FigureRow, 9> figures_{};
    std::array<VerdictRow, 2> verdicts_{};
    QLabel* remark_ = nullptr;
    QLabel* sources_ = nullptr;
};

}  // namespace zoltera::ui
