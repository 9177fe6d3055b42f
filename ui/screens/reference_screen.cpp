#include "screens/reference_screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <functional>

#include "platform/action_gate.h"
#include "widgets/controls.h"
#include "screens/reference_texts.h"

namespace zoltera::ui {

namespace {

// clang-format off
constexpr QColor SALMON = ACCENT_SALMON;
constexpr FontRole SMALL = FontRole::caption;
constexpr Control REFERENCE_CONTROLS[] = {
 //                 name        left   top  width height  caption or picture
    picture_button("Command2", {6720, 6480, 1245,  855}, "&ATRAS", "icon_back"),
    image(         "Picture1", { 120,  960, 7815, 6375}, "legionella_chart"),
    list(          "mensaje",  { 720, 1320, 6615, 4470}, FontRole::reference),
    text_button(   "Command1", {5160, 6960, 1455,  375}, "&LEGIONELA",   SALMON, SMALL),
    text_button(   "Command3", {2040, 6960, 1455,  375}, "&TEMP. CALC.", SALMON, SMALL),
    text_button(   "Command4", {3600, 6960, 1455,  375}, "&NORMATIVA",   SALMON, SMALL),
};
// clang-format on

}  // namespace

ReferenceScreen::ReferenceScreen()
    : StandardWindow({QStringLiteral("Form2"),
                      QStringLiteral("VARIOS"),
                      {8040, 7560},
                      QStringLiteral("title_banner_menu")}) {
    add_line(15, 840, 8055, 840, 4);
    add_line(8010, 870, 8010, 7590, 4);
    add_line(0, 885, 0, 7605, 8);
    add_line(-45, 7530, 7995, 7530, 4);

    add_controls(*this, REFERENCE_CONTROLS);  // in Tab order
    chart_ = &control_named<QLabel>(*this, "Picture1");
    list_ = &control_named<QListWidget>(*this, "mensaje");
    chart_->setFocusPolicy(Qt::StrongFocus);
    chart_->hide();
    // The four buttons lie above the chart, which reaches under them.
    list_->lower();
    chart_->lower();

    auto clicked = [this](const char* name, std::function<void()> action) {
        action_gate::on_click(&button_named(*this, name), this, std::move(action));
    };
    clicked("Command3", [this] { show_lines(temperature_lines()); });
    clicked("Command4", [this] { show_lines(regulation_lines()); });
    clicked("Command1", [this] { show_chart(); });
    clicked("Command2", [this] { hide(); });
    button_named(*this, "Command2").setFocus();
}

void ReferenceScreen::show_lines(const QStringList& lines) {
    chart_->hide();
    list_->show();
    list_->clear();
    list_->addItems(lines);
}

void ReferenceScreen::show_chart() {
    list_->hide();
    chart_->show();
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_reference_screen.cpp"
