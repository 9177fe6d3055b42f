#include "zoltera/batch/batch_row.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zoltera/calculator/building_calculators.h"
#include "zoltera/numbers/entry_number.h"
#include "zoltera/sizing/input_choices.h"
#include "zoltera/rules/record_checks.h"
#include "zoltera/report/report_data.h"
#include "zoltera/numbers/strict_number.h"

#include "zoltera/numbers/plain_text.h"

namespace zoltera::batch {

namespace {

using plain_text::in_guillemets;
using plain_text::trim_blanks;

// "de 5 a 15", "120, 150 o 180"
std::string choices_text(WholeRange range) {
    return "de " + std::to_string(range.first) + " a " + std::to_string(range.last);
}
template <std::size_t N>
std::string choices_text(const std::array<int, N>& values) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i != 0) text += i + 1 == N ? " o " : ", ";
        text += std::to_string(values[i]);
    }
    return text;
}
template <std::size_t N>
std::string choices_text(const std::array<std::string_view, N>& texts) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i != 0) text += i + 1 == N ? " o " : ", ";
        text += in_guillemets(texts[i]);
    }
    return text;
}

// Everything a row says besides the building's own inputs.
struct RowSettings {
    WaterTemperatures temperatures;
    PowerUnit unit = PowerUnit::kW;
    std::optional<int> tank_position;
};

// Reads a row's cells by column, keeping the first fault found.
class CellReader {
public:
    CellReader(std::size_t row, const std::vector<std::string>& cells,
               const std::array<std::optional<std::size_t>, INPUT_COLUMNS>& at)
        : row_(row), cells_(cells), at_(at) {}

    const std::string& error() const { return error_; }

    std::string_view cell(Column column) const {
        const auto& at = at_[static_cast<std::size_t>(column)];
        return at && *at < cells_.size() ? std::string_view(cells_[*at]) : std::string_view();
    }
    bool empty(Column column) const { return trim_blanks(cell(column)).empty(); }

    bool fail(Column column, std::string_view problem) {
        if (error_.empty()) error_ = cell_error(row_, column_name(column), problem);
        return false;
    }

    // A number strictly read; nothing (and a fault) when it is not one.
    std::optional<double> number(Column column) {
        const StrictNumber read = read_strict_number(cell(column));
        if (!read.ok()) {
            fail(column, number_problem_text(read.problem, cell(column)));
            return std::nullopt;
        }
        return read.value;
    }

    // A whole number of `range`; an empty cell leaves `value` as it is.
    bool choice(Column column, WholeRange range, double& value) {
        if (empty(column)) return true;
        const auto read = number(column);
        if (!read) return false;
        if (*read != std::floor(*read) || *read < range.first || *read > range.last) {
            return fail(column, not_a_choice(column, choices_text(range)));
        }
        value = *read;
        return true;
    }

    template <std::size_t N>
    bool choice(Column column, const std::array<int, N>& values, double& value) {
        if (empty(column)) return true;
        const auto read = number(column);
        if (!read) return false;
        if (std::find(values.begin(), values.end(), *read) == values.end()) {
            return fail(column, not_a_choice(column, choices_text(values)));
        }
        value = *read;
        return true;
    }

    template <class Choice, std::size_t N>
    bool choice(Column column, const std::array<std::string_view, N>& texts, Choice& value) {
        if (empty(column)) return true;
        const auto read = choice_of_text<Choice>(trim_blanks(cell(column)), texts);
        if (!read) return fail(column, not_a_choice(column, choices_text(texts)));
        value = *read;
        return true;
    }

    // A whole number from 0, for an input of the checks; an empty cell
    // leaves `value` as it is (the checks' default).
    bool whole_from_zero(Column column, std::optional<double>& value) {
        if (empty(column)) return true;
        const auto read = number(column);
        if (!read) return false;
        if (*read != std::floor(*read) || *read < 0) {
            return fail(column,
                        in_guillemets(trim_blanks(cell(column))) + " no es un número entero de 0 o más");
        }
        value = *read;
        return true;
    }

    // The row of the CTE's hotel table, by its number of stars or its
    // stars; an empty cell leaves `value` as it is.
    bool hotel_category(std::optional<cte::HotelCategory>& value) {
        constexpr Column column = Column::hotel_category;
        if (empty(column)) return true;
        const std::string_view text = trim_blanks(cell(column));
        auto read = choice_of_text<cte::HotelCategory>(text, HOTEL_CATEGORY_NUMBERS);
        if (!read) read = choice_of_text<cte::HotelCategory>(text, HOTEL_CATEGORY_STARS);
        if (!read) {
            return fail(column, in_guillemets(text) + " no es una categoría de la tabla del CTE: " +
                                    choices_text(HOTEL_CATEGORY_NUMBERS) + " (estrellas), o " +
                                    choices_text(HOTEL_CATEGORY_STARS));
        }
        value = *read;
        return true;
    }

    // A count as typed into its box: read strictly first, then typed
    // without the blanks around it. An empty cell is typed as empty where
    // the box may be left empty.
    bool count(Column column, bool required, std::string& text) {
        if (empty(column) && !required) {
            text.clear();
            return true;
        }
        if (!number(column)) return false;
        text = trim_blanks(cell(column));
        return true;
    }

    // A column of another building must be empty.
    bool foreign_columns_empty(BuildingKind kind) {
        for (std::size_t i = 0; i < INPUT_COLUMNS; ++i) {
            const auto column = static_cast<Column>(i);
            if (belongs_to(column, kind) || empty(column)) continue;
            return fail(column, in_guillemets(trim_blanks(cell(column))) + " no corresponde a un edificio " +
                                    in_guillemets(building_key(kind)) + ": deje la celda vacía");
        }
        return true;
    }

    bool settings(RowSettings& settings) {
        WaterTemperatures& t = settings.temperatures;
        if (!choice(Column::mains_temp, MAINS_TEMP_CHOICES, t.mains_temp) ||
            !choice(Column::use_temp, USE_TEMP_CHOICES, t.use_temp) ||
            !choice(Column::storage_temp, STORAGE_TEMP_CHOICES, t.storage_temp)) {
            return false;
        }
        if (!empty(Column::unit)) {
            const std::string_view unit = trim_blanks(cell(Column::unit));
            if (unit == unit_text(PowerUnit::kW)) {
                settings.unit = PowerUnit::kW;
            } else if (unit == unit_text(PowerUnit::kcal_per_h)) {
                settings.unit = PowerUnit::kcal_per_h;
            } else {
                return fail(Column::unit, in_guillemets(unit) + " no es una unidad: escriba «kW» o «kcal/h»");
            }
        }
        if (!empty(Column::tank_litres)) {
            const auto litres = number(Column::tank_litres);
            if (!litres) return false;
            const auto& series = STANDARD_VOLUMES_LITRES;
            const auto found = std::find(series.begin(), series.end(), *litres);
            if (found == series.end()) {
                return fail(Column::tank_litres,
                            in_guillemets(trim_blanks(cell(Column::tank_litres))) +
                                " no es un depósito de la serie (de 200 a 15000 litros)");
            }
            settings.tank_position = static_cast<int>(found - series.begin());
        }
        return true;
    }

private:
    std::string not_a_choice(Column column, const std::string& choices) const {
        return in_guillemets(trim_blanks(cell(column))) + " no es una de las opciones de la pantalla: " +
               choices;
    }

    std::size_t row_;
    const std::vector<std::string>& cells_;
    const std::array<std::optional<std::size_t>, INPUT_COLUMNS>& at_;
    std::string error_;
};

std::string notice_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        const std::string_view part = trim_blanks(line);
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

// Shown when a calculation gave no result and said nothing; no model of
// the three does that today.
constexpr std::string_view NO_RESULT = "el cálculo no dio ningún resultado";

SizedRow refusal(std::string error) {
    SizedRow row;
    row.error = std::move(error);
    return row;
}

// A row whose screen shows no result: the first warning it gave, or its
// notice.
SizedRow refused(const Calculator& screen) {
    SizedRow row;
    if (!screen.warnings().empty()) {
        row.error = screen.warnings().front();
    } else if (screen.notice_shown()) {
        row.error = notice_text(screen.notice());
    } else {
        row.error = NO_RESULT;
    }
    return row;
}

// The warnings a screen gave, in order, as one line.
std::string warnings_text(const std::vector<std::string>& warnings) {
    std::string text;
    for (const std::string& warning : warnings) {
        if (!text.empty()) text += ' ';
        text += trim_blanks(warning);
    }
    return text;
}

// The checks' figures and verdicts in their columns' order.
std::array<std::string, CHECK_COLUMNS> check_cells(const RegulationChecks& checks) {
    static_assert(std::tuple_size_v<decltype(checks.figures())> + 2 == CHECK_COLUMNS);
    std::array<std::string, CHECK_COLUMNS> cells;
    std::size_t at = 0;
    for (const CheckFigure* figure : checks.figures()) cells[at++] = check_number_text(*figure);
    for (const CheckVerdict* verdict : {&checks.legionella_scope, &checks.storage_temperature}) {
        cells[at++] = verdict->holds ? VERDICT_YES : VERDICT_NO;
    }
    return cells;
}

// The power the screen shows in `unit`: the power box's, or that of a copy
// of the screen on which `unit` is chosen (so that the row's own screen
// keeps the unit the row asked for); empty where it cannot be shown.
std::string power_in(const Calculator& screen, PowerUnit unit) {
    if (screen.shown_unit() == unit) return screen.text(TextBox::txtp);
    NoDisplay none;
    const auto elsewhere = screen.clone(none);
    elsewhere->choose(ComboBox::cboun, unit_text(unit));
    return elsewhere->warnings().empty() ? elsewhere->text(TextBox::txtp) : std::string();
}

// The entry of a list that shows `value` (the flows' entries end in a
// blank).
std::string_view entry_for(const Calculator& screen, ComboBox list, double value) {
    for (const std::string& item : screen.list(list).items) {
        if (read_entry_number(item) == value) return item;
    }
    return screen.list(list).default_text;
}

void choose_value(Calculator& screen, ComboBox list, double value) {
    screen.choose(list, entry_for(screen, list, value));
}

// The row's inputs entered, CALCULAR, the bar moved to the tank asked for
// and the unit chosen, as a user does on the building's screen; the
// figures are those the screen then shows, with the warnings it gave on
// the way.
SizedRow settle(Calculator& screen, const RowSettings& settings, const CheckOptions& options) {
    const WaterTemperatures& t = settings.temperatures;
    choose_value(screen, ComboBox::Combo1, t.mains_temp);
    choose_value(screen, ComboBox::Combo2, t.use_temp);
    choose_value(screen, ComboBox::Combo3, t.storage_temp);
    screen.calculate();
    if (!screen.model().has_result()) return refused(screen);
    if (settings.tank_position) screen.move_bar(*settings.tank_position);
    if (settings.unit != screen.shown_unit()) screen.choose(ComboBox::cboun, unit_text(settings.unit));
    SizedRow row;
    row.record = screen.shown_record();
    if (!row.record) return refused(screen);
    row.volume = screen.text(TextBox::txtva);
    row.position = row.record->position;
    row.power_kw = power_in(screen, PowerUnit::kW);
    row.power_kcal_h = power_in(screen, PowerUnit::kcal_per_h);
    report::ReportData temperatures;
    temperatures.mains_temp = row.record->temperatures.mains_temp;
    temperatures.storage_temp = row.record->temperatures.storage_temp;
    row.reheat_minutes = report::reheat_minutes(temperatures, row.record->chosen_tank());
    row.checks = check_cells(check_regulations(*row.record, options));
    row.warning = warnings_text(screen.warnings());
    return row;
}

SizedRow size_housing(CellReader& cells, const RowSettings& settings) {
    HousingInputs inputs;
    std::string count;
    if (!cells.count(Column::dwellings, true, count) ||
        !cells.choice(Column::baths_per_dwelling, APPLIANCES_PER_DWELLING_CHOICES,
                      inputs.baths_per_dwelling) ||
        !cells.choice(Column::showers_per_dwelling, APPLIANCES_PER_DWELLING_CHOICES,
                      inputs.showers_per_dwelling) ||
        !cells.choice(Column::bath_litres, BATH_LITRES_CHOICES, inputs.bath_litres) ||
        !cells.choice(Column::rooms_per_dwelling, ROOMS_PER_DWELLING_TEXTS, inputs.rooms)) {
        return refusal(cells.error());
    }
    CheckOptions options;
    std::optional<double> bedrooms;
    if (!cells.whole_from_zero(Column::bedrooms_per_dwelling, bedrooms)) {
        return refusal(cells.error());
    }
    // The CTE's table counts 7 bedrooms and more alike; any count the int
    // cannot hold is one of them.
    if (bedrooms) {
        options.bedrooms_per_dwelling = static_cast<int>(
            std::min(*bedrooms, static_cast<double>(std::numeric_limits<int>::max())));
    }
    NoDisplay none;
    HousingCalculator screen(none);
    screen.type(TextBox::txtnv, count);
    choose_value(screen, ComboBox::Combo5, inputs.baths_per_dwelling);
    choose_value(screen, ComboBox::Combo6, inputs.showers_per_dwelling);
    choose_value(screen, ComboBox::Combo4, inputs.bath_litres);
    screen.choose(ComboBox::cbohab, choice_text(inputs.rooms, ROOMS_PER_DWELLING_TEXTS));
    return settle(screen, settings, options);
}

SizedRow size_hotel(CellReader& cells, const RowSettings& settings) {
    HotelInputs inputs;
    constexpr std::array<Column, 4> ROOM_COLUMNS = {
        Column::double_bath_rooms, Column::single_bath_rooms, Column::double_shower_rooms,
        Column::single_shower_rooms};
    std::array<std::string, 4> counts;
    for (std::size_t i = 0; i < ROOM_COLUMNS.size(); ++i) {
        if (!cells.count(ROOM_COLUMNS[i], false, counts[i])) return refusal(cells.error());
    }
    if (!cells.choice(Column::stars, STAR_RATING_TEXTS, inputs.stars) ||
        !cells.choice(Column::bath_litres, BATH_LITRES_CHOICES, inputs.bath_litres)) {
        return refusal(cells.error());
    }
    CheckOptions options;
    if (!cells.hotel_category(options.hotel_category)) return refusal(cells.error());
    NoDisplay none;
    HotelCalculator screen(none);
    for (const RoomType room : ROOM_TYPES) {
        screen.type(room_box(room), counts[static_cast<std::size_t>(room)]);
    }
    screen.choose(ComboBox::cboes, choice_text(inputs.stars, STAR_RATING_TEXTS));
    choose_value(screen, ComboBox::Combo4, inputs.bath_litres);
    return settle(screen, settings, options);
}

SizedRow size_sports_centre(CellReader& cells, const RowSettings& settings) {
    SportsCentreInputs inputs;
    std::string showers, persons;
    if (!cells.count(Column::showers, true, showers) ||
        !cells.choice(Column::shower_flow, SHOWER_FLOW_CHOICES, inputs.shower_flow) ||
        !cells.choice(Column::peak_hours, PEAK_HOURS_CHOICES, inputs.peak_hours) ||
        !cells.count(Column::persons_per_hour, true, persons)) {
        return refusal(cells.error());
    }
    CheckOptions options;
    if (!cells.whole_from_zero(Column::persons_per_day, options.persons_per_day)) {
        return refusal(cells.error());
    }
    NoDisplay none;
    SportsCentreCalculator screen(none);
    screen.type(TextBox::txtnd, showers);
    screen.type(TextBox::txtmdh, persons);
    choose_value(screen, ComboBox::Combo4, inputs.shower_flow);
    choose_value(screen, ComboBox::Combo5, inputs.peak_hours);
    return settle(screen, settings, options);
}

}  // namespace

std::string cell_error(std::size_t row_number, std::string_view column, std::string_view problem) {
    return "fila " + std::to_string(row_number) + ", columna " + in_guillemets(column) + ": " +
           std::string(problem);
}

RowSizer::RowSizer(const std::vector<std::string>& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (const auto column = column_of_name(columns[i])) {
            at_[static_cast<std::size_t>(*column)] = i;
        }
    }
}

SizedRow RowSizer::size(std::size_t row_number, const std::vector<std::string>& cells) const {
    CellReader reader(row_number, cells, at_);
    const std::string_view key = trim_blanks(reader.cell(Column::building));
    const auto kind = building_of_key(key);
    if (!kind) {
        reader.fail(Column::building,
                    key.empty() ? std::string("la celda está vacía: escriba «viviendas», «hoteles» o «polideportivo»")
                                : in_guillemets(key) +
                                      " no es un edificio: escriba «viviendas», «hoteles» o "
                                      "«polideportivo»");
        return refusal(reader.error());
    }
    RowSettings settings;
    if (!reader.foreign_columns_empty(*kind) || !reader.settings(settings)) {
        return refusal(reader.error());
    }
    switch (*kind) {
        case BuildingKind::housing: return size_housing(reader, settings);
        case BuildingKind::hotel: return size_hotel(reader, settings);
        case BuildingKind::sports_centre: return size_sports_centre(reader, settings);
    }
    return refusal(std::string(NO_RESULT));
}

}  // namespace zoltera::batch
