// The sports-centre screen opened from the menu (calculator_fixture.h),
// with its notice list.
#pragma once

#include <QListWidget>

#include "calculator_fixture.h"
#include "screens/sports_centre_screen.h"
#include "zoltera/sizing/sports_centre_sizing.h"

namespace zoltera::ui::test_support {

class SportsCentreScreenTest
    : public CalculatorScreenTest<SportsCentreScreen, ScreenId::polideportivo> {
protected:
    QListWidget* notice() const { return child<QListWidget>(screen, "mensaje"); }

    QStringList notice_lines() const {
        QStringList lines;
        for (int i = 0; i < notice()->count(); ++i) lines << notice()->item(i)->text();
        return lines;
    }

    // Clicks into the box, selects all it holds and types over it; an
    // empty text deletes it.
    void retype(const char* name, const QString& keys) {
        QLineEdit* edit = box(name);
        click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (keys.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, keys);
        }
    }

    // Types both counts and presses CALCULAR.
    void calculate_for(const QString& showers, const QString& persons) {
        retype("txtnd", showers);
        retype("txtmdh", persons);
        press("Command1");
    }
};

}  // namespace zoltera::ui::test_support
