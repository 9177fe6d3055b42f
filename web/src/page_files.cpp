#include "page_files.h"

#include "zoltera/calculation_replay.h"
#include "zoltera/power.h"

namespace zoltera::web {

namespace {

std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \n\t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \n\t\r") - begin + 1);
}

std::string cannot_open(const std::string& file_name, const std::string& why) {
    return "No se puede abrir el cálculo «" + file_name + "»: " + why;
}

}  // namespace

Building building_of(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return Building::housing;
        case BuildingKind::hotel: return Building::hotel;
        case BuildingKind::sports_centre: return Building::sports_centre;
    }
    return Building::housing;
}

BuildingKind kind_of(Building building) {
    switch (building) {
        case Building::housing: return BuildingKind::housing;
        case Building::hotel: return BuildingKind::hotel;
        case Building::sports_centre: return BuildingKind::sports_centre;
    }
    return BuildingKind::housing;
}

std::string_view program_version() { return ZOLTERA_PROGRAM_VERSION; }

PageFileReading read_page_file(const std::string& file_name, std::string_view bytes) {
    PageFileReading out;
    CalculationFileReading reading = read_calculation_file(bytes);
    if (!reading.calculation) {
        out.warning = cannot_open(file_name, reading.problem + ".");
        return out;
    }
    if (const auto refusal = calculation_refusal(*reading.calculation)) {
        out.warning = cannot_open(file_name, "sus datos no dan ningún resultado. " + trimmed(*refusal));
        return out;
    }
    out.building = building_of(reading.calculation->kind);
    out.calculation = std::move(reading.calculation);
    return out;
}

std::string figures_differ_text(const std::string& file_name, const SavedCalculation& saved,
                                const std::string& volume_now, const std::string& power_now,
                                const std::string& unit_now) {
    const auto or_dash = [](const std::string& figure) { return figure.empty() ? std::string("—") : figure; };
    return "Los resultados del cálculo «" + file_name +
           "» no coinciden con los que da ahora el programa.\nGuardados: " +
           saved_figure_text(saved.volume) + " l, " + saved_figure_text(saved.power) + " " +
           std::string(unit_text(saved.unit)) + ".\nCalculados ahora: " + or_dash(volume_now) +
           " l, " + or_dash(power_now) + " " + unit_now + ".";
}

}  // namespace zoltera::web
