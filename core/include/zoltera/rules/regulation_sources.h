// The sources that the regulation checks cite, as the report and the
// checks window print them. docs/REGULATIONS.md quotes the text behind each.
#pragma once

#include <string_view>

namespace zoltera::sources {

inline constexpr std::string_view CTE_DWELLINGS =
    "CTE DB-HE, Anejo F, apartado 1 y tabla a-Anejo F (28 l/día·persona a 60 ºC; "
    "ocupación por dormitorios)";
inline constexpr std::string_view CTE_CENTRALISATION =
    "CTE DB-HE, Anejo F, tabla b-Anejo F (factor de centralización)";
inline constexpr std::string_view CTE_OTHER_USES =
    "CTE DB-HE, Anejo F, apartado 2 y tabla c-Anejo F (demanda orientativa a 60 ºC)";
inline constexpr std::string_view CTE_STORAGE_TEMPERATURE =
    "CTE DB-HE, sección HE 4: D(T) = D(60 ºC) · (60 − Ti) / (T − Ti)";
inline constexpr std::string_view WATER_HEAT = "Calor específico del agua: 1,163 Wh/(l·K)";
inline constexpr std::string_view TANK_RATIO =
    "Volumen de acumulación elegido frente a la demanda diaria a la temperatura de acumulación";
inline constexpr std::string_view REHEAT =
    "Volumen elegido · 1,163 Wh/(l·K) · salto térmico / potencia elegida";
inline constexpr std::string_view RD487_SCOPE =
    "Real Decreto 487/2022 (modificado por el Real Decreto 614/2024), artículo 3, ámbito de "
    "aplicación";
inline constexpr std::string_view RD487_HOT_WATER =
    "Real Decreto 487/2022 (modificado por el Real Decreto 614/2024), anexo III, parte A: "
    "agua caliente sanitaria";

// The renewable share of hot water (CTE DB-HE, section HE 4) and what it
// rests on.
inline constexpr std::string_view ANEJO_F_DEMAND =
    "CTE DB-HE, Anejo F: demanda de referencia de ACS a 60 ºC";
inline constexpr std::string_view HE4_SCOPE =
    "CTE DB-HE, sección HE 4, apartado 1, punto 1 a): edificios nuevos con una demanda de ACS "
    "superior a 100 l/d, calculada de acuerdo al Anejo F";
inline constexpr std::string_view HE4_MINIMUM =
    "CTE DB-HE, sección HE 4, apartado 3.1, punto 1: al menos el 70 % de la demanda anual de "
    "ACS, con pérdidas; el 60 % cuando la demanda de ACS sea inferior a 5000 l/d";
inline constexpr std::string_view HE4_HEAT_PUMP_THRESHOLD =
    "CTE DB-HE, sección HE 4, apartado 3.1, punto 4: SCOPdhw igual o superior a 2,5 (eléctrica) "
    "o a 1,15 (térmica), a la temperatura de preparación del ACS, no inferior a 45 ºC";
inline constexpr std::string_view HE4_HEAT_PUMP_RENEWABLE =
    "Directiva 2009/28/CE, anexo VII: E_RES = Q_usable · (1 − 1/SCOP), como la aplican los "
    "comentarios del Ministerio al DB-HE (HE 4, apartado 3.1)";
inline constexpr std::string_view HE4_ON_SITE =
    "Comentarios del Ministerio al DB-HE y Guía de aplicación del DB-HE 2019 (HE 4): la "
    "producción solar térmica y fotovoltaica in situ para el ACS cuenta directamente como "
    "demanda renovable";
inline constexpr std::string_view HE4_BIOMASS =
    "Guía de aplicación del DB-HE 2019 (HE 4): biomasa sólida por fep,ren / fep,tot (pellets "
    "1,028 / 1,113 = 0,9236)";
inline constexpr std::string_view HE4_NOT_RENEWABLE =
    "Comentarios del Ministerio al DB-HE (HE 4, apartado 3.1): la electricidad de red y los "
    "combustibles fósiles no aportan energía renovable";
inline constexpr std::string_view HE4_MONTHLY_CAP =
    "Guía de aplicación del DB-HE 2019 (HE 4): el balance es mensual y no se computa en un mes "
    "más energía renovable que la demanda de ACS del mes";
inline constexpr std::string_view HE4_JUSTIFICATION =
    "CTE DB-HE, sección HE 4, apartado 4 a) a d): justificación de la contribución renovable";
inline constexpr std::string_view HE4_LOSSES =
    "Pérdidas por distribución, acumulación y recirculación declaradas por el proyectista "
    "(CTE DB-HE, Anejo F, punto 1; el DB-HE no da un valor)";
inline constexpr std::string_view HE4_MONTHLY_DEMAND =
    "Demanda diaria a 60 ºC · días del mes · 1,163 Wh/(l·K) · (60 ºC − agua de red del mes), "
    "año de 365 días (criterio del programa)";
inline constexpr std::string_view HE4_SPREAD =
    "Criterio del programa: la producción anual declarada se reparte entre los meses en "
    "proporción a la demanda de cada mes";
inline constexpr std::string_view HE4_LOWEST_SCOP =
    "Criterio del programa: el SCOPdhw más bajo con el que la contribución renovable alcanza el "
    "mínimo, con las demás renovables tal como se han declarado";
inline constexpr std::string_view HE4_HEAT_PUMP_REHEAT =
    "Volumen elegido · 1,163 Wh/(l·K) · (temperatura de preparación − agua de red del mes más "
    "frío) / potencia de la bomba de calor";
inline constexpr std::string_view ANEJO_G_TABLE =
    "CTE DB-HE, Anejo G, punto 1 y tabla a-Anejo G: temperatura diaria media mensual del agua "
    "fría de red de las capitales de provincia";
inline constexpr std::string_view ANEJO_G_ALTITUDE =
    "CTE DB-HE, Anejo G, punto 2: T = T_capital − B · Δz, B = 0,0066 de octubre a marzo y 0,0033 "
    "de abril a septiembre";

}  // namespace zoltera::sources
