#include "about_screen.h"

#include <QAbstractButton>

#include "action_gate.h"
#include "controls.h"

namespace zoltera::ui {

namespace {

constexpr Qt::Alignment CENTRED = Qt::AlignCenter;
constexpr Qt::Alignment LEFT_MIDDLE = Qt::AlignLeft | Qt::AlignVCenter;

// clang-format off
constexpr Control CONTROLS[] = {
 // name        kind                  left   top  width height
 //             text, font, colour, picture, alignment
    {"Label1",   Kind::framed_label,   {1320,  600, 4575, 1395},
                 "ZOLTERA\nVersión 1.0\n\nDimensionado de la producción\nde agua caliente sanitaria",
                 FontRole::text, WHITE, "", CENTRED},
    {"Label5",   Kind::framed_label,   { 480, 2280, 6135,  855},
                 "Calcula el volumen de acumulación y la potencia de caldera necesarios "
                 "para el agua caliente sanitaria de viviendas, hoteles y polideportivos.",
                 FontRole::text, WHITE, "", LEFT_MIDDLE},
    {"Label3",   Kind::label,          { 360, 3360, 6495,  375},
                 "© ZOLTERA. Todos los derechos reservados.", FontRole::text, WHITE},
    {"Label4",   Kind::label,          { 360, 3840, 5055,  615},
                 "Programa desarrollado por el equipo de ZOLTERA.", FontRole::text, ACCENT_SALMON},
    // The tick alone; it hides the screen.
    {"Command1", Kind::picture_button, {6240, 3840,  735,  615}, "", FontRole::text, {}, "icon_tick"},
};
// clang-format on

}  // namespace

AboutScreen::AboutScreen()
    : StandardWindow({QStringLiteral("version"), QStringLiteral("Sobre..."), {7110, 4590},
                      QString(), false}) {
    add_controls(*this, CONTROLS);
    QAbstractButton& tick = button_named(*this, "Command1");
    action_gate::on_click(&tick, this, [this] { hide(); });
    tick.setFocus();
}

}  // namespace zoltera::ui
