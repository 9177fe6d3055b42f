#include "report/report_text.h"

#include <QStringList>

#include "report/report_data.h"

namespace zoltera::ui::report {

namespace {

QString row(const QStringList& cells) { return cells.join(QLatin1Char('\t')); }

void add_items(QStringList& lines, const QString& heading, const std::vector<Item>& items) {
    lines << QString() << heading;
    for (const Item& item : items) lines << row({item.label, item.value, item.unit});
}

}  // namespace

QString report_text(const ReportData& data) {
    QStringList lines;
    lines << QStringLiteral("ZOLTERA · Informe de cálculo de agua caliente sanitaria");
    lines << row({QStringLiteral("Edificio"), data.building});
    lines << row({QStringLiteral("Fecha"), date_text(data.date)});
    add_items(lines, QStringLiteral("Datos de entrada"), data.inputs);
    add_items(lines, QStringLiteral("Valores intermedios del cálculo"), data.figures);

    const TankRow& chosen = data.chosen();
    add_items(
        lines, QStringLiteral("Resultado"),
        {{QStringLiteral("Depósito elegido"), litres_text(chosen.litres), QStringLiteral("l")},
         {QStringLiteral("Potencia de caldera"), kw_text(chosen.power_kcal_per_h),
          QStringLiteral("kW")},
         {QStringLiteral("Potencia de caldera"), kcal_text(chosen.power_kcal_per_h),
          QStringLiteral("kcal/h")},
         {QStringLiteral("Recalentamiento del depósito lleno"), reheat_text(data, chosen),
          QString()}});

    lines << QString() << QStringLiteral("Los 21 depósitos normalizados");
    lines << row({QStringLiteral("Nº"), QStringLiteral("Volumen (l)"),
                  QStringLiteral("Potencia (kW)"), QStringLiteral("Potencia (kcal/h)"),
                  QStringLiteral("Recalentamiento (h min)"),
                  QStringLiteral("Al mover la barra desde el elegido")});
    for (const TankRow& tank : data.tanks) {
        lines << row({QString::number(tank.position + 1), litres_text(tank.litres),
                      kw_text(tank.power_kcal_per_h), kcal_text(tank.power_kcal_per_h),
                      reheat_text(data, tank), verdict_text(tank)});
    }
    if (data.storage_below_legionella_minimum()) lines << QString() << legionella_note(data);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace zoltera::ui::report
