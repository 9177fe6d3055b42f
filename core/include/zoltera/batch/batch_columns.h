// The columns of a batch table (a spreadsheet of buildings to size), named
// exactly so that other programs can rely on them: the inputs of each row,
// then the figures the sizing adds.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "zoltera/sizing/building_choices.h"

namespace zoltera::batch {

enum class Column {
    // Every row.
    building, mains_temp, use_temp, storage_temp, unit, tank_litres,
    // Housing; bedrooms_per_dwelling is an input of the regulation checks
    // only (record_checks.h), as is the last column of the other two.
    dwellings, baths_per_dwelling, showers_per_dwelling, bath_litres, rooms_per_dwelling,
    bedrooms_per_dwelling,
    // Hotel (bath_litres too).
    double_bath_rooms, single_bath_rooms, double_shower_rooms, single_shower_rooms, stars,
    hotel_category,
    // Sports centre.
    showers, shower_flow, peak_hours, persons_per_hour, persons_per_day,
};
inline constexpr std::size_t INPUT_COLUMNS = 23;

inline constexpr std::array<std::string_view, INPUT_COLUMNS> INPUT_COLUMN_NAMES = {
    "edificio", "t_red", "t_uso", "t_acum", "unidad", "deposito_l",
    "viviendas", "bañeras_vivienda", "duchas_vivienda", "litros_bañera", "habitaciones_vivienda",
    "dormitorios_vivienda",
    "dobles_bañera", "individuales_bañera", "dobles_ducha", "individuales_ducha", "estrellas",
    "categoria_cte",
    "duchas", "consumo_ducha", "horas_punta", "personas_hora", "personas_dia",
};

// The rows of the CTE's hotel table a `categoria_cte` cell names, in the
// order of cte::HotelCategory: by the number of stars or by the stars the
// table itself writes.
inline constexpr std::array<std::string_view, 5> HOTEL_CATEGORY_NUMBERS = {"5", "4", "3", "2",
                                                                           "1"};
inline constexpr std::array<std::string_view, 5> HOTEL_CATEGORY_STARS = {"*****", "****", "***",
                                                                         "**", "*"};

std::string_view column_name(Column column);
std::optional<Column> column_of_name(std::string_view name);
// Whether a row of `kind` reads the column; the others must be empty.
bool belongs_to(Column column, BuildingKind kind);

// The figures added after the input columns, in this order: the sizing's,
// then the regulation checks' (RegulationChecks, in the order of its
// figures() and then its two verdicts), the warnings of a row with a result,
// and the error of a row without one last.
enum class Result {
    volume, position, power_kw, power_kcal_h, reheat_minutes,
    persons, litres_per_person, centralisation_factor, demand_60, demand_at_storage,
    energy_per_day, tank_to_demand, reheat_to_storage, thermal_shock_reheat,
    legionella_scope, storage_temperature,
    warning, error,
};
inline constexpr std::size_t RESULT_COLUMNS = 18;
inline constexpr std::array<std::string_view, RESULT_COLUMNS> RESULT_COLUMN_NAMES = {
    "volumen_l", "posicion", "potencia_kW", "potencia_kcal_h", "recalentamiento_min",
    "personas", "litros_persona_dia", "factor_centralizacion", "demanda_60_l_dia",
    "demanda_t_acum_l_dia", "energia_kWh_dia", "deposito_demanda", "recalentamiento_h",
    "choque_termico_h", "rd487_aplica", "rd487_acumulacion_60",
    "aviso", "error"};
// The checks' columns: from `persons` to `storage_temperature`.
inline constexpr std::size_t FIRST_CHECK_COLUMN = static_cast<std::size_t>(Result::persons);
inline constexpr std::size_t CHECK_COLUMNS =
    static_cast<std::size_t>(Result::warning) - FIRST_CHECK_COLUMN;

// A verdict of the checks in its column.
inline constexpr std::string_view VERDICT_YES = "sí";
inline constexpr std::string_view VERDICT_NO = "no";

}  // namespace zoltera::batch
