// The housing screen against its twips: every control's place and size,
// its look, and the Tab order.
#include <gtest/gtest.h>

#include <QLabel>

#include "calculator_layouts.h"
#include "housing_fixture.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

TEST_F(HousingScreenTest, ControlsStandWhereTheTwipsPutThemWithTheirLook) {
    EXPECT_EQ(screen->objectName(), "viviendas");
    EXPECT_EQ(screen->windowTitle(), "ZOLTERA VIVIENDAS");
    EXPECT_EQ(screen->size(), pixel_size(8070, 7590));
    expect_layout(screen, housing_layout());
    EXPECT_EQ(child<QLabel>(screen, "Label8")->text(), "Tª red  [ºC]");
    EXPECT_EQ(child<QLabel>(screen, "Label5")->text(), "Volumen acumulación");
    EXPECT_EQ(widget("Command5")->palette().color(QPalette::Button), SALMON_ACCENT);
}

TEST_F(HousingScreenTest, TabOrderFromTxtnvPassesOverTheDisabledBar) {
    const QStringList full = {"txtnv",  "Command1", "txtva",    "txtp",   "Command2", "hscvas",
                              "cboun",  "Command4", "Command3", "Combo1", "Combo2",   "Combo3",
                              "cbohab", "Combo4",   "Combo5",   "Combo6", "Command5", "txtnv"};
    // On first opening the focus is in txtnv and the bar is disabled.
    QStringList without_bar = full;
    without_bar.removeAll("hscvas");
    EXPECT_EQ(tab_walk(without_bar.size() - 1), without_bar);

    calculate_for("20");  // enables the bar
    box("txtnv")->setFocus();
    EXPECT_EQ(tab_walk(full.size() - 1), full);
}
