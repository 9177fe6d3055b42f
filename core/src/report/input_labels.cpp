/*
 * Holds fixed label tables for the input controls of each building kind and for the controls all
 * three kinds share, and hands them out as spans over static storage. Each entry pairs a control
 * with four texts; the report reads only the control, the report label and the unit.
 * own_input_labels picks the table by building kind, and shared_input_labels returns the shared
 * table.
 */
#include "zoltera/report/input_labels.h"

namespace zoltera {

namespace {

using enum TextBox;
using enum ComboBox;

// clang-format off
constexpr InputLabel SHARED[] = {
    {Combo1, "Temperatura del agua de red", "En grados Celsius", "Temperatura del agua de red", "ºC"},
    {Combo2, "Temperatura de utilización",  "En grados Celsius", "Temperatura de utilización",  "ºC"},
    {Combo3, "Temperatura de acumulación",  "En grados Celsius", "Temperatura de acumulación",  "ºC"},
    {cboun,  "Unidad de potencia",          "kW o kcal/h",       "",                           ""},
};
// Entry order is the order in which the report lists these inputs, ahead of the shared ones.
constexpr InputLabel HOUSING[] = {
    {txtnv,  "Número de viviendas",                 "", "Número de viviendas",       ""},
    {Combo5, "Número de bañeras por vivienda",      "", "Bañeras por vivienda",      ""},
    {Combo4, "Litros por bañera",                   "", "Litros por bañera",         "l"},
    {Combo6, "Número de duchas por vivienda",       "", "Duchas por vivienda",       ""},
    {cbohab, "Número de habitaciones por vivienda", "", "Habitaciones por vivienda", ""},
};
// Control identifiers are reused across kinds: Combo4 appears here and in the housing and
// sports-centre tables, so a control's meaning depends on which table it sits in.
constexpr InputLabel HOTEL[] = {
    {txtnhd,   "Habitaciones dobles con bañera",       "", "Habitaciones dobles con bañera",       ""},
    {txtnhi,   "Habitaciones individuales con bañera", "", "Habitaciones individuales con bañera", ""},
    {txtnhcdd, "Habitaciones dobles con ducha",        "", "Habitaciones dobles con ducha",        ""},
    {txtnhcdi, "Habitaciones individuales con ducha",  "", "Habitaciones individuales con ducha",  ""},
    {cboes,    "Número de estrellas",                  "", "Estrellas",                            ""},
    {Combo4,   "Litros por bañera",                    "", "Litros por bañera",                    "l"},
};
// Here Combo4 is a flow per shower in l/min, not litres per bath, and its report label and unit
// differ accordingly.
constexpr InputLabel SPORTS_CENTRE[] = {
    {txtnd,  "Número de duchas",           "",                     "Número de duchas",           ""},
    {Combo4, "Consumo por ducha",          "En litros por minuto", "Consumo por ducha",          "l/min"},
    {Combo5, "Duración del período punta", "En horas",             "Duración del período punta", "h"},
    {txtmdh, "Afluencia máxima",           "En personas por hora", "Afluencia máxima",           "personas/h"},
    {Combo6, "Modo de uso",                "",                     "Modo de afluencia",          ""},
};
// clang-format on

}  // namespace

std::span<const InputLabel> own_input_labels(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return HOUSING;
        case BuildingKind::hotel: return HOTEL;
        case BuildingKind::sports_centre: return SPORTS_CENTRE;
    }
    // Only a value outside the three enumerators reaches this, giving no labels.
    return {};
}

// The cboun entry has an empty report label, which inputs_of uses to leave the unit choice out of
// the report's input list.
std::span<const InputLabel> shared_input_labels() { return SHARED; }

}  // namespace zoltera
