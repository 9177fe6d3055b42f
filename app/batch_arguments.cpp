#include "batch_arguments.h"

namespace zoltera::app {

const char* const BATCH_HELP_TEXT =
    "Uso: zoltera calcular ENTRADA -o SALIDA [--informes CARPETA]\n"
    "\n"
    "Dimensiona cada fila de una tabla de edificios con las mismas operaciones\n"
    "que el botón CALCULAR de su pantalla y escribe la tabla con los resultados.\n"
    "No necesita pantalla gráfica.\n"
    "\n"
    "ENTRADA es una tabla CSV como la guarda una hoja de cálculo en español (';'\n"
    "entre campos, coma decimal, con o sin marca de orden de bytes, CRLF o LF,\n"
    "campos entre comillas) o, si su nombre termina en .json, una lista JSON de\n"
    "objetos con las mismas claves; «-» es la entrada estándar (CSV). Un cálculo\n"
    "guardado (.zoltera) se calcula como una tabla de una fila. Ha de ser un\n"
    "archivo normal: una carpeta, una tubería o un dispositivo se rechazan. La\n"
    "primera fila nombra las columnas, en cualquier orden:\n"
    "  todas las filas   edificio (viviendas, hoteles o polideportivo); opcionales\n"
    "                    t_red, t_uso, t_acum (ºC, una opción de la pantalla),\n"
    "                    unidad (kW o kcal/h) y deposito_l (depósito de la serie\n"
    "                    al que se mueve la barra tras CALCULAR)\n"
    "  viviendas         viviendas, bañeras_vivienda, duchas_vivienda,\n"
    "                    litros_bañera, habitaciones_vivienda (p. ej. «Por defecto»);\n"
    "                    para las comprobaciones, dormitorios_vivienda (entero\n"
    "                    desde 0; 3 si está vacía)\n"
    "  hoteles           dobles_bañera, individuales_bañera, dobles_ducha,\n"
    "                    individuales_ducha, estrellas, litros_bañera; para las\n"
    "                    comprobaciones, categoria_cte (fila de la tabla del CTE:\n"
    "                    5, 4, 3, 2 o 1, o de ***** a *; vacía, la de estrellas,\n"
    "                    y «2-1» como 2)\n"
    "  polideportivo     duchas, consumo_ducha, horas_punta, personas_hora; para\n"
    "                    las comprobaciones, personas_dia (entero desde 0; vacía,\n"
    "                    personas_hora × horas_punta)\n"
    "Una columna de otro edificio se ignora vacía y es un error con valor. Los\n"
    "números se leen estrictamente: «20», «20,5» y « 20 » valen; «1.500» no.\n"
    "\n"
    "SALIDA lleva todas las columnas de la entrada y después volumen_l, posicion\n"
    "(0-20), potencia_kW, potencia_kcal_h, recalentamiento_min; las\n"
    "comprobaciones del CTE DB-HE (Anejo F) y del RD 487/2022, como las da la\n"
    "ventana «Comprobaciones»: personas (por día en un polideportivo),\n"
    "litros_persona_dia, factor_centralizacion, demanda_60_l_dia,\n"
    "demanda_t_acum_l_dia, energia_kWh_dia, deposito_demanda (depósito entre\n"
    "demanda a t_acum), recalentamiento_h (de t_red a t_acum), choque_termico_h\n"
    "(de 60 a 70 ºC), rd487_aplica y rd487_acumulacion_60 (sí o no; esta dice si\n"
    "se acumula a 60 ºC o más, exigible donde rd487_aplica es sí); aviso (los\n"
    "avisos que dio la pantalla camino del resultado, en orden, en una línea:\n"
    "la fila tiene cifras igualmente); y por último error (en una fila sin\n"
    "resultado: el aviso de la pantalla o el fallo de la celda). Las cifras van\n"
    "sin unidad y redondeadas como en la ventana; vacías si no se pueden\n"
    "calcular o si la fila no tiene resultado. Es CSV con el mismo convenio o\n"
    "JSON (cifras como números) si su nombre termina en .json; «-» es la salida\n"
    "estándar.\n"
    "\n"
    "SALIDA no se toca hasta que la tabla está completa: se escribe en un\n"
    "archivo temporal junto a ella, que la sustituye solo cuando está entero y\n"
    "guardado en el disco. Si la entrada se rechaza entera, si falta espacio o\n"
    "permiso, o si se interrumpe (Ctrl+C, SIGTERM), el archivo temporal se borra\n"
    "y SALIDA queda como estaba; lo mismo cada informe. SALIDA no puede ser la\n"
    "propia ENTRADA (tampoco a través de un enlace) ni algo que no sea un\n"
    "archivo normal.\n"
    "\n"
    "Opciones:\n"
    "  -o SALIDA              Tabla de resultados que se escribe.\n"
    "  --informes CARPETA     Escribe en CARPETA el informe PDF de cada fila\n"
    "                         calculada (informe-fila-N-EDIFICIO.pdf).\n"
    "  -h, --help             Muestra esta ayuda y termina.\n"
    "\n"
    "Estado de salida: 0 si todas las filas tienen cifras (un aviso no es un\n"
    "error), 1 si alguna no tiene resultado (las demás se escriben igualmente)\n"
    "o no se pudo escribir algún informe, 2 si la línea de órdenes es\n"
    "incorrecta, la entrada no se puede leer o la salida no se puede escribir,\n"
    "128 + el número de la señal si se interrumpe (130 con Ctrl+C, 143 con\n"
    "SIGTERM).\n";

namespace {

std::string quoted_text(const std::string& text) { return "«" + text + "»"; }

}  // namespace

BatchArguments read_batch_arguments(const std::vector<std::string>& arguments) {
    BatchArguments read;
    std::optional<std::string> output;
    std::vector<std::string> positional;
    auto fail = [&](std::string problem) {
        if (read.problem.empty()) read.problem = std::move(problem);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that takes a value: "-o X", "--informes X" or "--informes=X".
        auto value_of = [&](const std::string& name) -> std::optional<std::string> {
            if (argument == name) {
                if (i + 1 == arguments.size()) {
                    fail("falta el valor de la opción " + quoted_text(name));
                    return std::nullopt;
                }
                return arguments[++i];
            }
            return argument.substr(name.size() + 1);
        };
        if (argument == "-h" || argument == "--help") {
            read.help = true;
        } else if (argument == "-o") {
            output = value_of("-o");
        } else if (argument == "--informes" || argument.starts_with("--informes=")) {
            read.reports = value_of("--informes");
        } else if (argument == "--") {
            positional.insert(positional.end(), arguments.begin() + static_cast<long>(i) + 1,
                              arguments.end());
            break;
        } else if (argument.size() > 1 && argument[0] == '-') {
            fail("opción desconocida: " + quoted_text(argument));
        } else {
            positional.push_back(argument);
        }
    }
    if (read.help) return read;
    if (positional.empty()) {
        fail("falta la tabla de entrada");
    } else if (positional.size() > 1) {
        fail("argumento inesperado: " + quoted_text(positional[1]));
    } else {
        read.input = positional.front();
    }
    if (!output || output->empty()) {
        fail("falta la tabla de salida (-o SALIDA)");
    } else {
        read.output = *output;
    }
    if (read.reports && read.reports->empty()) fail("falta la carpeta de los informes");
    return read;
}

}  // namespace zoltera::app
