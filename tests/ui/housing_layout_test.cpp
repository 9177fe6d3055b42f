// The housing screen against its twips: every control's place and size,
// its look, and the Tab order.
#include <gtest/gtest.h>

#include <QLabel>

#include "housing_fixture.h"
#include "layout_check.h"

using namespace zoltera::ui;
using namespace zoltera::ui::test_support;

namespace {

// clang-format off
const Placed HOUSING_LAYOUT[] = {
    {"Label1",   480, 1320, 2295, 375, 11.25, Ink::white},
    {"txtnv",   3000, 1320, 1000, 360,  9.75, Ink::blue},
    {"Label2",   480, 1920, 2415, 495, 11.25, Ink::white},
    {"Combo5",  3000, 1920, 1000, 360,  9.75, Ink::black},
    {"Label11", 4380, 1560, 1335, 255,  9.75, Ink::white},
    {"Combo4",  4560, 1920,  855, 360,  9.75, Ink::black},
    {"Label3",   480, 2520, 2535, 375, 11.25, Ink::white},
    {"Combo6",  3000, 2520, 1000, 360,  9.75, Ink::black},
    {"Label7",   480, 3240, 2175, 255, 11.25, Ink::white},
    {"cbohab",  2520, 3240, 1485, 360,  9.75, Ink::black},
    {"Image1",  6000, 1080, 1860, 2865,    0, Ink::none},
    {"Label4",  6240, 3960, 1575, 375, 12,    Ink::white},
};
// clang-format on

}  // namespace

TEST_F(HousingScreenTest, ControlsStandWhereTheTwipsPutThemWithTheirLook) {
    EXPECT_EQ(screen->objectName(), "viviendas");
    EXPECT_EQ(screen->windowTitle(), "ZOLTERA VIVIENDAS");
    EXPECT_EQ(screen->size(), twips_size(8070, 7590));
    expect_layout(screen, HOUSING_LAYOUT);
    expect_layout(screen, resized(frame_layout(), "txtva", 1000, 360));
    EXPECT_EQ(child<QLabel>(screen, "Label8")->text(), "Tª red  [ºC]");
    EXPECT_EQ(child<QLabel>(screen, "Label5")->text(), "Volumen acumulación");
    EXPECT_EQ(widget("Command5")->palette().color(QPalette::Button), ACCENT_SALMON);
}

TEST_F(HousingScreenTest, TabOrderFromTxtnvPassesOverTheDisabledBar) {
    const QStringList full = {"txtnv", "Command1", "txtva", "txtp", "Command2", "hscvas", "cboun",
                              "Command4", "Command3", "Combo1", "Combo2", "Combo3", "cbohab",
                              "Combo4", "Combo5", "Combo6", "Command5", "txtnv"};
    // On first opening the focus is in txtnv and the bar is disabled.
    QStringList without_bar = full;
    without_bar.removeAll("hscvas");
    EXPECT_EQ(tab_walk(without_bar.size() - 1), without_bar);

    calculate_for("20");  // enables the bar
    box("txtnv")->setFocus();
    EXPECT_EQ(tab_walk(full.size() - 1), full);
}
