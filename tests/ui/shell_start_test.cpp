#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "scripted_message_boxes.h"
#include "shell.h"
#include "widget_lookup.h"

using namespace zoltera::ui;
using test_support::ScriptedMessageBoxes;

TEST(ShellStart, OpensTheMenuAloneCaptionedZoltera) {
    ScriptedMessageBoxes boxes;
    Shell shell(boxes);
    shell.start();
    QWidget* menu = shell.screen(ScreenId::Form1);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), "ZOLTERA");
    EXPECT_EQ(menu->size(), QSize(538, 506));
    for (ScreenId id : ALL_SCREENS) {
        if (id != ScreenId::Form1) {
            EXPECT_EQ(shell.screen(id), nullptr);
        }
    }
}

// The one test that drives the real message box: the exit question is
// answered by clicking its default button (Cancel), then OK.
TEST(RealMessageBox, ExitQuestionAnsweredByItsButtons) {
    QtMessageBoxes real;
    Shell shell(real);
    shell.start();
    QWidget* menu = shell.screen(ScreenId::Form1);
    QSignalSpy exits(&shell, &Shell::exit_confirmed);

    QMessageBox::StandardButton press = QMessageBox::NoButton;
    QString seen_text;
    QMessageBox::StandardButton seen_default = QMessageBox::NoButton;
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen_text = box->text();
        seen_default = box->standardButton(box->defaultButton());
        box->button(press)->click();
    });
    answerer.start();

    press = QMessageBox::Cancel;
    EXPECT_FALSE(shell.confirm_exit(menu));
    EXPECT_EQ(seen_text, "¿Realmente desea salir de esta aplicación?");
    EXPECT_EQ(seen_default, QMessageBox::Cancel);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(exits.count(), 0);

    press = QMessageBox::Ok;
    EXPECT_TRUE(shell.confirm_exit(menu));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(exits.count(), 1);
}
