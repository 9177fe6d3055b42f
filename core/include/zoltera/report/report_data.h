// What a calculation report holds, assembled from a calculation record
// alone: the inputs the calculation read, its figures with their units,
// the table of the 21 tanks, and how each figure is written. The pages, the
// clipboard text and the chart all read this; a program without a window
// builds the same data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zoltera/sizing/calculation_record.h"
#include "zoltera/files/project_info.h"

namespace zoltera::report {

// One line of the inputs or of the figures: "Número de viviendas", "20", "".
struct Item {
    std::string label;
    std::string value;
    std::string unit;  // may be empty
};

// One step of the method: what it gives, the formula as the model applies
// it, and the same formula with this calculation's figures put into it and
// its result: "Caudal punta", "Qp = L · Cp · N · f",
// "200 · 0,3672 · 20 · 1,0 = 1468,7 l/h".
struct MethodStep {
    std::string label;
    std::string formula;
    std::string worked;
};

// One line of the checks of today's rules: a figure or a verdict, and the
// source it rests on, cited by name and article.
struct CheckLine {
    std::string label;
    std::string value;  // a figure, or the verdict's sentence
    std::string unit;
    std::string source;
};

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;
};

struct ReportData {
    std::string building;   // "Bloque de viviendas"
    std::string file_stem;  // "viviendas", for the file name
    ProjectInfo project;    // what the engineer gave; may be empty
    CalendarDate date;
    std::vector<Item> inputs;   // as the calculation read them
    std::vector<Item> figures;  // of the calculation, with units
    std::vector<MethodStep> method;
    // Why the chosen tank is admitted, one sentence.
    std::string admitted;
    std::vector<CheckLine> checks;
    // The Legionella decree applies to this building (not to a block used
    // only as dwellings).
    bool legionella_applies = false;
    TankTable tanks;
    double mains_temp = 0;    // ºC, of the calculation
    double storage_temp = 0;  // ºC, of the calculation

    const TankRow& chosen() const;
    // Storage below 60 ºC where the decree applies: the report adds its note.
    bool storage_below_legionella_minimum() const;
};

// Storage temperature, ºC, that the Legionella regulations ask for.
inline constexpr double LEGIONELLA_STORAGE_TEMP = 60;

ReportData report_data(const CalculationRecord& record, const CalendarDate& date,
                       const ProjectInfo& project = {});

// Figures as the report writes them, the same on the pages and on the
// clipboard. Volumes are rounded as the result boxes round them; a power
// is written in kW with one decimal and in kcal/h to the unit, both from
// the same power (POWER_RULE).
std::string litres_text(double litres);
std::string kw_text(double power_kcal_per_h);
std::string kcal_text(double power_kcal_per_h);
// The rule of the two units, said once in the report.
extern const char* const POWER_RULE;
// Whole minutes to heat the full tank from mains to storage temperature at
// the tank's power; none when there is no such time.
std::optional<long long> reheat_minutes(const ReportData& data, const TankRow& row);
// Hours to heat the full tank from mains to storage temperature at the
// tank's power: "0 h 56 min"; a dash when there is no such time.
std::string reheat_text(const ReportData& data, const TankRow& row);
// What the bar does with a move to the tank from the chosen one.
std::string verdict_text(const TankRow& row);
// A real with a decimal comma and `places` decimals ("0,3672"); with
// places < 0, as few decimals as it needs ("2,5", "40").
std::string decimal_text(double value, int places);
// "14 de marzo de 2025"
std::string date_text(const CalendarDate& date);
// "2025-03-14"
std::string iso_date_text(const CalendarDate& date);
// "informe-viviendas-2025-03-14.pdf"; with a project's name,
// "informe-viviendas-residencial-los-olivos-2025-03-14.pdf".
std::string proposed_file_name(const ReportData& data);
// A name made safe for a file: lower case ASCII letters and digits, words
// joined by '-', Spanish accents dropped ("Residencial Los Olivos, fase 2" →
// "residencial-los-olivos-fase-2"); at most `longest` characters.
std::string slug(const std::string& text, std::size_t longest = 60);
std::string legionella_note(const ReportData& data);
// The project's lines that the engineer filled in: "Proyecto",
// "Emplazamiento", "Cliente", "Autor del cálculo", "Referencia".
std::vector<Item> project_items(const ProjectInfo& project);

// The report as plain text for the clipboard: each list under a header
// row "Concepto, Valor, Unidad", one line per item, label, value and unit
// separated by tabs, and the table of tanks as a header line with units and
// 21 lines of tab-separated columns, the reheat time a number of minutes, so
// that it pastes into a spreadsheet as columns.
std::string report_text(const ReportData& data);

}  // namespace zoltera::report
