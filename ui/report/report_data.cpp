#include "report/report_data.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core_text.h"
#include "zoltera/conventions.h"

namespace zoltera::ui::report {

const TankRow& ReportData::chosen() const {
    const auto it =
        std::find_if(tanks.begin(), tanks.end(), [](const TankRow& row) { return row.chosen; });
    return it != tanks.end() ? *it : tanks.front();
}

bool ReportData::storage_below_legionella_minimum() const {
    return storage_temp < LEGIONELLA_STORAGE_TEMP;
}

QString litres_text(double litres) { return qt_text(round_for_display(litres)); }

QString kw_text(double power_kcal_per_h) {
    return qt_text(round_for_display(power_kcal_per_h / KCALH_PER_KW));
}

QString kcal_text(double power_kcal_per_h) { return qt_text(round_for_display(power_kcal_per_h)); }

QString reheat_text(const ReportData& data, const TankRow& row) {
    const double hours = row.litres * (data.storage_temp - data.mains_temp) / row.power_kcal_per_h;
    if (!std::isfinite(hours) || hours < 0) return QStringLiteral("—");
    const long long minutes = std::llround(hours * 60);
    return QStringLiteral("%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString verdict_text(const TankRow& row) {
    if (row.chosen) return QStringLiteral("Elegido");
    switch (row.verdict) {
        case StepOutcome::accepted: return QStringLiteral("Admitido");
        case StepOutcome::below_minimum:
            return QStringLiteral("Rechazado: bajo el mínimo recomendado");
        case StepOutcome::above_maximum:
            return QStringLiteral("Rechazado: sobre el máximo recomendado");
    }
    return {};
}

QString decimal_text(double value, int places) {
    QString text =
        places < 0 ? QString::number(value, 'g', 12) : QString::number(value, 'f', places);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString date_text(const QDate& date) {
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(date, QStringLiteral("d 'de' MMMM 'de' yyyy"));
}

QString proposed_file_name(const ReportData& data) {
    return QStringLiteral("informe-%1-%2.pdf").arg(data.file_stem, data.date.toString(Qt::ISODate));
}

QString legionella_note(const ReportData& data) {
    return QStringLiteral(
               "La temperatura de acumulación elegida, %1 ºC, es inferior a %2 ºC. La normativa "
               "española vigente de prevención y control de la legionelosis (Real Decreto "
               "487/2022) "
               "pide acumular el agua caliente sanitaria a %2 ºC o más.")
        .arg(decimal_text(data.storage_temp, -1), decimal_text(LEGIONELLA_STORAGE_TEMP, -1));
}

}  // namespace zoltera::ui::report
