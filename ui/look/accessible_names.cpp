#include "look/accessible_names.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <variant>

#include "platform/core_text.h"
#include "zoltera/report/input_labels.h"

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

    // The frame of the three calculator screens; their inputs are named
    // by the core's table of inputs (zoltera/input_labels.h).
    {CALCULATORS, "txtva", "Volumen de acumulación", "Resultado, en litros"},
    {CALCULATORS, "hscvas", "Volumen del depósito", "Recorre los volúmenes normalizados vecinos"},
    {CALCULATORS, "txtp", "Potencia de caldera", "Resultado, en kW o en kcal/h, según la unidad de potencia"},
    {CALCULATORS, "Command1", "Calcular"},
    {CALCULATORS, "Command4", "Reiniciar"},
    {CALCULATORS, "Command5", "Varios", "Temperaturas de cálculo, normativa y Legionela"},
    {"viviendas hoteles", "Command2", "Atrás"},
    {"viviendas hoteles", "Command3", "Salir"},
    {"polideportivo", "Command3", "Atrás"},
    {"polideportivo", "Command2", "Salir"},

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

// Names the control; false when the screen has no such control.
bool name_control(QWidget& screen, const QString& control, const QString& name,
                  const QString& description) {
    QWidget* widget = screen.findChild<QWidget*>(control);
    if (!widget) return false;
    set_texts(widget, name, description);
    // On Linux Qt reports a combo box's current text as its name; a screen
    // reader announces the name of its text field, which has the focus, and
    // of its drop-down list.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->lineEdit()) set_texts(combo->lineEdit(), name, description);
        if (combo->view()) set_texts(combo->view(), name, description);
    }
    return true;
}

// The inputs of a calculator screen, from the core's table.
void name_inputs(QWidget& screen, QStringList& missing) {
    const auto kind = building_of_key(screen.objectName().toStdString());
    if (!kind) return;
    for (const auto& labels : {own_input_labels(*kind), shared_input_labels()}) {
        for (const InputLabel& label : labels) {
            const QString control = std::visit(
                [](auto id) { return qt_text(control_name(id)); }, label.control);
            if (!name_control(screen, control, qt_text(label.accessible_name),
                              qt_text(label.description))) {
                missing << control;
            }
        }
    }
}

}  // namespace

QStringList apply_accessible_names(QWidget& screen) {
    QStringList missing;
    for (const AccessibleText& row : TABLE) {
        if (!applies_to(row, screen.objectName())) continue;
        const QString control = QString::fromLatin1(row.control);
        if (!name_control(screen, control, QString::fromUtf8(row.name),
                          QString::fromUtf8(row.description))) {
            missing << control;
        }
    }
    name_inputs(screen, missing);
    return missing;
}

}  // namespace zoltera::ui
