#include "report/report_sources.h"

#include <QLineEdit>
#include <variant>

#include "hotel_screen.h"
#include "housing_screen.h"
#include "selection_combo.h"
#include "sports_centre_screen.h"
#include "zoltera/hotel_curves.h"

namespace zoltera::ui::report {

namespace {

// An input of the report: its label, the control it is read from, its unit.
struct Input {
    const char* label;
    std::variant<TextBox, ComboBox> control;
    const char* unit;
};

// The temperatures and the unit, the same on the three screens.
// clang-format off
const Input SHARED_INPUTS[] = {
    {"Temperatura del agua de red",  ComboBox::Combo1, "ºC"},
    {"Temperatura de utilización",   ComboBox::Combo2, "ºC"},
    {"Temperatura de acumulación",   ComboBox::Combo3, "ºC"},
    {"Unidad de potencia en pantalla", ComboBox::cboun, ""},
};
const Input HOUSING_INPUTS[] = {
    {"Número de viviendas",       TextBox::txtnv,   ""},
    {"Bañeras por vivienda",      ComboBox::Combo5, ""},
    {"Litros por bañera",         ComboBox::Combo4, "l"},
    {"Duchas por vivienda",       ComboBox::Combo6, ""},
    {"Habitaciones por vivienda", ComboBox::cbohab, ""},
};
const Input HOTEL_INPUTS[] = {
    {"Habitaciones dobles con bañera",       TextBox::txtnhd,   ""},
    {"Habitaciones individuales con bañera", TextBox::txtnhi,   ""},
    {"Habitaciones dobles con ducha",        TextBox::txtnhcdd, ""},
    {"Habitaciones individuales con ducha",  TextBox::txtnhcdi, ""},
    {"Estrellas",                            ComboBox::cboes,   ""},
    {"Litros por bañera",                    ComboBox::Combo4,  "l"},
};
const Input SPORTS_CENTRE_INPUTS[] = {
    {"Número de duchas",            TextBox::txtnd,   ""},
    {"Consumo por ducha",           ComboBox::Combo4, "l/min"},
    {"Duración del período punta",  ComboBox::Combo5, "h"},
    {"Afluencia máxima",            TextBox::txtmdh,  "personas/h"},
    {"Modo de afluencia",           ComboBox::Combo6, ""},
};
// clang-format on

// The text of the control; a dash for an empty box.
QString shown(const CalculatorFrame& screen, const std::variant<TextBox, ComboBox>& control) {
    const QString text = std::holds_alternative<TextBox>(control)
                             ? screen.text_box(std::get<TextBox>(control))->text()
                             : screen.combo(std::get<ComboBox>(control))->currentText();
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text.trimmed();
}

template <std::size_t size>
std::vector<Item> inputs_as_shown(const CalculatorFrame& screen, const Input (&own)[size]) {
    std::vector<Item> items;
    auto add = [&](const Input& input) {
        items.push_back({QString::fromUtf8(input.label), shown(screen, input.control),
                         QString::fromUtf8(input.unit)});
    };
    for (const Input& input : own) add(input);
    for (const Input& input : SHARED_INPUTS) add(input);
    return items;
}

Item figure(const char* label, double value, int places, const char* unit = "") {
    return {QString::fromUtf8(label), decimal_text(value, places), QString::fromUtf8(unit)};
}

// What every report of a screen with a result starts from.
template <class Model>
std::optional<ReportData> start(const CalculatorFrame& screen, const Model& model,
                                const QDate& date, const char* building) {
    if (!shows_result(screen, model)) return std::nullopt;
    const std::optional<TankTable> tanks = model.tank_table();
    if (!tanks) return std::nullopt;
    ReportData data;
    data.building = QString::fromUtf8(building);
    data.file_stem = screen.objectName();
    data.date = date;
    data.tanks = *tanks;
    data.mains_temp = model.temperatures.mains_temp;
    data.storage_temp = model.temperatures.storage_temp;
    return data;
}

QString curves_text(const HotelScreen& screen) {
    const HotelSizing& model = screen.sizing();
    const auto stars = static_cast<StarRating>(screen.chosen_index(ComboBox::cboes));
    const auto choice = hotel::choose_curves(stars, model.total_rooms, model.rooms_per_person);
    if (!choice) return QStringLiteral("—");
    if (choice->second == 0) return QString::number(choice->first);
    return QStringLiteral("media de %1 y %2").arg(choice->first).arg(choice->second);
}

}  // namespace

bool shows_result(const CalculatorFrame& screen, const SizingModel& model) {
    return model.has_result() && !screen.text_box(TextBox::txtva)->text().isEmpty() &&
           !screen.text_box(TextBox::txtp)->text().isEmpty();
}

std::optional<ReportData> gather(const HousingScreen& screen, const QDate& date) {
    const HousingSizing& m = screen.sizing();
    auto data = start(screen, m, date, "Bloque de viviendas");
    if (!data) return data;
    data->inputs = inputs_as_shown(screen, HOUSING_INPUTS);
    data->figures = {
        figure("Viviendas del cálculo", m.dwellings, -1),
        figure("Bañeras y duchas del bloque", m.appliance_count, -1),
        figure("Coeficiente de simultaneidad del caudal punta", m.peak_coefficient, 4),
        figure("Coeficiente de simultaneidad del volumen", m.volume_coefficient, 4),
        figure("Factor de ocupación", m.occupancy_factor, 1),
        figure("Caudal punta", m.peak_flow, 1, "l/h"),
        figure("Volumen de acumulación necesario", m.required_volume, 1, "l"),
        figure("Duración de la punta", m.peak_hours, 2, "h"),
        figure("Potencia de punta con el depósito elegido", m.peak_power, 0, "kcal/h"),
        figure("Potencia de calentamiento del depósito elegido", m.heat_up_power, 0, "kcal/h"),
    };
    return data;
}

std::optional<ReportData> gather(const HotelScreen& screen, const QDate& date) {
    const HotelSizing& m = screen.sizing();
    auto data = start(screen, m, date, "Hotel de ciudad");
    if (!data) return data;
    data->inputs = inputs_as_shown(screen, HOTEL_INPUTS);
    data->figures = {
        figure("Habitaciones", m.total_rooms, -1),
        figure("Habitaciones por persona", m.rooms_per_person, 4),
        {QStringLiteral("Curvas de simultaneidad"), curves_text(screen), QString()},
        figure("Coeficiente de simultaneidad del caudal punta", m.peak_coefficient, 4),
        figure("Coeficiente de simultaneidad del volumen", m.volume_coefficient, 4),
        figure("Litros por ducha", m.shower_litres, -1, "l"),
        figure("Usos de bañera", m.bath_uses, 2),
        figure("Usos de ducha", m.shower_uses, 2),
        figure("Consumo de todos los usos", m.use_volume, 1, "l"),
        figure("Caudal punta", m.peak_flow, 1, "l/h"),
        figure("Volumen de acumulación necesario", m.required_volume, 1, "l"),
        figure("Potencia de punta con el depósito elegido", m.peak_power, 0, "kcal/h"),
        figure("Potencia de calentamiento del depósito elegido", m.heat_up_power, 0, "kcal/h"),
    };
    return data;
}

std::optional<ReportData> gather(const SportsCentreScreen& screen, const QDate& date) {
    const SportsCentreSizing& m = screen.sizing();
    auto data = start(screen, m, date, "Polideportivo de uso general");
    if (!data) return data;
    data->inputs = inputs_as_shown(screen, SPORTS_CENTRE_INPUTS);
    data->figures = {
        figure("Duchas del cálculo", m.showers, -1),
        figure("Personas por hora del cálculo", m.persons_per_hour, -1),
        figure("Consumo del período punta", m.peak_consumption, 1, "l"),
        figure("Volumen de acumulación necesario", m.required_volume, 1, "l"),
        figure("Mínimo recomendado", m.recommended_min(), 1, "l"),
        figure("Máximo recomendado", m.recommended_max, 1, "l"),
        figure("Potencia de punta con el depósito elegido", m.peak_power, 0, "kcal/h"),
        figure("Potencia de calentamiento del depósito elegido", m.heat_up_power, 0, "kcal/h"),
    };
    return data;
}

}  // namespace zoltera::ui::report
