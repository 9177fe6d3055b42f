/*
 * Converts between the core's BuildingKind and the page's Building, and reads a calculation file's
 * bytes into a PageFileReading. Reading stops at the first failure and returns only a warning
 * naming the file; on success it carries the calculation and the calculator it belongs to.
 */
#include "page_files.h"

#include "zoltera/calculator/calculator.h"
#include "zoltera/files/calculation_replay.h"

namespace zoltera::web {

Building building_of(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return Building::housing;
        case BuildingKind::hotel: return Building::hotel;
        case BuildingKind::sports_centre: return Building::sports_centre;
    }
    // Reached only for a value outside the listed enumerators; such a value falls back to housing.
    return Building::housing;
}

BuildingKind kind_of(Building building) {
    switch (building) {
        case Building::housing: return BuildingKind::housing;
        case Building::hotel: return BuildingKind::hotel;
        case Building::sports_centre: return BuildingKind::sports_centre;
    }
    // Same housing fallback for a Building value outside the three listed.
    return BuildingKind::housing;
}

std::string_view program_version() { return ZOLTERA_PROGRAM_VERSION; }

PageFileReading read_page_file(const std::string& file_name, std::string_view bytes) {
    PageFileReading out;
    CalculationFileReading reading = read_calculation_file(bytes);
    // A file the core cannot parse is reported with the core's problem text, and building stays at
    // its housing default.
    if (!reading.calculation) {
        out.warning = cannot_open_text(file_name, reading.problem);
        return out;
    }
    // A file that parses can still be refused by the core, so this check is the second of the two.
    if (const auto refusal = calculation_refusal(*reading.calculation)) {
        out.warning = gives_no_result_text(file_name, *refusal);
        return out;
    }
    out.building = building_of(reading.calculation->kind);
    out.calculation = std::move(reading.calculation);
    return out;
}

}  // namespace zoltera::web
