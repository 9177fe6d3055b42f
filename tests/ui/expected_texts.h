// The system's own texts as a user reads them, written out here letter for
// letter rather than taken from the program, so that a slip in a message
// shows as a failing test.
#pragma once

#include <QString>
#include <QStringList>

namespace zoltera::ui::test_support {

inline const QString ATTENTION = QStringLiteral("ATENCIÓN");

inline const QString EXIT_QUESTION = QStringLiteral("¿Realmente desea salir de esta aplicación?");

inline const QString MIN_VOLUME_WARNING =
    QStringLiteral("Volumen de acumulación mínimo recomendado para la instalación.");
inline const QString MAX_VOLUME_WARNING =
    QStringLiteral("Volumen de acumulación máximo recomendado para la instalación.");

inline const QString DWELLINGS_WARNING =
    QStringLiteral("Introduzca un valor númerico válido para el número de viviendas.");
inline const QString APPLIANCES_WARNING = QStringLiteral(
    "Verifique el número de bañeras y duchas por vivienda (máximo 3 baños por vivienda).");
inline const QString ROOMS_WARNING =
    QStringLiteral("Introduzca un valor númerico válido para el número de habitaciones.");
inline const QString INPUT_DATA_WARNING =
    QStringLiteral("Introduzca un valor númerico válido para los datos de entrada.");

// The sports centre's notice: every line begins with one blank; the third
// ends with two, the others with one.
inline const QStringList OCCUPANCY_NOTICE_LINES = {
    QStringLiteral(" ATENCIÓN !!! Modificar datos de entrada: "),
    QStringLiteral(" · El número de personas por ducha y hora "),
    QStringLiteral(" excede del máximo permitido. Se considera  "),
    QStringLiteral(" un tiempo de ocupación de 10 minutos por "),
    QStringLiteral(" persona y ducha (el tiempo de consumo de "),
    QStringLiteral(" agua por ducha es inferior). "),
};

// The 21 tanks, litres, as a result box or the report writes them.
inline const QStringList TANK_LITRES = {
    QStringLiteral("200"),   QStringLiteral("300"),   QStringLiteral("500"),
    QStringLiteral("750"),   QStringLiteral("1000"),  QStringLiteral("1500"),
    QStringLiteral("2000"),  QStringLiteral("2500"),  QStringLiteral("3000"),
    QStringLiteral("4000"),  QStringLiteral("5000"),  QStringLiteral("6000"),
    QStringLiteral("7000"),  QStringLiteral("8000"),  QStringLiteral("9000"),
    QStringLiteral("10000"), QStringLiteral("11000"), QStringLiteral("12000"),
    QStringLiteral("13000"), QStringLiteral("14000"), QStringLiteral("15000"),
};

}  // namespace zoltera::ui::test_support
