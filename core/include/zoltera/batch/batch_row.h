// One row of a batch table sized as a user would size it on the building's
// screen: the inputs put into the building's calculator (typing each count
// into its box runs the box's check), CALCULAR, the bar moved to the tank
// asked for, then the unit chosen. A row whose screen ends with a result
// gives the figures it shows and the warnings it gave on the way; a row
// without one carries the first warning the screen gave, or what is wrong
// with a cell, naming the row and the column.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "zoltera/batch/batch_columns.h"
#include "zoltera/sizing/calculation_record.h"

namespace zoltera::batch {

struct SizedRow {
    // The record behind the figures; nothing when the row was refused.
    std::optional<CalculationRecord> record;
    // The figures as the screen shows them ("750", "47", "40503").
    std::string volume;
    int position = 0;  // 0..20
    std::string power_kw;
    std::string power_kcal_h;
    // Minutes to heat the full tank, as the report gives them; nothing when
    // the report has no such time.
    std::optional<long long> reheat_minutes;
    // The regulation checks of the record (check_regulations, with the
    // row's dormitorios_vivienda, categoria_cte or personas_dia), one text
    // per check column: a figure as the checks window writes it without its
    // unit ("117,2"), empty where it cannot be computed; a verdict "sí" or
    // "no". All empty when the row was refused.
    std::array<std::string, CHECK_COLUMNS> checks;
    // The warnings the screen gave on the way to the result, in order, as
    // one line; empty when it gave none.
    std::string warning;
    std::string error;  // empty when sized

    bool sized() const { return record.has_value(); }
};

class RowSizer {
public:
    // `columns` as the table's header names them; columns not named in
    // batch_columns.h are not read.
    explicit RowSizer(const std::vector<std::string>& columns);

    // The table lacks the `edificio` column, so that no row can be sized.
    bool lacks_building_column() const { return !at_[0].has_value(); }

    // `cells` one per column; `row_number` names the row in errors.
    SizedRow size(std::size_t row_number, const std::vector<std::string>& cells) const;

private:
    std::array<std::optional<std::size_t>, INPUT_COLUMNS> at_;
};

// "fila 3, columna «viviendas»: " and what is wrong.
std::string cell_error(std::size_t row_number, std::string_view column, std::string_view problem);

}  // namespace zoltera::batch
