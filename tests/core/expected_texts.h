// The warnings the models give, written out as the user reads them, so that
// a changed letter in a message fails the tests.
#pragma once

#include <string>

namespace zoltera::test_support {

inline const std::string MIN_WARNING =
    "Volumen de acumulación mínimo recomendado para la instalación.";
inline const std::string MAX_WARNING =
    "Volumen de acumulación máximo recomendado para la instalación.";
inline const std::string OUT_OF_RANGE_WARNING =
    "Los datos de entrada dan un resultado demasiado grande para calcularlo. "
    "Revise los datos de entrada.";
inline const std::string DWELLINGS_WARNING =
    "Introduzca un valor númerico válido para el número de viviendas.";
inline const std::string APPLIANCES_WARNING =
    "Verifique el número de bañeras y duchas por vivienda (máximo 3 baños por vivienda).";
inline const std::string ROOMS_WARNING =
    "Introduzca un valor númerico válido para el número de habitaciones.";
inline const std::string INPUT_DATA_WARNING =
    "Introduzca un valor númerico válido para los datos de entrada.";

}  // namespace zoltera::test_support
