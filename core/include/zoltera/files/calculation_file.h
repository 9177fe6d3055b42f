// The calculation file (.zoltera): a calculation saved as UTF-8 JSON, to be
// opened again on its screen. It holds the inputs as a user enters them
// (the texts typed into the count boxes, the entries chosen from the
// lists), the tank chosen on the bar, the unit of the power, the project,
// and the figures the screen showed, kept to check the calculation made
// again on opening. docs/FILE_FORMAT.md describes every field.
//
// Reading is strict: anything that is not a file this program wrote, or
// one edited into something its screen cannot take, is refused with a
// Spanish text that names the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zoltera/sizing/building_choices.h"
#include "zoltera/sizing/calculation_record.h"
#include "zoltera/sizing/power.h"
#include "zoltera/files/project_info.h"
#include "zoltera/sizing/sizing_view.h"

namespace zoltera {

inline constexpr std::string_view CALCULATION_FORMAT_NAME = "zoltera-calculo";
inline constexpr int CALCULATION_FORMAT_VERSION = 1;
inline constexpr std::string_view CALCULATION_FILE_SUFFIX = ".zoltera";
inline constexpr std::string_view CALCULATION_MIME_TYPE = "application/x-zoltera";
// A calculation is a few hundred bytes; anything far larger is no
// calculation and is not read.
inline constexpr std::size_t CALCULATION_FILE_LIMIT_BYTES = 1024 * 1024;

struct SavedCalculation {
    BuildingKind kind = BuildingKind::housing;
    // The count boxes with their texts, and the lists with the entry
    // chosen (as the list shows it), in the order the screen is filled.
    // The temperatures (Combo1..Combo3) are among the lists.
    std::vector<std::pair<TextBox, std::string>> typed;
    std::vector<std::pair<ComboBox, std::string>> chosen;
    int position = 0;  // of the bar, 0..20
    PowerUnit unit = PowerUnit::kW;
    ProjectInfo project;
    // The figures the screen showed: litres, and the power in `unit`.
    double volume = 0;
    double power = 0;
    std::string program_version;
    std::string date;  // AAAA-MM-DD

    bool operator==(const SavedCalculation&) const = default;
};

// What a screen showing `record` holds, to be saved.
SavedCalculation saved_calculation_of(const CalculationRecord& record, const ProjectInfo& project,
                                      std::string_view program_version, std::string_view date);

// The file's text: UTF-8 JSON, indented, ending in a new line.
std::string calculation_file_text(const SavedCalculation& saved);

struct CalculationFileReading {
    std::optional<SavedCalculation> calculation;
    // Why the text is not a calculation, in Spanish, without the file's
    // name; empty when it was read.
    std::string problem;
};

CalculationFileReading read_calculation_file(std::string_view text);

// The text a result box shows for a saved figure.
std::string saved_figure_text(double figure);

// The name a file is proposed under: "viviendas-2025-03-14.zoltera".
std::string proposed_calculation_file_name(BuildingKind kind, std::string_view date);

}  // namespace zoltera
