#include "reference_screen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "action_gate.h"
#include "controls.h"
#include "fonts.h"
#include "reference_texts.h"
#include "twips.h"

namespace zoltera::ui {

ReferenceScreen::ReferenceScreen()
    : StandardWindow({QStringLiteral("Form2"), QStringLiteral("VARIOS"), {8040, 7560},
                      QStringLiteral("title_banner_menu")}) {
    add_line(15, 840, 8055, 840, 4);
    add_line(8010, 870, 8010, 7590, 4);
    add_line(0, 885, 0, 7605, 8);
    add_line(-45, 7530, 7995, 7530, 4);

    // Created in tab order.
    const QFont small = arial_font(8.25, true);
    auto* back = make_picture_button(this, "Command2", "&ATRAS", "icon_back", twips_rect(6720, 6480, 1245, 855), small);
    chart_ = make_image(this, "Picture1", "legionella_chart", twips_rect(120, 960, 7815, 6375), false);
    chart_->setFocusPolicy(Qt::StrongFocus);
    chart_->hide();
    list_ = new QListWidget(this);
    list_->setObjectName("mensaje");
    list_->setGeometry(twips_rect(720, 1320, 6615, 4470));
    list_->setFont(arial_font(12, false));
    list_->setSortingEnabled(false);
    list_->hide();
    auto* legionella = make_text_button(this, "Command1", "&LEGIONELA", twips_rect(5160, 6960, 1455, 375), ACCENT_SALMON, small);
    auto* temperatures = make_text_button(this, "Command3", "&TEMP. CALC.", twips_rect(2040, 6960, 1455, 375), ACCENT_SALMON, small);
    auto* regulations = make_text_button(this, "Command4", "&NORMATIVA", twips_rect(3600, 6960, 1455, 375), ACCENT_SALMON, small);
    // The four buttons lie above the chart, which reaches under them.
    list_->lower();
    chart_->lower();

    using action_gate::on_click;
    on_click(temperatures, this, [this] { show_lines(temperature_lines()); });
    on_click(regulations, this, [this] { show_lines(regulation_lines()); });
    on_click(legionella, this, [this] { show_chart(); });
    on_click(back, this, [this] { hide(); });
    back->setFocus();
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
