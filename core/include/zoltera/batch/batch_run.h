// A batch table sized from end to end: rows read one at a time from a CSV
// or JSON table, each sized (batch_row.h) and written out at once with
// every input column and the figures after them, so that memory holds one
// row whatever the length of the table.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "zoltera/sizing/calculation_record.h"

namespace zoltera::batch {

enum class TableFormat { csv, json };

struct RunHooks {
    // Each sized row, with its number (as the errors name it).
    std::function<void(std::size_t row_number, const CalculationRecord&)> sized;
    // Every PROGRESS_STEP rows, the rows read so far.
    std::function<void(std::size_t rows)> progress;
    // Something about the whole table the user should know, in Spanish.
    std::function<void(std::string_view)> notice;
};

inline constexpr std::size_t PROGRESS_STEP = 1024;

struct RunSummary {
    std::size_t rows = 0;     // rows written
    std::size_t refused = 0;  // of them, those with an error
    // The table could not be read as a batch table (no header, no
    // `edificio` column, not JSON...): what is wrong, in Spanish. Rows read
    // before the fault are written (`zoltera calcular` then puts no such
    // output in place).
    std::string fault;
};

// Nothing is written to `out` before the table's header has been read and
// accepted, so that an output can be opened at its first byte. Once `out`
// fails (a full disk), the rows left are no longer sized.

RunSummary run(std::istream& in, TableFormat input, std::ostream& out, TableFormat output,
               const RunHooks& hooks = {});

}  // namespace zoltera::batch
