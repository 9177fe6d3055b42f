// The calculation file: what a worked calculation writes, that reading it
// back gives the same calculation, and the table of files that are refused
// with the field each names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hotel_harness.h"
#include "housing_harness.h"
#include "sports_centre_harness.h"
#include "zoltera/files/calculation_file.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/files/calculation_replay.h"

namespace zoltera {
namespace {

using test_support::HotelHarness;
using test_support::HousingHarness;
using test_support::SportsCentreHarness;

// The housing worked example (20 dwellings, everything else as the screen
// first shows it: 750 l, 47 kW), as the program writes it.
const std::string HOUSING_FILE = R"({
  "formato": "zoltera-calculo",
  "version": 1,
  "programa": "1.0",
  "fecha": "2025-03-14",
  "edificio": "viviendas",
  "proyecto": {
    "nombre": "Residencial Los Olivos, fase 2",
    "direccion": "",
    "cliente": "",
    "autor": "",
    "referencia": ""
  },
  "datos": {
    "viviendas": "20",
    "bañeras_por_vivienda": 1,
    "duchas_por_vivienda": 1,
    "litros_por_bañera": 150,
    "habitaciones_por_vivienda": "Por defecto"
  },
  "temperaturas": {
    "red": 10,
    "utilizacion": 45,
    "acumulacion": 60
  },
  "resultado": {
    "posicion": 3,
    "volumen": 750,
    "potencia": 47,
    "unidad": "kW"
  }
}
)";

// Only the name is set; the other project fields stay empty, which is why HOUSING_FILE writes ""
// for address, client, author and reference.
ProjectInfo olivos() {
    ProjectInfo project;
    project.name = "Residencial Los Olivos, fase 2";
    return project;
}

// The program version "1.0" and date "2025-03-14" are passed in rather than taken from the clock,
// so the written text can be compared with HOUSING_FILE byte for byte, including indentation and
// the trailing newline.
TEST(CalculationFile, HousingWorkedExampleIsWrittenAsDocumented) {
    HousingHarness h;
    h.calculate_for("20");
    // The record must exist before it is dereferenced below; ASSERT stops the test here instead of
    // dereferencing an empty optional.
    ASSERT_TRUE(h.model.record());
    const SavedCalculation saved = saved_calculation_of(*h.model.record(), olivos(), "1.0", "2025-03-14");
    EXPECT_EQ(calculation_file_text(saved), HOUSING_FILE);
}

// Each of the three buildings is saved, written as text, read back and compared with what was
// saved. This checks that writing and reading agree for every building kind, not just housing.
TEST(CalculationFile, ReadingGivesBackWhatWasWritten) {
    HousingHarness housing;
    housing.calculate_for("20");
    HotelHarness hotel;
    hotel.inputs.stars = StarRating::four;
    // Only the first two room boxes are filled; the last two are left as empty strings, which the
    // check at the end of this test relies on.
    hotel.calculate_for({"40", "10", "", ""});
    SportsCentreHarness sports;
    // The sports centre harness is driven box by box and button press, unlike the other two
    // harnesses, but it ends the same way with a record in its model.
    sports.type(TextBox::txtnd, "12");
    sports.type(TextBox::txtmdh, "60");
    sports.press_calculate();
    // The record is held by value in an optional so each case can be checked with ASSERT_TRUE
    // before use, and the expected figures are the texts the saved volume and power should print
    // as.
    struct Case {
        const char* name;
        std::optional<CalculationRecord> record;
        const char* volume;
        const char* power;
    };
    // Expected figures per building: housing 750 and 47, hotel 2000 and 132, sports centre 750 and
    // 153, all from the inputs given above.
    for (const Case& c : {Case{"housing", housing.model.record(), "750", "47"},
                          Case{"hotel", hotel.model.record(), "2000", "132"},
                          Case{"sports centre", sports.model.record(), "750", "153"}}) {
        // SCOPED_TRACE puts the building's name in any failure message from inside this loop, so
        // it shows which of the three cases broke.
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.record);
        const SavedCalculation saved = saved_calculation_of(*c.record, olivos(), "1.0", "2025-03-14");
        EXPECT_EQ(saved_figure_text(saved.volume), c.volume);
        EXPECT_EQ(saved_figure_text(saved.power), c.power);
        const CalculationFileReading read = read_calculation_file(calculation_file_text(saved));
        // On failure the reader's problem text is streamed into the message, showing why the file
        // it just wrote was refused.
        ASSERT_TRUE(read.calculation) << read.problem;
        // Whole-value equality: every field of the read calculation must match what was saved, not
        // only the figures.
        EXPECT_EQ(*read.calculation, saved);
        // No refusal means the inputs that were read back still give a result when calculated
        // again.
        EXPECT_EQ(calculation_refusal(*read.calculation), std::nullopt);
    }
    // The hotel's rooms left empty stay empty, the stars as the list shows them.
    const auto hotel_saved = saved_calculation_of(*hotel.model.record(), {}, "1.0", "2025-03-14");
    // Saved here with an empty project, since only the datos fields are inspected below.
    const std::string text = calculation_file_text(hotel_saved);
    // Empty room boxes must be written as empty strings, not dropped or turned into 0.
    EXPECT_NE(text.find(R"("dobles_con_ducha": "")"), std::string::npos) << text;
    // The stars are written as the text "4", a list entry, not as the number 4.
    EXPECT_NE(text.find(R"("estrellas": "4")"), std::string::npos) << text;
}

// Only the first occurrence of `from` is replaced. If `from` is absent the function throws, so a
// case whose anchor text no longer appears in the file fails loudly instead of quietly testing the
// unaltered file.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("no " + std::string(from) + " in the file");
    return text.replace(at, from.size(), to);
}

// `levels` lists, one in the other.
std::string nested(std::size_t levels) {
    // For example, 3 gives "[[[]]]": `levels` opening brackets followed by as many closing ones.
    return std::string(levels, '[') + std::string(levels, ']');
}

// 64 fields more than the file's own in `datos`.
std::string with_64_more_fields(const std::string& file) {
    std::string fields;
    // Builds "x0": 0, through "x63": 0, each with a trailing comma and space, so the result can
    // sit in front of an existing field.
    for (int i = 0; i < 64; ++i) fields += "\"x" + std::to_string(i) + "\": 0, ";
    // Inserted before "viviendas", this gives datos 69 fields: the 64 added plus the five the
    // housing file already has.
    return replaced(file, R"("viviendas": "20")", fields + R"("viviendas": "20")");
}

// One refused file: a name for the trace, the text to read, and the exact message expected.
struct BadFile {
    const char* name;
    std::string text;
    // Compared with EXPECT_EQ, so a prefix or partial match fails.
    const char* problem;  // the whole message
};

// Most cases change HOUSING_FILE in one place through replaced, so each refusal comes from that
// one change and must name the field it touched. The rest are whole texts on their own: empty, not
// JSON, a bare list, a bare number, deep nesting.
TEST(CalculationFile, BadFilesAreRefusedNamingTheField) {
    const std::string& f = HOUSING_FILE;
    // clang-format off
    const BadFile cases[] = {
        {"empty", "", "el archivo está vacío"},
        {"blank", " \n\t\n", "el archivo está vacío"},
        {"truncated", f.substr(0, f.size() / 2), "el archivo está incompleto: se corta antes de terminar"},
        {"not json", "Cálculo de 20 viviendas", "el archivo no es JSON válido (error en el byte 1)"},
        {"bad utf-8", replaced(f, "Olivos", "Oli\xff" "os"), "el archivo no es JSON válido (error en el byte 174)"},
        {"a list", "[1, 2]", "no es un cálculo de ZOLTERA: el archivo no es un objeto JSON"},
        {"no format", replaced(f, R"("formato": "zoltera-calculo",)", ""), "falta el campo «formato»"},
        {"other format", replaced(f, "zoltera-calculo", "hoja-de-calculo"),
         "no es un cálculo de ZOLTERA: el campo «formato» es «hoja-de-calculo» y debe ser «zoltera-calculo»"},
        {"newer version", replaced(f, R"("version": 1)", R"("version": 2)"),
         "lo escribió una versión más nueva del programa (formato versión 2; este programa lee hasta la versión 1). Actualice ZOLTERA para abrirlo"},
        {"version as text", replaced(f, R"("version": 1)", R"("version": "1")"),
         "el campo «version» debe ser un número entero, y es «1»"},
        {"version 0", replaced(f, R"("version": 1)", R"("version": 0)"), "el campo «version» (0) no es una versión del formato"},
        {"unknown building", replaced(f, R"("viviendas",)", R"("oficinas",)"),
         "el campo «edificio» «oficinas» no es ningún edificio que calcule el programa: «viviendas», «hoteles» o «polideportivo»"},
        {"hotel fields for housing", replaced(f, R"("edificio": "viviendas")", R"("edificio": "hoteles")"),
         "el campo «datos.viviendas» no es de este formato"},
        {"unknown field", replaced(f, R"("fecha")", R"("autor": "", "fecha")"), "el campo «autor» no es de este formato"},
        {"bad date", replaced(f, "2025-03-14", "14/03/2025"), "el campo «fecha» «14/03/2025» no es una fecha AAAA-MM-DD"},
        {"project missing", replaced(f, R"("autor": "",)", ""), "falta el campo «proyecto.autor»"},
        {"project not text", replaced(f, R"("cliente": "")", R"("cliente": 7)"), "el campo «proyecto.cliente» debe ser un texto entre comillas"},
        {"temperatures not an object", replaced(f, R"({
    "red": 10,
    "utilizacion": 45,
    "acumulacion": 60
  })", "[10, 45, 60]"), "el campo «temperaturas» debe ser un objeto JSON ({ … })"},
        {"count missing", replaced(f, R"("viviendas": "20",)", ""), "falta el campo «datos.viviendas»"},
        {"count as number", replaced(f, R"("viviendas": "20")", R"("viviendas": 20)"),
         "el campo «datos.viviendas» debe ser un texto entre comillas"},
        {"count not a number", replaced(f, R"("viviendas": "20")", R"("viviendas": "veinte")"),
         "el campo «datos.viviendas» «veinte» no es un número válido mayor que 0"},
        {"count zero", replaced(f, R"("viviendas": "20")", R"("viviendas": "0")"),
         "el campo «datos.viviendas» «0» no es un número válido mayor que 0"},
        {"count empty", replaced(f, R"("viviendas": "20")", R"("viviendas": "")"),
         "el campo «datos.viviendas» «» no es un número válido mayor que 0"},
        {"baths off the list", replaced(f, R"("bañeras_por_vivienda": 1)", R"("bañeras_por_vivienda": 4)"),
         "el campo «datos.bañeras_por_vivienda» (4) no es ninguna de las opciones: «0», «1», «2» o «3»"},
        {"baths with a fraction", replaced(f, R"("bañeras_por_vivienda": 1)", R"("bañeras_por_vivienda": 1.5)"),
         "el campo «datos.bañeras_por_vivienda» debe ser un número entero, y es 1.5"},
        {"litres off the list", replaced(f, R"("litros_por_bañera": 150)", R"("litros_por_bañera": 200)"),
         "el campo «datos.litros_por_bañera» (200) no es ninguna de las opciones: «120», «150» o «180»"},
        {"rooms off the list", replaced(f, R"("Por defecto")", R"("7")"),
         "el campo «datos.habitaciones_por_vivienda» «7» no es ninguna de las opciones: «Por defecto», «3 ó menos», «4», «5», «6» o «Más de 6»"},
        {"mains too cold", replaced(f, R"("red": 10)", R"("red": 4)"),
         "el campo «temperaturas.red» (4 ºC) no es ninguna de las temperaturas de la pantalla: de 5 a 15 ºC"},
        {"storage too hot", replaced(f, R"("acumulacion": 60)", R"("acumulacion": 61)"),
         "el campo «temperaturas.acumulacion» (61 ºC) no es ninguna de las temperaturas de la pantalla: de 57 a 60 ºC"},
        {"temperature missing", replaced(f, R"("utilizacion": 45,)", ""), "falta el campo «temperaturas.utilizacion»"},
        {"position beyond the bar", replaced(f, R"("posicion": 3)", R"("posicion": 21)"),
         "el campo «resultado.posicion» (21) debe estar entre 0 y 20, las posiciones de la barra"},
        {"position below the bar", replaced(f, R"("posicion": 3)", R"("posicion": -1)"),
         "el campo «resultado.posicion» (-1) debe estar entre 0 y 20, las posiciones de la barra"},
        {"position huge", replaced(f, R"("posicion": 3)", R"("posicion": 18446744073709551615)"),
         "el campo «resultado.posicion» 18446744073709551615 es demasiado grande"},
        {"unknown unit", replaced(f, R"("unidad": "kW")", R"("unidad": "W")"),
         "el campo «resultado.unidad» «W» debe ser «kW» o «kcal/h»"},
        {"power as text", replaced(f, R"("potencia": 47)", R"("potencia": "47")"),
         "el campo «resultado.potencia» debe ser un número, y es «47»"},
        {"negative volume", replaced(f, R"("volumen": 750)", R"("volumen": -750)"),
         "el campo «resultado.volumen» -750 no es una cifra posible"},
        // Numbers beyond the range of a double, which no parser can hold.
        {"volume beyond a double", replaced(f, R"("volumen": 750)", R"("volumen": 1e999)"),
         "el campo «resultado.volumen» es un número demasiado grande"},
        {"power far beyond a double", replaced(f, R"("potencia": 47)", R"("potencia": 4E4444)"),
         "el campo «resultado.potencia» es un número demasiado grande"},
        {"negative beyond a double", replaced(f, R"("red": 10)", R"("red": -1e999)"),
         "el campo «temperaturas.red» es un número demasiado grande"},
        {"version of 401 digits", replaced(f, R"("version": 1)", R"("version": )" + std::string(401, '9')),
         "el campo «version» es un número demasiado grande"},
        {"beyond a double in a list", replaced(f, R"("cliente": "")", R"("cliente": [1, 1e400])"),
         "el campo «proyecto.cliente» es un número demasiado grande"},
        {"a number alone beyond a double", "1e999", "el archivo es un número demasiado grande"},
        // Nesting: the file's object and 63 lists are 64 levels, one more is too deep.
        {"nested to the limit", replaced(f, R"("1.0")", nested(63)), "el campo «programa» debe ser un texto entre comillas"},
        {"nested past the limit", replaced(f, R"("1.0")", nested(64)),
         "el campo «programa» anida más de 64 niveles de listas u objetos"},
        {"nested 400 000 deep", R"({"formato": )" + nested(400000) + "}",
         "el campo «formato» anida más de 64 niveles de listas u objetos"},
        {"a list nested 400 000 deep", nested(400000), "el archivo anida más de 64 niveles de listas u objetos"},
        // A field written twice is not read as its last value.
        {"field twice", replaced(f, R"("fecha")", R"("version": 1, "fecha")"), "el campo «version» está escrito dos veces"},
        {"project field twice", replaced(f, R"("cliente": "")", R"("cliente": "", "cliente": "Ayuntamiento")"),
         "el campo «proyecto.cliente» está escrito dos veces"},
        {"too many fields", with_64_more_fields(f), "el objeto «datos» tiene más de 64 campos: no es de este formato"},
    };
    // clang-format on
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case goes through the same reader a user's file would.
        const CalculationFileReading read = read_calculation_file(c.text);
        // A refused file must give no calculation at all, not a partial one alongside the problem.
        EXPECT_FALSE(read.calculation);
        EXPECT_EQ(read.problem, c.problem);
    }
}

// These files pass the reader, but their inputs are ones the screen would not accept.
// calculation_refusal recalculates them and returns the model's message, or nullopt when a result
// is given.
TEST(CalculationFile, InputsThatGiveNoResultAreFoundOffScreen) {
    // Reading must succeed here. If it does not, the EXPECT records the failure and the lambda
    // returns nullopt, so the refusal checks that follow also fail rather than crash.
    const auto refusal_for = [](std::string text) {
        const CalculationFileReading read = read_calculation_file(text);
        EXPECT_TRUE(read.calculation) << read.problem;
        return read.calculation ? calculation_refusal(*read.calculation) : std::nullopt;
    };
    // The documented housing file gives a result, so it has no refusal.
    EXPECT_EQ(refusal_for(HOUSING_FILE), std::nullopt);
    // Far more persons an hour than 12 showers serve: the model's notice.
    std::string sports = replaced(HOUSING_FILE, R"("edificio": "viviendas")", R"("edificio": "polideportivo")");
    sports = replaced(sports, R"("viviendas": "20",
    "bañeras_por_vivienda": 1,
    "duchas_por_vivienda": 1,
    "litros_por_bañera": 150,
    "habitaciones_por_vivienda": "Por defecto")", R"("duchas": "12", "litros_por_minuto": 12, "horas_punta": 4,
    "personas_por_hora": "60", "afluencia": "Distribuida en 1 hora")");
    // With 12 showers and 60 persons an hour the model gives a result.
    EXPECT_EQ(refusal_for(sports), std::nullopt);
    // The quoted "60" matches only the persons field, because "acumulacion": 60 is unquoted.
    // Raising the persons to 6000 makes the model refuse.
    const auto crowded = refusal_for(replaced(sports, R"("60")", R"("6000")"));
    ASSERT_TRUE(crowded);
    // Only the key phrase of the model's notice is checked, not its whole text.
    EXPECT_NE(crowded->find("excede del máximo permitido"), std::string::npos) << *crowded;
    // A hotel with every box empty: the model's warning on the rooms.
    std::string hotel = replaced(HOUSING_FILE, R"("edificio": "viviendas")", R"("edificio": "hoteles")");
    // The three housing count fields become the four empty room boxes. The field for litres per
    // bath is kept, so the hotel datos still carries it.
    hotel = replaced(hotel, R"("viviendas": "20",
    "bañeras_por_vivienda": 1,
    "duchas_por_vivienda": 1,)", R"("dobles_con_bañera": "", "individuales_con_bañera": "",
    "dobles_con_ducha": "", "individuales_con_ducha": "",)");
    // The rooms-per-dwelling choice is replaced by the stars, the hotel's own list field.
    hotel = replaced(hotel, R"("habitaciones_por_vivienda": "Por defecto")", R"("estrellas": "4")");
    const auto empty_hotel = refusal_for(hotel);
    ASSERT_TRUE(empty_hotel);
    // With every box empty, the refusal is exactly the model's rooms message, MSG_ROOMS.
    EXPECT_EQ(*empty_hotel, MSG_ROOMS);
}

// The proposed name joins the building word used in the file ("hoteles"), a hyphen, the date, and
// the .zoltera extension.
TEST(CalculationFile, ProposedNameIsTheBuildingAndTheDate) {
    EXPECT_EQ(proposed_calculation_file_name(BuildingKind::hotel, "2025-03-14"),
              "hoteles-2025-03-14.zoltera");
}

}  // namespace
}  // namespace zoltera
