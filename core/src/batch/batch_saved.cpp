/*
 * Turns one saved calculation into a batch input table: a CSV text with the input header and a
 * single row. Typed count boxes and chosen list entries go to their columns through the column_of
 * overloads, and anything without a column is dropped. The building key, the unit and the tank
 * volume come from the saved record's own fields.
 */
#include "zoltera/batch/batch_saved.h"

#include <sstream>
#include <vector>

#include "zoltera/batch/batch_columns.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/batch/table_csv.h"
#include "zoltera/sizing/volume_series.h"

namespace zoltera::batch {

namespace {

// The column a count box's text goes to.
std::optional<Column> column_of(TextBox box) {
    // txtva and txtp have no input column, so their text is not carried over.
    switch (box) {
        case TextBox::txtnv: return Column::dwellings;
        case TextBox::txtnhd: return Column::double_bath_rooms;
        case TextBox::txtnhi: return Column::single_bath_rooms;
        case TextBox::txtnhcdd: return Column::double_shower_rooms;
        case TextBox::txtnhcdi: return Column::single_shower_rooms;
        case TextBox::txtnd: return Column::showers;
        case TextBox::txtmdh: return Column::persons_per_hour;
        case TextBox::txtva:
        case TextBox::txtp: break;
    }
    return std::nullopt;
}

// The column a list's entry goes to; the same list means another input on
// another building's screen.
std::optional<Column> column_of(ComboBox combo, BuildingKind kind) {
    const bool sports = kind == BuildingKind::sports_centre;
    switch (combo) {
        case ComboBox::Combo1: return Column::mains_temp;
        case ComboBox::Combo2: return Column::use_temp;
        case ComboBox::Combo3: return Column::storage_temp;
        // On a sports centre, Combo4 and Combo5 hold the shower flow and the peak hours instead of
        // the bath inputs.
        case ComboBox::Combo4: return sports ? Column::shower_flow : Column::bath_litres;
        case ComboBox::Combo5: return sports ? Column::peak_hours : Column::baths_per_dwelling;
        case ComboBox::Combo6:
            if (sports) return std::nullopt;  // the only way of use there is
            return Column::showers_per_dwelling;
        case ComboBox::cbohab: return Column::rooms_per_dwelling;
        case ComboBox::cboes: return Column::stars;
        case ComboBox::cboun: return Column::unit;
    }
    return std::nullopt;
}

// An entry as a cell: the lists' blanks are not part of the choice.
std::string cell_of_entry(const std::string& entry) {
    // Trims spaces at both ends: "  60 " gives first 2 and last 3, and so "60". An entry of only
    // blanks gives an empty cell.
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return entry.substr(first, entry.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string table_of_saved(const SavedCalculation& saved) {
    // One cell per input column, indexed by the Column's value; any column that is not put stays
    // empty.
    std::vector<std::string> cells(INPUT_COLUMNS);
    const auto put = [&cells](Column column, std::string text) {
        cells[static_cast<std::size_t>(column)] = std::move(text);
    };
    put(Column::building, std::string(building_key(saved.kind)));
    for (const auto& [box, text] : saved.typed) {
        if (const auto column = column_of(box)) put(*column, text);
    }
    for (const auto& [combo, entry] : saved.chosen) {
        if (const auto column = column_of(combo, saved.kind)) put(*column, cell_of_entry(entry));
    }
    // Set after the lists, so it replaces whatever cboun's entry put in the unit column.
    put(Column::unit, std::string(unit_text(saved.unit)));
    // at throws std::out_of_range when the saved position is outside the standard volume series.
    put(Column::tank_litres, round_for_display(STANDARD_VOLUMES_LITRES.at(
                                 static_cast<std::size_t>(saved.position))));
    std::ostringstream out;
    // The writer puts a byte-order mark first, so the returned text starts with it, and each row
    // ends in CRLF.
    CsvWriter writer(out);
    writer.write_row({INPUT_COLUMN_NAMES.begin(), INPUT_COLUMN_NAMES.end()});
    writer.write_row(cells);
    return out.str();
}

}  // namespace zoltera::batch
