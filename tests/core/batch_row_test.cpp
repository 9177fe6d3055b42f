// Rows of a batch table sized through the screen without a window: the
// worked examples of the three buildings give the figures their screens
// give, and every fault of a cell or of the inputs is named.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"
#include "zoltera/batch/batch_row.h"
#include "zoltera/batch/batch_run.h"
#include "zoltera/sizing/housing_sizing.h"
#include "zoltera/sizing/sports_centre_sizing.h"

namespace zoltera {
namespace {

using batch::RowSizer;
using batch::SizedRow;

// One row with the columns it names, the rest of the header absent.
SizedRow size_row(const std::vector<std::pair<std::string, std::string>>& cells,
                  std::size_t number = 2) {
    std::vector<std::string> columns, values;
    for (const auto& [column, value] : cells) {
        columns.push_back(column);
        values.push_back(value);
    }
    return RowSizer(columns).size(number, values);
}

using CheckCells = std::array<std::string, batch::CHECK_COLUMNS>;

// The check columns of the three worked examples, in their order: persons,
// l/día·persona, factor, demand at 60 ºC and at storage (l/día), kWh/día,
// tank ÷ demand, reheat and thermal shock (h), the decree's scope and
// 60 ºC storage. Worked by hand from the screens' tank and power, rounded
// as the checks window writes them.
// 20 dwellings × 4 persons (3 bedrooms) × 28 l × 0,90 = 2016 l/día;
// 2016 × 50 K × 1,163 Wh = 117,2304 kWh; 750 / 2016 = 0,372;
// 750 × 50 × 1,163 = 43,6125 kWh / 47,0969 kW = 0,926 h; 8,7225 kWh /
// 47,0969 kW = 0,185 h. A block of dwellings only: outside the decree.
const CheckCells HOUSING_20_CHECKS = {"80",    "28",   "0,9",  "2016", "2016", "117,2",
                                      "0,37",  "0,93", "0,19", "no",   "sí"};
// 2 × 40 + 10 = 90 guests × 55 l (Hotel ****) = 4950 l/día; 287,8425 kWh;
// 2000 / 4950 = 0,404; 116,3 kWh / 131,743 kW = 0,883 h; 23,26 / 131,743
// = 0,177 h.
const CheckCells HOTEL_4_STARS_CHECKS = {"90",  "55",   "1",    "4950", "4950", "287,8",
                                         "0,4", "0,88", "0,18", "sí",   "sí"};
// 60 persons an hour × 4 h = 240 users × 21 l = 5040 l/día; 293,076 kWh;
// 750 / 5040 = 0,149; 43,6125 kWh / 152,769 kW = 0,285 h; 8,7225 /
// 152,769 = 0,057 h.
const CheckCells SPORTS_CENTRE_12_CHECKS = {"240",  "21",   "1",    "5040", "5040", "293,1",
                                            "0,15", "0,29", "0,06", "sí",   "sí"};

struct WorkedRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> cells;
    const char* volume;
    int position;
    const char* kw;
    const char* kcal;
    long long reheat_minutes;
    CheckCells checks;
};

class BatchWorkedRows : public ::testing::TestWithParam<WorkedRow> {};

// The worked examples of the three screens, with the report's reheat time
// and the regulation checks with their default inputs.
INSTANTIATE_TEST_SUITE_P(
    Buildings, BatchWorkedRows,
    ::testing::Values(
        WorkedRow{"housing_20_dwellings", {{"edificio", "viviendas"}, {"viviendas", "20"}},
                  "750", 3, "47", "40503", 56, HOUSING_20_CHECKS},
        WorkedRow{"hotel_four_stars",
                  {{"edificio", "hoteles"}, {"dobles_bañera", "40"}, {"individuales_bañera", "10"},
                   {"estrellas", "4"}},
                  "2000", 6, "132", "113299", 53, HOTEL_4_STARS_CHECKS},
        WorkedRow{"sports_centre_12_showers",
                  {{"edificio", "polideportivo"}, {"duchas", "12"}, {"personas_hora", "60"}},
                  "750", 3, "153", "131381", 17, SPORTS_CENTRE_12_CHECKS},
        // The checks take the power in kW whatever the unit shown.
        WorkedRow{"housing_in_kcal_per_hour",
                  {{"edificio", "viviendas"}, {"viviendas", " 20 "}, {"unidad", "kcal/h"}},
                  "750", 3, "47", "40503", 56, HOUSING_20_CHECKS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BatchWorkedRows, GiveTheScreensFigures) {
    const WorkedRow& worked = GetParam();
    const SizedRow row = size_row(worked.cells);
    ASSERT_TRUE(row.sized()) << row.error;
    EXPECT_EQ(row.volume, worked.volume);
    EXPECT_EQ(row.position, worked.position);
    EXPECT_EQ(row.power_kw, worked.kw);
    EXPECT_EQ(row.power_kcal_h, worked.kcal);
    EXPECT_EQ(row.reheat_minutes, worked.reheat_minutes);
    EXPECT_EQ(row.checks, worked.checks);
    EXPECT_EQ(row.error, "");
}

// The inputs of the checks the screens do not ask for: each column's
// default, a value given, a wrong value and a value in another building's
// column. A case asserts the check columns it names, or the row's error.
using batch::Result;
using ExpectedChecks = std::vector<std::pair<Result, std::string>>;

struct CheckInputRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> cells;
    ExpectedChecks checks;  // when sized
    std::string error = {};  // the start of the error when refused
};

const std::vector<std::pair<std::string, std::string>> HOUSING_20 = {{"edificio", "viviendas"},
                                                                    {"viviendas", "20"}};
const std::vector<std::pair<std::string, std::string>> HOTEL_40_10 = {
    {"edificio", "hoteles"}, {"dobles_bañera", "40"}, {"individuales_bañera", "10"}};
const std::vector<std::pair<std::string, std::string>> SPORTS_CENTRE_12 = {
    {"edificio", "polideportivo"}, {"duchas", "12"}, {"personas_hora", "60"}};

std::vector<std::pair<std::string, std::string>> with(
    std::vector<std::pair<std::string, std::string>> cells, const std::string& column,
    const std::string& value) {
    cells.emplace_back(column, value);
    return cells;
}

class BatchCheckInputs : public ::testing::TestWithParam<CheckInputRow> {};

INSTANTIATE_TEST_SUITE_P(
    Columns, BatchCheckInputs,
    ::testing::Values(
        // dormitorios_vivienda: 3 by default (4 persons a dwelling).
        CheckInputRow{"bedrooms_default", HOUSING_20,
                      {{Result::persons, "80"}, {Result::demand_60, "2016"}}},
        CheckInputRow{"bedrooms_three_written_out", with(HOUSING_20, "dormitorios_vivienda", " 3 "),
                      {{Result::persons, "80"}, {Result::demand_60, "2016"}}},
        // 20 × 3 persons × 28 × 0,90 = 1512 l/día; 1512 × 50 × 1,163 =
        // 87,9228 kWh; 750 / 1512 = 0,496.
        CheckInputRow{"bedrooms_two", with(HOUSING_20, "dormitorios_vivienda", "2"),
                      {{Result::persons, "60"}, {Result::demand_60, "1512"},
                       {Result::energy_per_day, "87,9"}, {Result::tank_to_demand, "0,5"}}},
        // No bedroom counts as one: 20 × 1,5 × 28 × 0,90 = 756.
        CheckInputRow{"bedrooms_none", with(HOUSING_20, "dormitorios_vivienda", "0"),
                      {{Result::persons, "30"}, {Result::demand_60, "756"}}},
        // More than 6: 7 persons; 20 × 7 × 28 × 0,90 = 3528.
        CheckInputRow{"bedrooms_twelve", with(HOUSING_20, "dormitorios_vivienda", "12"),
                      {{Result::persons, "140"}, {Result::demand_60, "3528"}}},
        // Stored at 57 ºC: 2016 × 50 / 47 = 2144,7 l/día and the same heat;
        // below 60 ºC in a block the decree leaves out.
        CheckInputRow{"housing_stored_at_57", with(HOUSING_20, "t_acum", "57"),
                      {{Result::demand_60, "2016"}, {Result::demand_at_storage, "2145"},
                       {Result::energy_per_day, "117,2"}, {Result::legionella_scope, "no"},
                       {Result::storage_temperature, "no"}}},
        CheckInputRow{"bedrooms_fraction", with(HOUSING_20, "dormitorios_vivienda", "2,5"),
                      {},
                      "fila 5, columna «dormitorios_vivienda»: «2,5» no es un número entero de 0 o más"},
        CheckInputRow{"bedrooms_negative", with(HOUSING_20, "dormitorios_vivienda", "-1"),
                      {},
                      "fila 5, columna «dormitorios_vivienda»: «-1» no es un número entero de 0 o más"},
        CheckInputRow{"bedrooms_thousands_point", with(HOUSING_20, "dormitorios_vivienda", "1.000"),
                      {}, "fila 5, columna «dormitorios_vivienda»: «1.000» lleva un punto"},
        CheckInputRow{"bedrooms_in_a_hotel", with(HOTEL_40_10, "dormitorios_vivienda", "3"), {},
                      "fila 5, columna «dormitorios_vivienda»: «3» no corresponde a un edificio "
                      "«hoteles»: deje la celda vacía"},
        // categoria_cte: the hotel's own stars by default, "2-1" as two.
        CheckInputRow{"category_default_four", with(HOTEL_40_10, "estrellas", "4"),
                      {{Result::litres_per_person, "55"}, {Result::demand_60, "4950"}}},
        CheckInputRow{"category_default_of_two_or_one", with(HOTEL_40_10, "estrellas", "2-1"),
                      {{Result::persons, "90"}, {Result::litres_per_person, "34"},
                       {Result::demand_60, "3060"}}},
        // Five stars on a four-star screen: 90 × 69 = 6210 l/día;
        // 6210 × 50 × 1,163 = 361,1115 kWh.
        CheckInputRow{"category_five_by_number",
                      with(with(HOTEL_40_10, "estrellas", "4"), "categoria_cte", "5"),
                      {{Result::litres_per_person, "69"}, {Result::demand_60, "6210"},
                       {Result::energy_per_day, "361,1"}}},
        // Hostal/pensión *: 90 × 28 = 2520.
        CheckInputRow{"category_one_by_stars", with(HOTEL_40_10, "categoria_cte", "*"),
                      {{Result::litres_per_person, "28"}, {Result::demand_60, "2520"}}},
        CheckInputRow{"category_two_by_stars_with_blanks",
                      with(HOTEL_40_10, "categoria_cte", " ** "),
                      {{Result::litres_per_person, "34"}, {Result::demand_60, "3060"}}},
        CheckInputRow{"category_six", with(HOTEL_40_10, "categoria_cte", "6"), {},
                      "fila 5, columna «categoria_cte»: «6» no es una categoría de la tabla del "
                      "CTE: «5», «4», «3», «2» o «1» (estrellas), o «*****», «****», «***», «**» "
                      "o «*»"},
        // The screen's "2-1" is no row of the CTE's table.
        CheckInputRow{"category_of_the_screens_list", with(HOTEL_40_10, "categoria_cte", "2-1"),
                      {}, "fila 5, columna «categoria_cte»: «2-1» no es una categoría"},
        CheckInputRow{"category_in_words", with(HOTEL_40_10, "categoria_cte", "4 estrellas"), {},
                      "fila 5, columna «categoria_cte»: «4 estrellas» no es una categoría"},
        CheckInputRow{"category_for_dwellings", with(HOUSING_20, "categoria_cte", "4"), {},
                      "fila 5, columna «categoria_cte»: «4» no corresponde a un edificio "
                      "«viviendas»"},
        // personas_dia: persons an hour × hours of the peak by default.
        CheckInputRow{"persons_a_day_default", SPORTS_CENTRE_12,
                      {{Result::persons, "240"}, {Result::demand_60, "5040"}}},
        CheckInputRow{"persons_a_day_default_of_a_2_hour_peak",
                      with(SPORTS_CENTRE_12, "horas_punta", "2"),
                      {{Result::persons, "120"}, {Result::demand_60, "2520"}}},
        // 100 × 21 = 2100 l/día; 2100 × 50 × 1,163 = 122,115 kWh;
        // 750 / 2100 = 0,357.
        CheckInputRow{"persons_a_day_given", with(SPORTS_CENTRE_12, "personas_dia", "100"),
                      {{Result::persons, "100"}, {Result::demand_60, "2100"},
                       {Result::energy_per_day, "122,1"}, {Result::tank_to_demand, "0,36"}}},
        // Nobody a day: no demand, and no ratio of the tank to it.
        CheckInputRow{"persons_a_day_none", with(SPORTS_CENTRE_12, "personas_dia", "0"),
                      {{Result::persons, "0"}, {Result::demand_60, "0"},
                       {Result::energy_per_day, "0"}, {Result::tank_to_demand, ""},
                       {Result::reheat_to_storage, "0,29"}}},
        CheckInputRow{"persons_a_day_fraction", with(SPORTS_CENTRE_12, "personas_dia", "10,5"),
                      {},
                      "fila 5, columna «personas_dia»: «10,5» no es un número entero de 0 o más"},
        CheckInputRow{"persons_a_day_in_words", with(SPORTS_CENTRE_12, "personas_dia", "cien"), {},
                      "fila 5, columna «personas_dia»: «cien»"},
        CheckInputRow{"persons_a_day_in_a_hotel", with(HOTEL_40_10, "personas_dia", "100"), {},
                      "fila 5, columna «personas_dia»: «100» no corresponde a un edificio "
                      "«hoteles»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BatchCheckInputs, AreReadOrRefused) {
    const CheckInputRow& c = GetParam();
    const SizedRow row = size_row(c.cells, 5);
    if (!c.error.empty()) {
        EXPECT_FALSE(row.sized());
        EXPECT_EQ(row.error.substr(0, c.error.size()), c.error) << row.error;
        EXPECT_EQ(row.checks, CheckCells{});
        return;
    }
    ASSERT_TRUE(row.sized()) << row.error;
    ASSERT_FALSE(c.checks.empty());
    for (const auto& [column, text] : c.checks) {
        EXPECT_EQ(row.checks[static_cast<std::size_t>(column) - batch::FIRST_CHECK_COLUMN], text)
            << batch::RESULT_COLUMN_NAMES[static_cast<std::size_t>(column)];
    }
}

TEST(BatchRow, TheUnitAskedForIsTheRecordsUnit) {
    EXPECT_EQ(size_row({{"edificio", "viviendas"}, {"viviendas", "20"}, {"unidad", "kcal/h"}})
                  .record->unit,
              PowerUnit::kcal_per_h);
    EXPECT_EQ(size_row({{"edificio", "viviendas"}, {"viviendas", "20"}}).record->unit,
              PowerUnit::kW);
}

// deposito_l moves the bar as a user would: the hotel's worked example on
// 3000 l shows what the hotel screen shows there.
TEST(BatchRow, TankAskedForIsSteppedToAsOnTheScreen) {
    test_support::HotelHarness screen;
    screen.inputs.stars = StarRating::four;
    screen.calculate_for({"40", "10", "", ""});
    screen.user_moves_bar(8);
    ASSERT_TRUE(screen.view.warnings.empty());

    const SizedRow row =
        size_row({{"edificio", "hoteles"}, {"dobles_bañera", "40"}, {"individuales_bañera", "10"},
                  {"estrellas", "4"}, {"deposito_l", "3000"}});
    ASSERT_TRUE(row.sized()) << row.error;
    EXPECT_EQ(row.volume, "3000");
    EXPECT_EQ(row.position, 8);
    EXPECT_EQ(row.volume, screen.volume_box());
    EXPECT_EQ(row.power_kw, screen.power_box());
}

struct FaultyRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> cells;
    std::string error;
};

class BatchFaultyRows : public ::testing::TestWithParam<FaultyRow> {};

INSTANTIATE_TEST_SUITE_P(
    Faults, BatchFaultyRows,
    ::testing::Values(
        FaultyRow{"thousands_point",
                  {{"edificio", "viviendas"}, {"viviendas", "1.500"}},
                  "fila 5, columna «viviendas»: «1.500» lleva un punto"},
        FaultyRow{"empty_required_count",
                  {{"edificio", "polideportivo"}, {"duchas", ""}, {"personas_hora", "60"}},
                  "fila 5, columna «duchas»: "},
        FaultyRow{"text_for_a_number",
                  {{"edificio", "viviendas"}, {"viviendas", "veinte"}},
                  "fila 5, columna «viviendas»: "},
        FaultyRow{"temperature_not_offered",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"t_red", "20"}},
                  "fila 5, columna «t_red»: «20» no es una de las opciones de la pantalla: de 5 a 15"},
        FaultyRow{"fraction_of_a_choice",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"t_uso", "45,5"}},
                  "fila 5, columna «t_uso»: «45,5» no es una de las opciones"},
        FaultyRow{"unknown_rooms_text",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"habitaciones_vivienda", "7"}},
                  "fila 5, columna «habitaciones_vivienda»: «7» no es una de las opciones"},
        FaultyRow{"unknown_star_rating",
                  {{"edificio", "hoteles"}, {"dobles_bañera", "40"}, {"estrellas", "6"}},
                  "fila 5, columna «estrellas»: «6» no es una de las opciones"},
        FaultyRow{"litres_not_offered",
                  {{"edificio", "hoteles"}, {"dobles_bañera", "40"}, {"litros_bañera", "160"}},
                  "fila 5, columna «litros_bañera»: «160» no es una de las opciones de la pantalla: 120, 150 o 180"},
        FaultyRow{"column_of_another_building",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"duchas", "3"}},
                  "fila 5, columna «duchas»: «3» no corresponde a un edificio «viviendas»"},
        FaultyRow{"unknown_building",
                  {{"edificio", "oficinas"}},
                  "fila 5, columna «edificio»: «oficinas» no es un edificio"},
        FaultyRow{"unknown_unit",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"unidad", "W"}},
                  "fila 5, columna «unidad»: «W» no es una unidad"},
        FaultyRow{"tank_not_of_the_series",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"deposito_l", "600"}},
                  "fila 5, columna «deposito_l»: «600» no es un depósito de la serie"},
        // The screens' own refusals, in their own words.
        FaultyRow{"too_many_appliances",
                  {{"edificio", "viviendas"}, {"viviendas", "20"}, {"bañeras_vivienda", "2"},
                   {"duchas_vivienda", "2"}},
                  std::string(MSG_APPLIANCES)},
        FaultyRow{"negative_dwellings",
                  {{"edificio", "viviendas"}, {"viviendas", "-3"}},
                  std::string(MSG_DWELLINGS)},
        FaultyRow{"no_rooms_at_all", {{"edificio", "hoteles"}}, std::string(MSG_ROOMS)},
        FaultyRow{"no_showers", {{"edificio", "polideportivo"}, {"duchas", "0"}, {"personas_hora", "60"}},
                  std::string(MSG_INPUT_DATA)},
        FaultyRow{"occupancy_exceeded",
                  {{"edificio", "polideportivo"}, {"duchas", "1"}, {"personas_hora", "600"}},
                  "ATENCIÓN !!! Modificar datos de entrada: · El número de personas por ducha y hora excede"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BatchFaultyRows, AreRefusedWithTheirFaultNamed) {
    const FaultyRow& faulty = GetParam();
    const SizedRow row = size_row(faulty.cells, 5);
    EXPECT_FALSE(row.sized());
    EXPECT_EQ(row.error.substr(0, faulty.error.size()), faulty.error) << row.error;
    EXPECT_EQ(row.volume, "");
    EXPECT_EQ(row.power_kw, "");
    EXPECT_EQ(row.checks, CheckCells{});
}

// A tank above what the housing of 20 dwellings accepts: the screen warns
// and the bar goes back one place, where it shows a result; the row gives
// that result, with the warning.
TEST(BatchRow, ARefusedStepOfTheBarGivesWhereTheBarStopsWithItsWarning) {
    test_support::HousingHarness screen;
    screen.calculate_for("20");
    screen.user_moves_bar(9);
    ASSERT_EQ(screen.view.warnings.size(), 1u);

    const SizedRow row =
        size_row({{"edificio", "viviendas"}, {"viviendas", "20"}, {"deposito_l", "4000"}});
    ASSERT_TRUE(row.sized()) << row.error;
    EXPECT_EQ(row.volume, "3000");
    EXPECT_EQ(row.position, 8);
    EXPECT_EQ(row.volume, screen.volume_box());
    EXPECT_EQ(row.power_kw, screen.power_box());
    EXPECT_EQ(row.warning, screen.view.warnings.front());
    EXPECT_EQ(row.error, "");
}

// One dwelling with a 150 l bath and a shower: the first tank CALCULAR
// tries is refused and the bar comes back to 200 l. The screen shows 200 l
// and 4 kW with the warning, and so does the row.
TEST(BatchRow, AWarningInsideCalcularKeepsTheResult) {
    const SizedRow row = size_row({{"edificio", "viviendas"}, {"viviendas", "1"}});
    ASSERT_TRUE(row.sized()) << row.error;
    EXPECT_EQ(row.volume, "200");
    EXPECT_EQ(row.power_kw, "4");
    EXPECT_EQ(row.warning, "Volumen de acumulación máximo recomendado para la instalación.");
    EXPECT_EQ(row.error, "");
}

// A table saved the Spanish way: byte-order mark, CRLF, quotes, decimal
// comma, columns in any order, a column copied without being read.
TEST(BatchRun, SizesATableSavedTheSpanishWay) {
    std::istringstream in(
        "\xEF\xBB\xBFreferencia;viviendas;edificio;t_red;dobles_bañera;individuales_bañera;"
        "estrellas;duchas;personas_hora\r\n"
        "\"Bloque A; fase 1\";20;viviendas;\"10\";;;;;\r\n"
        "\"Hotel \"\"Sol\"\"\";;hoteles;;40;10;4;;\r\n"
        "Polideportivo;;polideportivo;10;;;;12;60\r\n"
        "Fracción;20,5;viviendas;;;;;;\r\n");
    std::ostringstream out;
    std::vector<std::string> notices;
    std::vector<std::size_t> sized;
    batch::RunHooks hooks;
    hooks.notice = [&](std::string_view text) { notices.emplace_back(text); };
    hooks.sized = [&](std::size_t row, const CalculationRecord&) { sized.push_back(row); };
    const auto summary = batch::run(in, batch::TableFormat::csv, out, batch::TableFormat::csv, hooks);
    EXPECT_EQ(summary.fault, "");
    EXPECT_EQ(summary.rows, 4u);
    EXPECT_EQ(summary.refused, 0u);
    EXPECT_EQ(sized, (std::vector<std::size_t>{2, 3, 4, 5}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("«referencia»"), std::string::npos);
    const std::string header =
        "\xEF\xBB\xBFreferencia;viviendas;edificio;t_red;dobles_bañera;individuales_bañera;"
        "estrellas;duchas;personas_hora;volumen_l;posicion;potencia_kW;potencia_kcal_h;"
        "recalentamiento_min;personas;litros_persona_dia;factor_centralizacion;demanda_60_l_dia;"
        "demanda_t_acum_l_dia;energia_kWh_dia;deposito_demanda;recalentamiento_h;"
        "choque_termico_h;rd487_aplica;rd487_acumulacion_60;aviso;error\r\n";
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, header.size()), header);
    EXPECT_NE(text.find("\"Bloque A; fase 1\";20;viviendas;10;;;;;;750;3;47;40503;56;"
                        "80;28;0,9;2016;2016;117,2;0,37;0,93;0,19;no;sí;;\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Hotel \"\"Sol\"\"\";;hoteles;;40;10;4;;;2000;6;132;113299;53;"
                        "90;55;1;4950;4950;287,8;0,4;0,88;0,18;sí;sí;;\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Polideportivo;;polideportivo;10;;;;12;60;750;3;153;131381;17;"
                        "240;21;1;5040;5040;293,1;0,15;0,29;0,06;sí;sí;;\r\n"),
              std::string::npos)
        << text;
}

TEST(BatchRun, AHeaderWithoutTheBuildingIsAFault) {
    std::istringstream in("viviendas\n20\n");
    std::ostringstream out;
    const auto summary = batch::run(in, batch::TableFormat::csv, out, batch::TableFormat::csv);
    EXPECT_EQ(summary.fault, "la tabla no tiene la columna «edificio»");
    EXPECT_EQ(summary.rows, 0u);
}

// A result column in the input, among them the checks' and the error,
// would be written twice: the table is refused.
TEST(BatchRun, AColumnOfTheResultsIsAFault) {
    for (const char* column : {"volumen_l", "personas", "rd487_aplica", "error"}) {
        std::istringstream in(std::string("edificio;viviendas;") + column + "\nviviendas;20;\n");
        std::ostringstream out;
        const auto summary = batch::run(in, batch::TableFormat::csv, out, batch::TableFormat::csv);
        EXPECT_EQ(summary.fault, std::string("la columna «") + column +
                                     "» es de resultados: quítela de la tabla de entrada");
        EXPECT_EQ(summary.rows, 0u);
    }
}

TEST(BatchRun, JsonInAndOut) {
    std::istringstream in(
        R"([{"edificio": "viviendas", "viviendas": 20},)"
        R"( {"edificio": "viviendas", "viviendas": "1.500"}])");
    std::ostringstream out;
    const auto summary = batch::run(in, batch::TableFormat::json, out, batch::TableFormat::json);
    EXPECT_EQ(summary.fault, "");
    EXPECT_EQ(summary.rows, 2u);
    EXPECT_EQ(summary.refused, 1u);
    const std::string text = out.str();
    EXPECT_NE(text.find(R"("potencia_kW":47.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("potencia_kcal_h":40503.0)"), std::string::npos) << text;
    // The checks' figures as numbers, the verdicts as their words; a
    // refused row has none of them.
    EXPECT_NE(text.find(R"("demanda_60_l_dia":2016.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("energia_kWh_dia":117.2)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("factor_centralizacion":0.9)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("rd487_aplica":"no")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("rd487_acumulacion_60":"sí")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("personas":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("error":"fila 2, columna «viviendas»: «1.500» lleva un punto)"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace zoltera
