// The report's data built from a calculation record alone, no window: the
// worked examples of the three buildings, with the figures their reports
// have always printed.
#include <gtest/gtest.h>

#include <algorithm>

#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"
#include "zoltera/report/report_data.h"

namespace zoltera {
namespace {

using namespace test_support;
using report::Item;

// A fixed date keeps the proposed file name and the written date the same on every run.
const report::CalendarDate DATE{2025, 3, 14};

// The value and unit of the line with this label; fails when there is none.
std::string line(const std::vector<Item>& items, const std::string& label) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const Item& item) { return item.label == label; });
    // Returning a marker that names the label makes a missing line show up in the failed
    // comparison. It also lets a test assert that a line is absent by comparing with the marker.
    if (it == items.end()) return "(no line " + label + ")";
    // A value with no unit is returned alone, with no trailing space.
    return it->unit.empty() ? it->value : it->value + " " + it->unit;
}

template <class Harness>
report::ReportData report_of(const Harness& h) {
    // The record is checked to be present after the calculation, then the report is built from it
    // and the fixed date alone.
    const auto record = h.model.record();
    EXPECT_TRUE(record);
    return report::report_data(*record, DATE);
}

TEST(ReportData, HousingOfTwentyDwellings) {
    HousingHarness h;
    h.calculate_for("20");
    const report::ReportData data = report_of(h);
    EXPECT_EQ(data.building, "Bloque de viviendas");
    // The file name joins the building's word and the date in year-month-day order, while
    // date_text writes the date in Spanish words.
    EXPECT_EQ(report::proposed_file_name(data), "informe-viviendas-2025-03-14.pdf");
    EXPECT_EQ(report::date_text(data.date), "14 de marzo de 2025");
    EXPECT_EQ(line(data.inputs, "Número de viviendas"), "20");
    EXPECT_EQ(line(data.inputs, "Litros por bañera"), "150 l");
    // A count left at its default is printed as a word, not as a number.
    EXPECT_EQ(line(data.inputs, "Habitaciones por vivienda"), "Por defecto");
    EXPECT_EQ(line(data.inputs, "Temperatura del agua de red"), "10 ºC");
    // The unit the screen shows is not a figure of the installation.
    EXPECT_EQ(line(data.inputs, "Unidad de potencia en pantalla"),
              "(no line Unidad de potencia en pantalla)");
    EXPECT_EQ(line(data.figures, "Mínimo recomendado"), "180,0 l");
    EXPECT_EQ(line(data.figures, "Máximo recomendado"), "3000,0 l");
    EXPECT_EQ(line(data.figures, "Coeficiente de simultaneidad del caudal punta"), "0,3672");
    EXPECT_EQ(line(data.figures, "Coeficiente de simultaneidad del volumen"), "0,1565");
    // Litres and flows get one comma decimal and the coefficients four. The method test below
    // rebuilds each of these figures.
    EXPECT_EQ(line(data.figures, "Caudal punta"), "1468,7 l/h");
    EXPECT_EQ(line(data.figures, "Volumen de acumulación necesario"), "720,1 l");
    EXPECT_EQ(line(data.figures, "Duración de la punta"), "1,80 h");
    // chosen() gives the tank row the model selected. Its power is held in kcal/h and is turned
    // into kW or kcal text only when printed.
    const TankRow& chosen = data.chosen();
    EXPECT_EQ(report::litres_text(chosen.litres), "750");
    EXPECT_EQ(report::kw_text(chosen.power_kcal_per_h), "47,1");
    EXPECT_EQ(report::kcal_text(chosen.power_kcal_per_h), "40503");
    EXPECT_EQ(report::reheat_text(data, chosen), "0 h 56 min");
    // tanks[9] is the tenth row of the series, and it lies above the 3000,0 l maximum.
    EXPECT_EQ(report::verdict_text(data.tanks[9]), "Rechazado: sobre el máximo recomendado");
    // A housing block is outside the decree, so its storage never counts as below the decree's
    // minimum.
    EXPECT_FALSE(data.storage_below_legionella_minimum());
}

TEST(ReportData, HotelOfFourStarsStoringAt57) {
    HotelHarness h;
    h.inputs.stars = StarRating::four;
    h.inputs.temperatures.storage_temp = 57;
    h.calculate_for({"40", "10", "", ""});
    const report::ReportData data = report_of(h);
    EXPECT_EQ(data.building, "Hotel de ciudad");
    EXPECT_EQ(line(data.inputs, "Habitaciones dobles con bañera"), "40");
    // An empty count box is printed as a dash rather than as zero.
    EXPECT_EQ(line(data.inputs, "Habitaciones dobles con ducha"), "—");
    EXPECT_EQ(line(data.inputs, "Estrellas"), "4");
    EXPECT_EQ(line(data.figures, "Habitaciones por persona"), "0,5556");
    EXPECT_EQ(line(data.figures, "Curva de simultaneidad aplicada (nº)"), "1");
    // A hotel has no recommended maximum, so the figure reads as text and the admission sentence
    // says why.
    EXPECT_EQ(line(data.figures, "Máximo recomendado"), "no tiene");
    EXPECT_NE(data.admitted.find("el hotel no tiene máximo"), std::string::npos) << data.admitted;
    // The decree applies to a hotel: its note, and the verdict in the checks.
    EXPECT_TRUE(data.legionella_applies);
    EXPECT_EQ(report::reheat_text(data, data.chosen()), "0 h 50 min");
    // tanks[20] is the last of the series' 21 rows.
    EXPECT_EQ(report::kcal_text(data.tanks[20].power_kcal_per_h), "258500");
    // At 57 ºC a hotel, being in the decree's scope, falls below its minimum, and the report text
    // then cites the decree.
    EXPECT_TRUE(data.storage_below_legionella_minimum());
    EXPECT_NE(report::report_text(data).find("Real Decreto 487/2022"), std::string::npos);
}

TEST(ReportData, SportsCentreOfTwelveShowers) {
    SportsCentreHarness h;
    h.calculate_for("12", "60");
    const report::ReportData data = report_of(h);
    // The persons input carries a rate unit. The flow comes from the harness's default "12 "
    // entry.
    EXPECT_EQ(line(data.inputs, "Afluencia máxima"), "60 personas/h");
    EXPECT_EQ(line(data.inputs, "Consumo por ducha"), "12 l/min");
    EXPECT_EQ(line(data.inputs, "Modo de afluencia"), "Distribuida en 1 hora");
    EXPECT_EQ(line(data.figures, "Mínimo recomendado"), "360,0 l");
    EXPECT_EQ(line(data.figures, "Máximo recomendado"), "3600,0 l");
    // The reheat time is written in hours and minutes even when it is under one hour.
    EXPECT_EQ(report::reheat_text(data, data.chosen()), "0 h 17 min");
}

// The clipboard's text: tab-separated lines, the tank table as 21 rows of
// six columns under its header.
TEST(ReportData, TextForASpreadsheet) {
    HousingHarness h;
    h.calculate_for("20");
    // Each section opens with a blank line, its title and a tab-separated header. The searches
    // below include the surrounding newlines so that they match whole lines.
    const std::string text = report::report_text(report_of(h));
    EXPECT_NE(text.find("\nDatos de entrada\nConcepto\tValor\tUnidad\nNúmero de viviendas\t20\t\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nRecalentamiento del depósito lleno\t56\tmin\n"), std::string::npos);
    EXPECT_NE(text.find("\nNº\tVolumen (l)\tPotencia (kW)\tPotencia (kcal/h)\tRecalentamiento "
                        "(min)\tSegún los límites recomendados\n"),
              std::string::npos);
    // The chosen row repeats the 750 l, 47,1 kW, 40503 kcal/h and 56 min checked above, and is
    // marked Elegido.
    EXPECT_NE(text.find("\n4\t750\t47,1\t40503\t56\tElegido\n"), std::string::npos);
    // Counting newlines fixes the number of lines in every section at once, so adding or dropping
    // any line fails here.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 74)
        << "3 heading lines, 3 + 8 inputs, 3 + 12 figures, 3 + 4 results, 3 + 11 checks, "
           "2 + 1 + 21 tanks";
}

// The method as the model applies it, with the figures of the worked block
// of 20 dwellings: the two power terms and the 1,1 margin give 40503 kcal/h.
TEST(ReportData, MethodOfTwentyDwellingsRebuildsThePower) {
    HousingHarness h;
    h.calculate_for("20");
    const report::ReportData data = report_of(h);
    // Each step is flattened to "label: formula | worked" so that one search can match across the
    // fields.
    std::string method;
    for (const report::MethodStep& step : data.method)
        method += step.label + ": " + step.formula + " | " + step.worked + "\n";
    // Traced: s = 40 and Qp = 200,0 × 0,3672 × 20 = 1468,7 l/h. With the rounded 0,1565, V would
    // come to 719,9 l; the 720,1 shown comes from the unrounded coefficient. The peak lasts (2,8 +
    // 0,8) / 2 = 1,80 h. The peak term, (1,80 × 1468,7 − 750) × 35 / 1,80 = 36821, beats the 12500
    // of the second term, so 1,1 × 36821 = 40503 kcal/h, shown as 47,1 kW.
    for (const char* expected : {
             "Bañeras y duchas del bloque: s = (bañeras + duchas por vivienda) · N | (1 + 1) · 20 = 40",
             "Cp = 1,342 · 1,0015^s · s^-0,3676 | 1,342 · 1,0015^40 · 40^-0,3676 = 0,3672",
             "Cv = 1,04 · 1,851^(1/s) · s^-0,5175 | 1,04 · 1,851^(1/40) · 40^-0,5175 = 0,1565",
             "Qp = L · Cp · N · f | 200,0 · 0,3672 · 20 · 1,0 = 1468,7 l/h",
             "V = L · Cv · N · 1,15 · f | 200,0 · 0,1565 · 20 · 1,15 · 1,0 = 720,1 l",
             "(2,8 + 0,04 · 20) / 2 = 1,80 h",
             "(1,80 · 1468,7 − 750) · (45 − 10) / 1,80 = 36821 kcal/h",
             "750 · (60 − 10) / 3 = 12500 kcal/h",
             "P = 1,1 · el mayor de Pp y Pc | 1,1 · 36821 = 40503 kcal/h = 47,1 kW",
         }) {
        EXPECT_NE(method.find(expected), std::string::npos) << expected << "\nin\n" << method;
    }
    // 750 l against 720,1 l needed, between 180 and 3000 l.
    EXPECT_EQ(data.admitted,
              "El depósito elegido, 750 l, se admite porque queda entre el mínimo recomendado "
              "(180,0 l) y el máximo (3000,0 l), y cubre el volumen de acumulación necesario "
              "(720,1 l).");
}

// The checks beside the method, with their sources; the decree does not
// reach a block used only as dwellings, so no note at 58 ºC there.
TEST(ReportData, ChecksCiteTheirSourcesAndTheDecreeFollowsItsScope) {
    HousingHarness h;
    // 58 ºC is below the decree's minimum, so this case shows that the note depends on scope and
    // not on temperature alone.
    h.inputs.temperatures.storage_temp = 58;
    h.calculate_for("20");
    const report::ReportData data = report_of(h);
    ASSERT_FALSE(data.checks.empty());
    for (const report::CheckLine& check : data.checks)
        EXPECT_FALSE(check.source.empty()) << check.label;
    // The demand check is found by its source and unit rather than by its label.
    const auto demand = std::find_if(data.checks.begin(), data.checks.end(), [](const auto& c) {
        return c.source.find("CTE DB-HE, Anejo F") != std::string::npos && c.unit == "l/día";
    });
    ASSERT_NE(demand, data.checks.end());
    // 20 dwellings × 4 persons (3 bedrooms) × 28 l × 0,90.
    EXPECT_EQ(demand->value, "2016");
    EXPECT_FALSE(data.legionella_applies);
    EXPECT_FALSE(data.storage_below_legionella_minimum());
    // The decree's note phrase must appear nowhere in the housing report's text.
    EXPECT_EQ(report::report_text(data).find("legionelosis (Real Decreto"), std::string::npos);

    SportsCentreHarness s;
    s.inputs.temperatures.storage_temp = 58;
    // The same 58 ºC in a sports centre is within scope, so there it counts as below the minimum.
    s.calculate_for("12", "60");
    const report::ReportData sports = report_of(s);
    EXPECT_TRUE(sports.legionella_applies);
    EXPECT_TRUE(sports.storage_below_legionella_minimum());
}

TEST(ReportData, ProjectNameGoesIntoTheFileNameAsASafeSlug) {
    HousingHarness h;
    h.calculate_for("20");
    const auto record = h.model.record();
    ASSERT_TRUE(record);
    ProjectInfo project;
    project.name = "Viviendas «Residencial Los Olivos»";
    project.client = "Cooperativa Ñandú";
    // The project info is the third argument. Its name feeds the file name, and the name and
    // client each become a line in the text.
    const report::ReportData data = report::report_data(*record, DATE, project);
    EXPECT_EQ(report::proposed_file_name(data),
              "informe-viviendas-viviendas-residencial-los-olivos-2025-03-14.pdf");
    const std::string text = report::report_text(data);
    EXPECT_NE(text.find("\nProyecto\tViviendas «Residencial Los Olivos»\n"), std::string::npos);
    EXPECT_NE(text.find("\nCliente\tCooperativa Ñandú\n"), std::string::npos);
    // A project field left empty writes no line at all.
    EXPECT_EQ(text.find("Referencia"), std::string::npos) << "an empty field is left out";

    // Slugs lowercase the text, drop the accents and the tilde, turn each run of other characters
    // into one hyphen and trim hyphens at both ends. A name made only of symbols gives an empty
    // slug.
    const struct {
        const char* name;
        const char* slug;
    } cases[] = {
        {"Residencial Los Olivos, fase 2", "residencial-los-olivos-fase-2"},
        {"  Ático ÑOÑO / Güell ", "atico-nono-guell"},
        {"../../etc/passwd", "etc-passwd"},
        {"«»—", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(report::slug(c.name), c.slug) << c.name;
    // The second argument caps the slug's length, here at the 7 characters of "abc-def".
    EXPECT_EQ(report::slug("abc def ghi", 7), "abc-def");
}

TEST(ReportData, DecimalTextIsSpanishWhateverTheLocale) {
    // The second argument is the number of decimals, rounded as 1468,66 shows. With -1, only the
    // digits the value needs are printed, and a whole number gets no comma.
    EXPECT_EQ(report::decimal_text(0.36721, 4), "0,3672");
    EXPECT_EQ(report::decimal_text(2.5, -1), "2,5");
    EXPECT_EQ(report::decimal_text(40, -1), "40");
    EXPECT_EQ(report::decimal_text(1468.66, 1), "1468,7");
}

}  // namespace
}  // namespace zoltera
