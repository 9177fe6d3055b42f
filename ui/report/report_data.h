// What a calculation report holds: plain data gathered from a calculator
// screen that shows a result (its inputs as the screen shows them, the
// figures its model holds, the table of the 21 tanks), and how each figure
// is written. The pages, the clipboard text and the chart all read this,
// never the screen.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "zoltera/tank_table.h"

namespace zoltera::ui::report {

// One line of the inputs or of the figures: "Número viviendas", "20", "".
struct Item {
    QString label;
    QString value;
    QString unit;  // may be empty
};

struct ReportData {
    QString building;   // "Bloque de viviendas"
    QString file_stem;  // "viviendas": the screen's name, for the file name
    QDate date;
    std::vector<Item> inputs;   // as the screen shows them
    std::vector<Item> figures;  // as the model holds them, with units
    TankTable tanks;
    double mains_temp = 0;    // ºC, of the calculation
    double storage_temp = 0;  // ºC, of the calculation

    const TankRow& chosen() const;
    // Storage below this asks for the Legionella note.
    bool storage_below_legionella_minimum() const;
};

// Storage temperature, ºC, that the Legionella regulations ask for.
inline constexpr double LEGIONELLA_STORAGE_TEMP = 60;

// Figures as the report writes them, the same on the pages and on the
// clipboard. Powers and volumes are rounded as the result boxes round them.
QString litres_text(double litres);
QString kw_text(double power_kcal_per_h);
QString kcal_text(double power_kcal_per_h);
// Hours to heat the full tank from mains to storage temperature at the
// tank's power: "0 h 56 min".
QString reheat_text(const ReportData& data, const TankRow& row);
// What the bar does with a move to the tank from the chosen one.
QString verdict_text(const TankRow& row);
// A real with a decimal comma and `places` decimals ("0,3672"); with
// places < 0, as few decimals as it needs ("2,5", "40").
QString decimal_text(double value, int places);
// "14 de marzo de 2025"
QString date_text(const QDate& date);
// "informe-viviendas-2025-03-14.pdf"
QString proposed_file_name(const ReportData& data);

QString legionella_note(const ReportData& data);

}  // namespace zoltera::ui::report
