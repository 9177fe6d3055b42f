#include "about_screen.h"

#include <QLabel>
#include <QToolButton>

#include "action_gate.h"
#include "controls.h"
#include "fonts.h"
#include "twips.h"

namespace zoltera::ui {

namespace {

struct LabelRow {
    const char* name;
    const char* text;
    QRect rect;
    QColor colour;
    bool border;
    Qt::Alignment alignment;
};

}  // namespace

AboutScreen::AboutScreen()
    : StandardWindow({QStringLiteral("version"), QStringLiteral("Sobre..."), {7110, 4590},
                      QString(), false}) {
    const LabelRow rows[] = {
        {"Label1", "ZOLTERA\nVersión 1.0\n\nDimensionado de la producción\nde agua caliente sanitaria",
         twips_rect(1320, 600, 4575, 1395), WHITE, true, Qt::AlignCenter},
        {"Label5",
         "Calcula el volumen de acumulación y la potencia de caldera necesarios "
         "para el agua caliente sanitaria de viviendas, hoteles y polideportivos.",
         twips_rect(480, 2280, 6135, 855), WHITE, true, Qt::AlignLeft | Qt::AlignVCenter},
        {"Label3", "© ZOLTERA. Todos los derechos reservados.", twips_rect(360, 3360, 6495, 375),
         WHITE, false, Qt::AlignLeft | Qt::AlignTop},
        {"Label4", "Programa desarrollado por el equipo de ZOLTERA.", twips_rect(360, 3840, 5055, 615),
         ACCENT_SALMON, false, Qt::AlignLeft | Qt::AlignTop},
    };
    const QFont font = arial_font(9.75, true);
    for (const LabelRow& row : rows) {
        QLabel* label = make_label(this, row.name, QString::fromUtf8(row.text), row.rect, font,
                                   row.colour, row.border);
        label->setAlignment(row.alignment);
        if (row.border) label->setMargin(4);
    }

    auto* tick = make_picture_button(this, "Command1", QString(), "icon_tick",
                                     twips_rect(6240, 3840, 735, 615), font);
    action_gate::on_click(tick, this, [this] { hide(); });
    tick->setFocus();
}

}  // namespace zoltera::ui
