#include "zoltera/batch/batch_columns.h"

namespace zoltera::batch {

std::string_view column_name(Column column) {
    return INPUT_COLUMN_NAMES[static_cast<std::size_t>(column)];
}

std::optional<Column> column_of_name(std::string_view name) {
    for (std::size_t i = 0; i < INPUT_COLUMNS; ++i) {
        if (INPUT_COLUMN_NAMES[i] == name) return static_cast<Column>(i);
    }
    return std::nullopt;
}

bool belongs_to(Column column, BuildingKind kind) {
    using enum Column;
    switch (column) {
        case building: case mains_temp: case use_temp: case storage_temp: case unit:
        case tank_litres:
            return true;
        case bath_litres:
            return kind == BuildingKind::housing || kind == BuildingKind::hotel;
        case dwellings: case baths_per_dwelling: case showers_per_dwelling:
        case rooms_per_dwelling: case bedrooms_per_dwelling:
            return kind == BuildingKind::housing;
        case double_bath_rooms: case single_bath_rooms: case double_shower_rooms:
        case single_shower_rooms: case stars: case hotel_category:
            return kind == BuildingKind::hotel;
        case showers: case shower_flow: case peak_hours: case persons_per_hour:
        case persons_per_day:
            return kind == BuildingKind::sports_centre;
    }
    return false;
}

}  // namespace zoltera::batch
