// A saved calculation (.zoltera) as a batch table of one row: the same
// inputs in the table's columns, the bar's tank as `deposito_l` and the
// unit, so that the command line sizes it as it sizes any row.
#pragma once

#include <string>

#include "zoltera/files/calculation_file.h"

namespace zoltera::batch {

// The table's text, in the batch's CSV convention, header and one row.
std::string table_of_saved(const SavedCalculation& saved);

}  // namespace zoltera::batch
