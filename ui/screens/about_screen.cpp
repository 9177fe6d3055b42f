#include "screens/about_screen.h"

#include <QAbstractButton>

#include "platform/action_gate.h"
#include "widgets/controls.h"

namespace zoltera::ui {

namespace {

// clang-format off
constexpr Control CONTROLS[] = {
 //                 name        left   top  width height
    framed_label(  "Label1",   {1320,  600, 4575, 1395},
                   "ZOLTERA\nVersión 1.0\n\n"
                   "Dimensionado de la producción\nde agua caliente sanitaria",
                   Qt::AlignCenter),
    framed_label(  "Label5",   { 480, 2280, 6135,  855},
                   "Calcula el volumen de acumulación y la potencia de caldera necesarios "
                   "para el agua caliente sanitaria de viviendas, hoteles y polideportivos.",
                   Qt::AlignLeft | Qt::AlignVCenter),
    label(         "Label3",   { 360, 3360, 6495,  375},
                   "© ZOLTERA. Todos los derechos reservados."),
    label(         "Label4",   { 360, 3840, 5055,  615},
                   "Programa desarrollado por el equipo de ZOLTERA.", FontRole::text,
                   ACCENT_SALMON),
    // The tick alone; it hides the screen.
    picture_button("Command1", {6240, 3840,  735,  615}, "", "icon_tick", FontRole::text),
};
// clang-format on

}  // namespace

AboutScreen::AboutScreen()
    : StandardWindow(
          {QStringLiteral("version"), QStringLiteral("Sobre..."), {7110, 4590}, QString(), false}) {
    add_controls(*this, CONTROLS);
    QAbstractButton& tick = button_named(*this, "Command1");
    action_gate::on_click(&tick, this, [this] { hide(); });
    tick.setFocus();
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_about_screen.cpp"
