// Calculation files (.zoltera) in the page: read and written by the core
// (zoltera/calculation_file.h), with the warnings the desktop gives. The
// browser hands over a file's bytes and its name only, never a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "page_screens.h"
#include "zoltera/files/calculation_file.h"

namespace zoltera::web {

struct PageFileReading {
    // The calculation to make again, and the calculator it belongs to.
    std::optional<SavedCalculation> calculation;
    Building building = Building::housing;
    // Why the file is not opened: the whole warning, naming the file.
    std::string warning;
};

// Reads `bytes`, the content of the file called `file_name`, and makes its
// calculation once off the page: a file that fails leaves every
// calculator as it was.
PageFileReading read_page_file(const std::string& file_name, std::string_view bytes);

Building building_of(BuildingKind kind);
BuildingKind kind_of(Building building);

// The version of the program written into a saved file.
std::string_view program_version();

}  // namespace zoltera::web
