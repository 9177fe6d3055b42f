#include "accessible_names.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace zoltera::ui {

namespace {

struct AccessibleText {
    const char* screens;  // object names of the screens, separated by blanks
    const char* control;
    const char* name;
    const char* description = "";
};

constexpr const char* CALCULATORS = "viviendas hoteles polideportivo";

// clang-format off
const AccessibleText TABLE[] = {
    {"Form1", "Command1", "Viviendas"},
    {"Form1", "Command2", "Hoteles"},
    {"Form1", "Command3", "Polideportivos"},
    {"Form1", "Command4", "Salir"},
    {"Form1", "Command5", "Acerca de ZOLTERA, versión 1.0"},
    {"Form1 viviendas", "Image1", "Fotografía de un bloque de viviendas"},
    {"Form1 hoteles", "Image2", "Fotografía de la fachada de un hotel iluminada al anochecer"},
    {"Form1 polideportivo", "Image3", "Fotografía de una piscina con corcheras y una silla de socorrista"},

    // The frame of the three calculator screens.
    {CALCULATORS, "Combo1", "Temperatura del agua de red", "En grados Celsius"},
    {CALCULATORS, "Combo2", "Temperatura de utilización", "En grados Celsius"},
    {CALCULATORS, "Combo3", "Temperatura de acumulación", "En grados Celsius"},
    {CALCULATORS, "txtva", "Volumen de acumulación", "Resultado, en litros"},
    {CALCULATORS, "hscvas", "Volumen del depósito", "Recorre los volúmenes normalizados vecinos"},
    {CALCULATORS, "txtp", "Potencia de caldera", "Resultado, en kW o en kcal/h, según la unidad de potencia"},
    {CALCULATORS, "cboun", "Unidad de potencia", "kW o kcal/h"},
    {CALCULATORS, "Command1", "Calcular"},
    {CALCULATORS, "Command4", "Reiniciar"},
    {CALCULATORS, "Command5", "Varios", "Temperaturas de cálculo, normativa y Legionela"},
    {"viviendas hoteles", "Command2", "Atrás"},
    {"viviendas hoteles", "Command3", "Salir"},
    {"polideportivo", "Command3", "Atrás"},
    {"polideportivo", "Command2", "Salir"},

    {"viviendas", "txtnv", "Número de viviendas"},
    {"viviendas", "Combo5", "Número de bañeras por vivienda"},
    {"viviendas", "Combo4", "Litros por bañera"},
    {"viviendas", "Combo6", "Número de duchas por vivienda"},
    {"viviendas", "cbohab", "Número de habitaciones por vivienda"},

    {"hoteles", "txtnhd", "Habitaciones dobles con bañera"},
    {"hoteles", "txtnhi", "Habitaciones individuales con bañera"},
    {"hoteles", "txtnhcdd", "Habitaciones dobles con ducha"},
    {"hoteles", "txtnhcdi", "Habitaciones individuales con ducha"},
    {"hoteles", "Combo4", "Litros por bañera"},
    {"hoteles", "cboes", "Número de estrellas"},

    {"polideportivo", "txtnd", "Número de duchas"},
    {"polideportivo", "Combo4", "Consumo por ducha", "En litros por minuto"},
    {"polideportivo", "Combo5", "Duración del período punta", "En horas"},
    {"polideportivo", "txtmdh", "Afluencia máxima", "En personas por hora"},
    {"polideportivo", "Combo6", "Modo de uso"},
    {"polideportivo", "mensaje", "Aviso de ocupación"},

    {"Form2", "Command3", "Temperaturas de cálculo"},
    {"Form2", "Command4", "Normativa"},
    {"Form2", "Command1", "Legionela"},
    {"Form2", "Command2", "Atrás"},
    {"Form2", "mensaje", "Información de referencia"},
    {"Form2", "Picture1", "Gráfico del comportamiento de la Legionela según la temperatura del agua"},

    {"version", "Command1", "Cerrar"},
};
// clang-format on

void set_texts(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

bool applies_to(const AccessibleText& row, const QString& screen) {
    return QString::fromLatin1(row.screens).split(QLatin1Char(' ')).contains(screen);
}

}  // namespace

QStringList apply_accessible_names(QWidget& screen) {
    QStringList missing;
    for (const AccessibleText& row : TABLE) {
        if (!applies_to(row, screen.objectName())) continue;
        const QString control = QString::fromLatin1(row.control);
        QWidget* widget = screen.findChild<QWidget*>(control);
        if (!widget) {
            missing << control;
            continue;
        }
        const QString name = QString::fromUtf8(row.name);
        const QString description = QString::fromUtf8(row.description);
        set_texts(widget, name, description);
        // On Linux Qt reports a combo box's current text as its name; a
        // screen reader announces the name of its text field, which has the
        // focus, and of its drop-down list.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->lineEdit()) set_texts(combo->lineEdit(), name, description);
            if (combo->view()) set_texts(combo->view(), name, description);
        }
    }
    return missing;
}

}  // namespace zoltera::ui
