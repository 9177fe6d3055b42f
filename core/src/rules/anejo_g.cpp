#include "zoltera/rules/anejo_g.h"

#include <algorithm>

#include "zoltera/numbers/plain_text.h"

namespace zoltera::cte {

namespace {

// Table a-Anejo G, "Temperatura diaria media mensual de agua fría (ºC)",
// CTE DB-HE consolidated text of 14 June 2022, page 54: capital, altitude
// and January to December, row by row as docs/REGULATIONS.md says it was
// read. The second column (the province) is the program's own.
// clang-format off
constexpr MainsWaterCapital ANEJO_G_ROWS[] = {
    {"A Coruña", "A Coruña", 26, {10, 10, 11, 12, 13, 14, 16, 16, 15, 14, 12, 11}},
    {"Albacete", "Albacete", 686, {7, 8, 9, 11, 14, 17, 19, 19, 17, 13, 9, 7}},
    {"Alicante/Alacant", "Alicante/Alacant", 8, {11, 12, 13, 14, 16, 18, 20, 20, 19, 16, 13, 12}},
    {"Almería", "Almería", 16, {12, 12, 13, 14, 16, 18, 20, 21, 19, 17, 14, 12}},
    {"Ávila", "Ávila", 1131, {6, 6, 7, 9, 11, 14, 17, 16, 14, 11, 8, 6}},
    {"Badajoz", "Badajoz", 186, {9, 10, 11, 13, 15, 18, 20, 20, 18, 15, 12, 9}},
    {"Barcelona", "Barcelona", 12, {9, 10, 11, 12, 14, 17, 19, 19, 17, 15, 12, 10}},
    {"Bilbao/Bilbo", "Bizkaia/Vizcaya", 6, {9, 10, 10, 11, 13, 15, 17, 17, 16, 14, 11, 10}},
    {"Burgos", "Burgos", 929, {5, 6, 7, 9, 11, 13, 16, 16, 14, 11, 7, 6}},
    {"Cáceres", "Cáceres", 459, {9, 10, 11, 12, 14, 18, 21, 20, 19, 15, 11, 9}},
    {"Cádiz", "Cádiz", 14, {12, 12, 13, 14, 16, 18, 19, 20, 19, 17, 14, 12}},
    {"Castellón/Castelló", "Castellón/Castelló", 27, {10, 11, 12, 13, 15, 18, 19, 20, 18, 16, 12, 11}},
    {"Ceuta", "Ceuta", 40, {11, 11, 12, 13, 14, 16, 18, 18, 17, 15, 13, 12}},
    {"Ciudad Real", "Ciudad Real", 628, {7, 8, 10, 11, 14, 17, 20, 20, 17, 13, 10, 7}},
    {"Córdoba", "Córdoba", 106, {10, 11, 12, 14, 16, 19, 21, 21, 19, 16, 12, 10}},
    {"Cuenca", "Cuenca", 999, {6, 7, 8, 10, 13, 16, 18, 18, 16, 12, 9, 7}},
    {"Girona", "Girona", 70, {8, 9, 10, 11, 14, 16, 19, 18, 17, 14, 10, 9}},
    {"Granada", "Granada", 683, {8, 9, 10, 12, 14, 17, 20, 19, 17, 14, 11, 8}},
    {"Guadalajara", "Guadalajara", 685, {7, 8, 9, 11, 14, 17, 19, 19, 16, 13, 9, 7}},
    {"Huelva", "Huelva", 30, {12, 12, 13, 14, 16, 18, 20, 20, 19, 17, 14, 12}},
    {"Huesca", "Huesca", 488, {7, 8, 10, 11, 14, 16, 19, 18, 17, 13, 9, 7}},
    {"Jaén", "Jaén", 568, {9, 10, 11, 13, 16, 19, 21, 21, 19, 15, 12, 9}},
    {"Las Palmas de Gran Canaria", "Las Palmas", 13, {15, 15, 16, 16, 17, 18, 19, 19, 19, 18, 17, 16}},
    {"León", "León", 838, {6, 6, 8, 9, 12, 14, 16, 16, 15, 11, 8, 6}},
    {"Lleida", "Lleida", 182, {7, 9, 10, 12, 15, 17, 20, 19, 17, 14, 10, 7}},
    {"Logroño", "La Rioja", 385, {7, 8, 10, 11, 13, 16, 18, 18, 16, 13, 10, 8}},
    {"Lugo", "Lugo", 454, {7, 8, 9, 10, 11, 13, 15, 15, 14, 12, 9, 8}},
    {"Madrid", "Madrid", 655, {8, 8, 10, 12, 14, 17, 20, 19, 17, 13, 10, 8}},
    {"Málaga", "Málaga", 11, {12, 12, 13, 14, 16, 18, 20, 20, 19, 16, 14, 12}},
    {"Melilla", "Melilla", 15, {12, 13, 13, 14, 16, 18, 20, 20, 19, 17, 14, 13}},
    {"Murcia", "Murcia", 39, {11, 11, 12, 13, 15, 17, 19, 20, 18, 16, 13, 11}},
    {"Ourense", "Ourense", 139, {8, 10, 11, 12, 14, 16, 18, 18, 17, 13, 11, 9}},
    {"Oviedo", "Asturias", 232, {9, 9, 10, 10, 12, 14, 15, 16, 15, 13, 10, 9}},
    {"Palencia", "Palencia", 734, {6, 7, 8, 10, 12, 15, 17, 17, 15, 12, 9, 6}},
    {"Palma de Mallorca", "Illes Balears/Baleares", 15, {11, 11, 12, 13, 15, 18, 20, 20, 19, 17, 14, 12}},
    {"Pamplona/Iruña", "Navarra", 490, {7, 8, 9, 10, 12, 15, 17, 17, 16, 13, 9, 7}},
    {"Pontevedra", "Pontevedra", 27, {10, 11, 11, 13, 14, 16, 17, 17, 16, 14, 12, 10}},
    {"Salamanca", "Salamanca", 800, {6, 7, 8, 10, 12, 15, 17, 17, 15, 12, 8, 6}},
    {"San Sebastián", "Gipuzkoa/Guipúzcoa", 12, {9, 9, 10, 11, 12, 14, 16, 16, 15, 14, 11, 9}},
    {"Santa Cruz de Tenerife", "Santa Cruz de Tenerife", 5, {15, 15, 16, 16, 17, 18, 20, 20, 20, 18, 17, 16}},
    {"Santander", "Cantabria", 11, {10, 10, 11, 11, 13, 15, 16, 16, 16, 14, 12, 10}},
    {"Segovia", "Segovia", 1002, {6, 7, 8, 10, 12, 15, 18, 18, 15, 12, 8, 6}},
    {"Sevilla", "Sevilla", 11, {11, 11, 13, 14, 16, 19, 21, 21, 20, 16, 13, 11}},
    {"Soria", "Soria", 1063, {5, 6, 7, 9, 11, 14, 17, 16, 14, 11, 8, 6}},
    {"Tarragona", "Tarragona", 69, {10, 11, 12, 14, 16, 18, 20, 20, 19, 16, 12, 11}},
    {"Teruel", "Teruel", 912, {6, 7, 8, 10, 12, 15, 18, 17, 15, 12, 8, 6}},
    {"Toledo", "Toledo", 629, {8, 9, 11, 12, 15, 18, 21, 20, 18, 14, 11, 8}},
    {"Valencia", "Valencia/València", 13, {10, 11, 12, 13, 15, 17, 19, 20, 18, 16, 13, 11}},
    {"Valladolid", "Valladolid", 698, {6, 8, 9, 10, 12, 15, 18, 18, 16, 12, 9, 7}},
    {"Vitoria-Gasteiz", "Araba/Álava", 540, {7, 7, 8, 10, 12, 14, 16, 16, 14, 12, 8, 7}},
    {"Zamora", "Zamora", 649, {6, 8, 9, 10, 13, 16, 18, 18, 16, 12, 9, 7}},
    {"Zaragoza", "Zaragoza", 199, {8, 9, 10, 12, 15, 17, 20, 19, 17, 14, 10, 8}},
};
// clang-format on

constexpr std::array<int, MONTHS> ANEJO_G_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<std::string_view, MONTHS> ANEJO_G_MONTH_NAMES = {
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

int anejo_g_month_index(int month) { return std::clamp(month, 1, MONTHS) - 1; }

// `text` in small letters: ASCII, and the capitals of UTF-8's Latin-1
// block (Á, É, Ñ, Ü...: 0xC3 0x80–0x9E but ×), which lie 0x20 below their
// small letters.
std::string anejo_g_folded(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        if (byte >= 'A' && byte <= 'Z') {
            folded[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && i + 1 < folded.size()) {
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) {
                folded[i + 1] = static_cast<char>(next + 0x20);
            }
            ++i;
        }
    }
    return folded;
}

// `name` (already folded) is `entry` whole or one side of its slash.
bool anejo_g_names(std::string_view entry, std::string_view name) {
    const std::string folded = anejo_g_folded(entry);
    if (folded == name) return true;
    const std::size_t slash = folded.find('/');
    if (slash == std::string::npos) return false;
    return std::string_view(folded).substr(0, slash) == name ||
           std::string_view(folded).substr(slash + 1) == name;
}

}  // namespace

std::span<const MainsWaterCapital> mains_water_capitals() { return ANEJO_G_ROWS; }

std::optional<std::size_t> find_mains_water_capital(std::string_view name) {
    const std::string wanted = anejo_g_folded(plain_text::trim_blanks(name));
    if (wanted.empty()) return std::nullopt;
    for (std::size_t row = 0; row < std::size(ANEJO_G_ROWS); ++row) {
        if (anejo_g_names(ANEJO_G_ROWS[row].capital, wanted) ||
            anejo_g_names(ANEJO_G_ROWS[row].province, wanted)) {
            return row;
        }
    }
    return std::nullopt;
}

int days_in_month(int month) {
    return ANEJO_G_DAYS[static_cast<std::size_t>(anejo_g_month_index(month))];
}

std::string_view month_name(int month) {
    return ANEJO_G_MONTH_NAMES[static_cast<std::size_t>(anejo_g_month_index(month))];
}

double altitude_coefficient(int month) {
    const int index = anejo_g_month_index(month);
    const bool april_to_september = index >= 3 && index <= 8;
    return april_to_september ? SUMMER_ALTITUDE_COEFFICIENT : WINTER_ALTITUDE_COEFFICIENT;
}

double site_mains_temperature(const MainsWaterCapital& capital, int month, double site_altitude_m) {
    const double rise_m = site_altitude_m - capital.altitude_m;
    return capital.temps[static_cast<std::size_t>(anejo_g_month_index(month))] -
           altitude_coefficient(month) * rise_m;
}

std::array<double, MONTHS> site_mains_temperatures(const MainsWaterCapital& capital,
                                                   double site_altitude_m) {
    std::array<double, MONTHS> temps{};
    for (int month = 1; month <= MONTHS; ++month) {
        temps[static_cast<std::size_t>(month - 1)] =
            site_mains_temperature(capital, month, site_altitude_m);
    }
    return temps;
}

}  // namespace zoltera::cte
