#!/usr/bin/env bash
# `zoltera calcular` run as a whole process without any display (DISPLAY,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM unset):
#   batch_test.sh PROGRAM CASE SAMPLES_DIR
set -uo pipefail
program="$1" case="$2" samples="$3"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$work/stdout" err="$work/stderr"
failures=0

# Runs `zoltera calcular ARGS...`, stopped after $limit seconds (a hang).
limit=60
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout "$limit" "$program" calcular "$@" >"$out" 2>"$err" </dev/null
  status=$?
}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_status() { [[ "$status" == "$1" ]] || fail "exit status $status, expected $1; stderr: $(cat "$err")"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks \"$2\": $(cat "$1")"; }
expect_empty() { [[ ! -s "$1" ]] || fail "unexpected output in $(basename "$1"): $(cat "$1")"; }
# The data line of the output (CRLF dropped) whose first field is $2.
row_of() { tr -d '\r' <"$1" | grep -m1 -- "^$2;"; }
expect_row() {
  local got
  got="$(row_of "$1" "${2%%;*}")"
  [[ "$got" == "$2" ]] || fail "row $(printf '%q' "$got"), expected $(printf '%q' "$2")"
}

case "$case" in
  worked_examples)
    # The worked examples of the three screens: 750 l / 47 kW / 40503
    # kcal/h; 2000 l / 132 kW / 113299 kcal/h; 750 l / 153 kW / 131381
    # kcal/h; reheat minutes as the report gives them. Then the checks:
    # persons, l/día·persona, factor, l/día at 60 ºC and at storage,
    # kWh/día, tank ÷ demand, reheat and thermal shock (h), the decree's
    # scope and 60 ºC storage, worked by hand: 20 dwellings × 4 × 28 × 0,90
    # = 2016 l/día, 2016 × 50 × 1,163 = 117,2304 kWh, 750 / 2016 = 0,37,
    # 43,6125 kWh / 47,097 kW = 0,93 h, 8,7225 / 47,097 = 0,19 h; 90 guests
    # × 55 = 4950 l/día, 287,8425 kWh, 2000 / 4950 = 0,40, 116,3 / 131,743
    # = 0,88 h, 23,26 / 131,743 = 0,18 h; 240 users × 21 = 5040 l/día,
    # 293,076 kWh, 750 / 5040 = 0,15, 43,6125 / 152,769 = 0,29 h,
    # 8,7225 / 152,769 = 0,06 h.
    printf '%s\r\n' \
      'id;edificio;viviendas;dobles_bañera;individuales_bañera;estrellas;duchas;personas_hora' \
      'v;viviendas;20;;;;;' 'h;hoteles;;40;10;4;;' 'p;polideportivo;;;;;12;60' >"$work/in.csv"
    run "$work/in.csv" -o "$work/out.csv"
    expect_status 0
    expect_empty "$err"
    expect_empty "$out"
    expect_row "$work/out.csv" 'v;viviendas;20;;;;;;750;3;47;40503;56;80;28;0,9;2016;2016;117,2;0,37;0,93;0,19;no;sí;;'
    expect_row "$work/out.csv" 'h;hoteles;;40;10;4;;;2000;6;132;113299;53;90;55;1;4950;4950;287,8;0,4;0,88;0,18;sí;sí;;'
    expect_row "$work/out.csv" 'p;polideportivo;;;;;12;60;750;3;153;131381;17;240;21;1;5040;5040;293,1;0,15;0,29;0,06;sí;sí;;'
    # The same as JSON in and out; then the checks' own inputs given:
    # 2 bedrooms (20 × 3 × 28 × 0,90 = 1512 l/día), Hotel ***** (90 × 69 =
    # 6210), 100 users a day (100 × 21 = 2100).
    cat >"$work/in.json" <<'JSON'
[{"edificio": "viviendas", "viviendas": 20, "dobles_bañera": null, "individuales_bañera": null,
  "estrellas": null, "duchas": null, "personas_hora": null, "unidad": null,
  "dormitorios_vivienda": null, "categoria_cte": null, "personas_dia": null},
 {"edificio": "hoteles", "dobles_bañera": 40, "individuales_bañera": 10, "estrellas": "4"},
 {"edificio": "polideportivo", "duchas": 12, "personas_hora": 60, "unidad": "kcal/h"},
 {"edificio": "viviendas", "viviendas": 20, "dormitorios_vivienda": 2},
 {"edificio": "hoteles", "dobles_bañera": 40, "individuales_bañera": 10, "categoria_cte": "*****"},
 {"edificio": "polideportivo", "duchas": 12, "personas_hora": 60, "personas_dia": 100}]
JSON
    run "$work/in.json" -o "$work/out.json"
    expect_status 0
    python3 - "$work/out.json" <<'PY' || fail "JSON figures"
import json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))
got = [(r["volumen_l"], r["posicion"], r["potencia_kW"], r["potencia_kcal_h"], r["recalentamiento_min"], r["error"]) for r in rows[:3]]
want = [(750, 3, 47, 40503, 56, None), (2000, 6, 132, 113299, 53, None), (750, 3, 153, 131381, 17, None)]
assert got == want, got
checks = ["personas", "litros_persona_dia", "factor_centralizacion", "demanda_60_l_dia",
          "demanda_t_acum_l_dia", "energia_kWh_dia", "deposito_demanda", "recalentamiento_h",
          "choque_termico_h", "rd487_aplica", "rd487_acumulacion_60"]
got = [tuple(r[c] for c in checks) for r in rows[:3]]
want = [(80, 28, 0.9, 2016, 2016, 117.2, 0.37, 0.93, 0.19, "no", "sí"),
        (90, 55, 1, 4950, 4950, 287.8, 0.4, 0.88, 0.18, "sí", "sí"),
        (240, 21, 1, 5040, 5040, 293.1, 0.15, 0.29, 0.06, "sí", "sí")]
assert got == want, got
got = [(r["personas"], r["litros_persona_dia"], r["demanda_60_l_dia"], r["error"]) for r in rows[3:]]
want = [(60, 28, 1512, None), (90, 69, 6210, None), (100, 21, 2100, None)]
assert got == want, got
PY
    ;;
  spanish_csv)
    # Saved the Spanish way: BOM, CRLF, quoted fields (with ';' and '""'),
    # decimal comma, blanks around numbers, columns in any order.
    printf '\xEF\xBB\xBF' >"$work/in.csv"
    printf '%s\r\n' \
      'nombre;t_acum;edificio;viviendas;habitaciones_vivienda;litros_bañera;unidad;deposito_l' \
      '"Bloque; A";60;viviendas;" 20 ";"Por defecto";150;kW;' \
      '"Bloque ""B""";60;viviendas;20;Por defecto;150;kcal/h;1000' \
      'Bloque C;57;viviendas;20,0;3 ó menos;120;kW;' >>"$work/in.csv"
    run "$work/in.csv" -o "$work/out.csv"
    expect_status 0
    expect_empty "$err"
    [[ "$(head -c 3 "$work/out.csv" | od -An -tx1 | tr -d ' ')" == "efbbbf" ]] || fail "no byte-order mark"
    expect_in "$work/out.csv" $'nombre;t_acum;edificio;viviendas;habitaciones_vivienda;litros_bañera;unidad;deposito_l;volumen_l;posicion;potencia_kW;potencia_kcal_h;recalentamiento_min;personas;litros_persona_dia;factor_centralizacion;demanda_60_l_dia;demanda_t_acum_l_dia;energia_kWh_dia;deposito_demanda;recalentamiento_h;choque_termico_h;rd487_aplica;rd487_acumulacion_60;aviso;error\r'
    expect_in "$work/out.csv" $'"Bloque; A";60;viviendas; 20 ;Por defecto;150;kW;;750;3;47;40503;56;80;28;0,9;2016;2016;117,2;0,37;0,93;0,19;no;sí;;\r'
    grep -q '^"Bloque ""B""";60;viviendas;20;Por defecto;150;kcal/h;1000;1000;4;' <(tr -d '\r' <"$work/out.csv") \
      || fail "row B: $(tr -d '\r' <"$work/out.csv" | grep Bloque..B)"
    # Stored at 57 ºC: 2016 × 50 / 47 = 2145 l/día, the same 117,2 kWh,
    # 750 / 2144,7 = 0,35; below the decree's 60 ºC.
    grep -q '^Bloque C;57;viviendas;20,0;3 ó menos;120;kW;;750;3;[0-9]*;[0-9]*;[0-9]*;80;28;0,9;2016;2145;117,2;0,35;[0-9,]*;[0-9,]*;no;no;;$' <(tr -d '\r' <"$work/out.csv") \
      || fail "row C: $(tr -d '\r' <"$work/out.csv" | grep 'Bloque C')" ;;
  faults)
    # Every fault of a cell is refused for its row, naming row and column;
    # the screens' refusals carry their own warnings; the rest are sized.
    printf '%s\n' \
      'id;edificio;viviendas;duchas;personas_hora;t_red;bañeras_vivienda;duchas_vivienda' \
      'a;viviendas;1.500;;;;;' \
      'b;viviendas;;;;;;' \
      'c;viviendas;veinte;;;;;' \
      'd;viviendas;20;;;20;;' \
      'e;viviendas;20;3;;;;' \
      'f;viviendas;20;;;;2;2' \
      'g;polideportivo;;1;600;;;' \
      'h;oficinas;;;;;;' \
      'i;viviendas;20;;;;;' >"$work/in.csv"
    run "$work/in.csv" -o "$work/out.csv"
    expect_status 1
    expect_in "$err" "zoltera calcular: 8 de 9 filas no se pudieron calcular"
    tr -d '\r' <"$work/out.csv" >"$work/plain.csv"
    expect_in "$work/plain.csv" 'a;viviendas;1.500;;;;;;;;;;;;;;;;;;;;;;;fila 2, columna «viviendas»: «1.500» lleva un punto'
    expect_in "$work/plain.csv" 'b;viviendas;;;;;;;;;;;;;;;;;;;;;;;;fila 3, columna «viviendas»: '
    expect_in "$work/plain.csv" 'c;viviendas;veinte;;;;;;;;;;;;;;;;;;;;;;;fila 4, columna «viviendas»: '
    expect_in "$work/plain.csv" 'd;viviendas;20;;;20;;;;;;;;;;;;;;;;;;;;fila 5, columna «t_red»: «20» no es una de las opciones de la pantalla: de 5 a 15'
    expect_in "$work/plain.csv" 'e;viviendas;20;3;;;;;;;;;;;;;;;;;;;;;;fila 6, columna «duchas»: «3» no corresponde a un edificio «viviendas»'
    expect_in "$work/plain.csv" 'f;viviendas;20;;;;2;2;;;;;;;;;;;;;;;;;;Verifique el número de bañeras y duchas por vivienda (máximo 3 baños por vivienda).'
    expect_in "$work/plain.csv" 'g;polideportivo;;1;600;;;;;;;;;;;;;;;;;;;;;ATENCIÓN !!! Modificar datos de entrada:'
    expect_in "$work/plain.csv" 'h;oficinas;;;;;;;;;;;;;;;;;;;;;;;;fila 9, columna «edificio»: «oficinas» no es un edificio'
    expect_row "$work/out.csv" 'i;viviendas;20;;;;;;750;3;47;40503;56;80;28;0,9;2016;2016;117,2;0,37;0,93;0,19;no;sí;;' ;;
  reports)
    # Reports without a display: one PDF per sized row, read back by
    # pdftotext; none for a refused row.
    printf '%s\n' 'edificio;viviendas;dobles_bañera;individuales_bañera;estrellas;duchas;personas_hora' \
      'viviendas;20;;;;;' 'viviendas;1.500;;;;;' 'hoteles;;40;10;4;;' 'polideportivo;;;;;12;60' >"$work/in.csv"
    run "$work/in.csv" -o "$work/out.csv" --informes "$work/informes"
    expect_status 1
    ls "$work/informes" >"$work/list"
    [[ "$(cat "$work/list")" == $'informe-fila-2-viviendas.pdf\ninforme-fila-4-hoteles.pdf\ninforme-fila-5-polideportivo.pdf' ]] \
      || fail "reports: $(cat "$work/list")"
    pdftotext "$work/informes/informe-fila-2-viviendas.pdf" "$work/v.txt" || fail "pdftotext viviendas"
    expect_in "$work/v.txt" "Bloque de viviendas"
    expect_in "$work/v.txt" "40503"
    pdftotext "$work/informes/informe-fila-4-hoteles.pdf" "$work/h.txt" || fail "pdftotext hoteles"
    expect_in "$work/h.txt" "113299"
    pdftotext "$work/informes/informe-fila-5-polideportivo.pdf" "$work/p.txt" || fail "pdftotext polideportivo"
    expect_in "$work/p.txt" "131381" ;;
  samples)
    # The samples in docs/ are sized without a refusal.
    for sample in viviendas hoteles polideportivo; do
      run "$samples/$sample.csv" -o "$work/$sample.csv"
      expect_status 0
      expect_empty "$err"
      [[ "$(tr -d '\r' <"$work/$sample.csv" | awk -F';' 'NR > 1 && $NF != "" ' | wc -l)" == 0 ]] || fail "$sample has errors"
    done ;;
  saved_calculation)
    # A saved calculation is a table of one row: the housing example of
    # 20 dwellings gives the figures it was saved with.
    run "$samples/../examples/viviendas-20.zoltera" -o "$work/out.csv"
    expect_status 0
    expect_empty "$err"
    expect_in "$work/out.csv" "edificio;t_red;t_uso;t_acum;unidad;deposito_l;viviendas"
    tr -d '\r' <"$work/out.csv" | grep -q '^viviendas;10;45;60;kW;750;20;1;1;150;Por defecto;.*;750;3;47;40503;56;80;28;0,9;2016;2016;117,2;0,37;0,93;0,19;no;sí;;$' ||
      fail "saved calculation row: $(cat "$work/out.csv")"
    # The hotel and sports-centre examples, saved from their screens:
    # volume, bar position, power in kW and in kcal/h as saved and shown.
    # The checks of the same examples follow.
    for example in "hoteles-4-estrellas;2000;6;132;113299;[0-9]*;90;55;1;4950;4950;287,8;0,4;0,88;0,18;sí;sí;;" "polideportivo-12-duchas;750;3;153;131381;[0-9]*;240;21;1;5040;5040;293,1;0,15;0,29;0,06;sí;sí;;"; do
      run "$samples/../examples/${example%%;*}.zoltera" -o "$work/out.csv"
      expect_status 0
      expect_empty "$err"
      tr -d '\r' <"$work/out.csv" | grep -q ";${example#*;}$" ||
        fail "saved calculation row of ${example%%;*}: $(cat "$work/out.csv")"
    done
    # A file that is not a calculation is a usage error naming it.
    printf '{"formato": "otro"}' >"$work/otro.zoltera"
    run "$work/otro.zoltera" -o "$work/out.csv"
    expect_status 2
    expect_in "$err" "otro.zoltera" ;;
  reader_limits)
    # What no reader can hold is refused with its message and status 2,
    # never an abort (134) or a crash (139): numbers beyond a double, lists
    # nested 400 000 deep, keys written twice, a key "" that would name a
    # column no CSV reader takes, an element of more than 1 MiB. A key twice
    # in a later row of a table refuses that row only.
    example="$samples/../examples/viviendas-20.zoltera"
    sed 's/"volumen": 750/"volumen": 1e999/' "$example" >"$work/grande.zoltera"
    sed "s/\"version\": 1/\"version\": $(printf '9%.0s' {1..401})/" "$example" >"$work/digitos.zoltera"
    sed 's/"fecha"/"version": 1, "fecha"/' "$example" >"$work/doble.zoltera"
    python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
deep = "[" * 400000 + "]" * 400000
files = {
    "anidado.zoltera": '{"formato": ' + deep + '}',
    "grande.json": '[{"edificio": "viviendas", "viviendas": 4E4444}]',
    "digitos.json": '[{"edificio": "viviendas", "viviendas": ' + "9" * 401 + '}]',
    "anidado.json": deep,
    "anidado_fila.json": '[{"edificio": "viviendas"}, {"edificio": ' + deep + '}]',
    "numeros.json": "[5]",
    "listas.json": "[[1]]",
    "doble.json": '[{"edificio": "viviendas", "viviendas": 20, "viviendas": 30}]',
    "vacia.json": '[{"edificio": "viviendas", "": 20}]',
    "larga.json": '[{"edificio": "viviendas", "nombre": "' + "x" * (2 << 20) + '"}]',
    "doble_fila.json": '[{"edificio": "viviendas", "viviendas": 20},\n'
                       ' {"edificio": "viviendas", "viviendas": 20, "viviendas": 30}]',
}
for name, text in files.items():
    open(f"{work}/{name}", "w", encoding="utf-8").write(text)
PY
    while IFS='|' read -r name said; do
      run "$work/$name" -o "$work/out.csv"
      expect_status 2
      expect_in "$err" "zoltera calcular: «$work/$name»: $said"
    done <<'CASES'
grande.zoltera|el campo «resultado.volumen» es un número demasiado grande
digitos.zoltera|el campo «version» es un número demasiado grande
anidado.zoltera|el campo «formato» anida más de 64 niveles de listas u objetos
doble.zoltera|el campo «version» está escrito dos veces
grande.json|la tabla JSON no se puede leer: elemento 1, clave «viviendas»: un número es demasiado grande (byte 46)
digitos.json|la tabla JSON no se puede leer: elemento 1, clave «viviendas»: un número es demasiado grande (byte 441)
anidado.json|la tabla JSON no se puede leer: elemento 1: el archivo JSON no es una lista de objetos (byte 2)
anidado_fila.json|la tabla JSON no se puede leer: elemento 2, clave «edificio»: anida más de 64 niveles de listas u objetos
numeros.json|la tabla JSON no se puede leer: elemento 1: el archivo JSON no es una lista de objetos
listas.json|la tabla JSON no se puede leer: elemento 1: el archivo JSON no es una lista de objetos
doble.json|la tabla JSON no se puede leer: elemento 1, clave «viviendas»: la clave está escrita dos veces en el objeto
vacia.json|la tabla JSON no se puede leer: elemento 1, clave «»: una clave vacía no puede nombrar una columna
larga.json|la tabla JSON no se puede leer: el elemento 1 ocupa más de 1 MiB
CASES
    run "$work/doble_fila.json" -o "$work/out.csv"
    expect_status 1
    expect_row "$work/out.csv" 'viviendas;20;750;3;47;40503;56;80;28;0,9;2016;2016;117,2;0,37;0,93;0,19;no;sí;;'
    tr -d '\r' <"$work/out.csv" | grep -q '^viviendas;20;;;;;;;;;;;;;;;;;;fila 2: la clave está escrita dos veces en el objeto («viviendas»)$' ||
      fail "a key twice in row 2: $(cat "$work/out.csv")" ;;
  usage_errors)
    run
    expect_status 2
    expect_in "$err" "falta la tabla de entrada"
    run "$work/none.csv" -o "$work/out.csv"
    expect_status 2
    expect_in "$err" "no se puede leer la tabla"
    printf 'viviendas\n20\n' >"$work/in.csv"
    run "$work/in.csv"
    expect_status 2
    expect_in "$err" "falta la tabla de salida"
    run "$work/in.csv" -o "$work/out.csv" --rapido
    expect_status 2
    expect_in "$err" "opción desconocida: «--rapido»"
    run "$work/in.csv" -o "$work/out.csv"
    expect_status 2
    expect_in "$err" "la tabla no tiene la columna «edificio»"
    run --help
    expect_status 0
    expect_in "$out" "Uso: zoltera calcular ENTRADA -o SALIDA [--informes CARPETA]"
    expect_in "$out" "recalentamiento_min"
    expect_in "$out" "dormitorios_vivienda"
    expect_in "$out" "rd487_acumulacion_60" ;;
  same_file)
    # An output that is the input itself (by its name, through a symbolic
    # link, a hard link or standard input) is refused before anything is
    # written, and the input stays as it was.
    printf '%s\r\n' 'edificio;viviendas' 'viviendas;20' >"$work/in.csv"
    cp "$work/in.csv" "$work/copia"
    ln -s in.csv "$work/enlace.csv"
    ln "$work/in.csv" "$work/duro.csv"
    cp "$samples/../examples/viviendas-20.zoltera" "$work/calculo.zoltera"
    cp "$work/calculo.zoltera" "$work/copia.zoltera"
    for pair in "in.csv in.csv" "in.csv ./in.csv" "in.csv enlace.csv" "enlace.csv in.csv" "in.csv duro.csv" \
      "calculo.zoltera calculo.zoltera"; do
      set -- $pair
      run "$work/$1" -o "$work/$2"
      expect_status 2
      expect_in "$err" "zoltera calcular: la salida «$work/$2» es el mismo archivo que la entrada «$work/$1»"
      expect_empty "$out"
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      timeout 60 "$program" calcular - -o "$work/enlace.csv" >"$out" 2>"$err" <"$work/in.csv"
    status=$?
    expect_status 2
    expect_in "$err" "la salida «$work/enlace.csv» es el mismo archivo que la entrada «-»"
    cmp -s "$work/in.csv" "$work/copia" || fail "the input changed: $(od -c "$work/in.csv" | head -3)"
    cmp -s "$work/calculo.zoltera" "$work/copia.zoltera" || fail "the saved calculation changed"
    [[ "$(ls -A "$work" | tr '\n' ' ')" == "calculo.zoltera copia copia.zoltera duro.csv enlace.csv in.csv stderr stdout " ]] ||
      fail "files left: $(ls -A "$work")" ;;
  refused_tables)
    # A table refused as a whole (nothing in it, no «edificio», a header
    # that is not UTF-8, not a JSON list, JSON cut after a row) leaves an
    # existing output as it was and creates none where there was none.
    printf 'tabla anterior;1\r\n' >"$work/salida.csv"
    cp "$work/salida.csv" "$work/copia"
    : >"$work/vacia.csv"
    printf '%s\n' 'nombre;viviendas' 'A;20' >"$work/sin_edificio.csv"
    printf 'edificio;viviendas;ba\xf1eras_vivienda\nviviendas;20;1\n' >"$work/windows.csv"
    printf '{"edificio": "viviendas"}' >"$work/objeto.json"
    printf '[{"edificio": "viviendas", "viviendas": 20}, {"edificio": ' >"$work/cortada.json"
    for table in vacia.csv sin_edificio.csv windows.csv objeto.json cortada.json; do
      for output in salida.csv nueva.csv; do
        run "$work/$table" -o "$work/$output"
        expect_status 2
        expect_in "$err" "«$work/$table»: "
        expect_in "$err" "no se ha escrito la tabla «$work/$output»"
      done
      cmp -s "$work/salida.csv" "$work/copia" || fail "$table: the old output changed: $(cat "$work/salida.csv")"
      [[ ! -e "$work/nueva.csv" ]] || fail "$table: an output was created: $(cat "$work/nueva.csv")"
    done
    [[ "$(ls -A "$work" | tr '\n' ' ')" == "copia cortada.json objeto.json salida.csv sin_edificio.csv stderr stdout vacia.csv windows.csv " ]] ||
      fail "files left: $(ls -A "$work")" ;;
  not_a_file)
    # A folder, a pipe, a device: refused at once as not a regular file,
    # in Spanish, whatever the name says the table is.
    mkdir "$work/carpeta.csv"
    mkfifo "$work/tubo.csv" "$work/tubo.json" "$work/tubo.zoltera"
    ln -s /dev/full "$work/lleno.zoltera"
    limit=20  # a refusal is at once; a hang shows as status 124
    for input in carpeta.csv tubo.csv tubo.json tubo.zoltera lleno.zoltera /dev/full /dev/null; do
      [[ "$input" == /* ]] || input="$work/$input"
      run "$input" -o "$work/salida.csv"
      expect_status 2
      case "$input" in
        *carpeta*) expect_in "$err" "zoltera calcular: no se puede leer la tabla «$input»: es una carpeta, no un archivo" ;;
        *tubo*) expect_in "$err" "zoltera calcular: no se puede leer la tabla «$input»: es una tubería, no un archivo" ;;
        *) expect_in "$err" "zoltera calcular: no se puede leer la tabla «$input»: es un dispositivo, no un archivo" ;;
      esac
      [[ ! -e "$work/salida.csv" ]] || fail "$input: an output was created"
    done ;;
  full_disk)
    # A file system too small for the output, mounted for the test (as
    # root, as in CI). The old output stays whole and nothing is left
    # behind: when the disk fills midway through the table, when the whole
    # table would fit in the writer's buffer (the failure shows at the last
    # flush), and for each report of --informes.
    disk="$work/disco"
    mkdir "$disk"
    if ! mount -t tmpfs -o size=64k,mode=0755 tmpfs "$disk" 2>"$err"; then
      echo "SKIP: no small tmpfs could be mounted for the full disk ($(cat "$err")): it needs root with the right to mount, as in CI"
      exit 77
    fi
    trap 'umount -l "$disk"; rm -rf "$work"' EXIT
    mkdir "$disk/informes"
    printf 'tabla anterior;1\r\n' >"$disk/salida.csv"
    printf '%%PDF-1.4 informe anterior\n' >"$disk/informes/informe-fila-2-viviendas.pdf"
    cp "$disk/salida.csv" "$work/copia"
    cp "$disk/informes/informe-fila-2-viviendas.pdf" "$work/copia.pdf"
    { echo 'edificio;viviendas'; for ((i = 0; i < 2000; i++)); do echo 'viviendas;20'; done; } >"$work/larga.csv"
    printf '%s\n' 'edificio;viviendas' 'viviendas;20' >"$work/corta.csv"
    head -c 1M /dev/zero >"$disk/relleno" 2>/dev/null
    truncate -s -16K "$disk/relleno"  # 16 KiB free: the long table fills it
    run "$work/larga.csv" -o "$disk/salida.csv"
    expect_status 2
    expect_in "$err" "zoltera calcular: no se ha podido escribir la tabla «$disk/salida.csv»: no queda espacio libre en el disco; el archivo anterior se conserva sin cambios"
    cmp -s "$disk/salida.csv" "$work/copia" || fail "long table: the old output changed: $(head -c 200 "$disk/salida.csv")"
    head -c 1M /dev/zero >>"$disk/relleno" 2>/dev/null  # no byte free
    run "$work/corta.csv" -o "$disk/salida.csv"
    expect_status 2
    expect_in "$err" "no se ha podido escribir la tabla «$disk/salida.csv»: no queda espacio libre en el disco"
    cmp -s "$disk/salida.csv" "$work/copia" || fail "short table: the old output changed: $(head -c 200 "$disk/salida.csv")"
    run "$work/corta.csv" -o "$work/salida.csv" --informes "$disk/informes"
    expect_status 1
    expect_in "$err" "zoltera calcular: no se ha podido escribir el informe «$disk/informes/informe-fila-2-viviendas.pdf»: no queda espacio libre en el disco"
    cmp -s "$disk/informes/informe-fila-2-viviendas.pdf" "$work/copia.pdf" || fail "the old report changed"
    [[ "$(ls -A "$disk" | tr '\n' ' ')" == "informes relleno salida.csv " ]] || fail "files left: $(ls -A "$disk")"
    [[ "$(ls -A "$disk/informes")" == "informe-fila-2-viviendas.pdf" ]] || fail "reports left: $(ls -A "$disk/informes")" ;;
  signals)
    # SIGTERM or SIGINT midway through a table: the temporary output goes,
    # the old output stays, a Spanish line says so, and the status is
    # 128 + the signal's number. The table comes through a pipe that the
    # test holds open, so the run is surely midway when the signal comes.
    for signal in TERM INT; do
      dir="$work/$signal"
      mkdir "$dir"
      printf 'tabla anterior;1\r\n' >"$dir/salida.csv"
      cp "$dir/salida.csv" "$work/copia"
      mkfifo "$work/tubo"
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM --default-signal=INT,TERM \
        "$program" calcular - -o "$dir/salida.csv" <"$work/tubo" >"$out" 2>"$err" &
      pid=$!
      exec 3>"$work/tubo"
      { echo 'edificio;viviendas'; for ((i = 0; i < 100; i++)); do echo 'viviendas;20'; done; } >&3
      # Until the output has begun beside the old one (at most a minute).
      for ((tries = 0; tries < 1200; tries++)); do
        [[ -n "$(ls -A "$dir" | grep -vx salida.csv)" ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      [[ -n "$(ls -A "$dir" | grep -vx salida.csv)" ]] || fail "SIG$signal: no output begun beside the old one"
      kill -s "$signal" "$pid"
      wait "$pid"
      status=$?
      exec 3>&-
      rm "$work/tubo"
      expect_status $((128 + $(kill -l "$signal")))
      expect_in "$err" "zoltera calcular: interrumpido por la señal SIG$signal; no se ha escrito la tabla «$dir/salida.csv» y el archivo anterior se conserva sin cambios"
      cmp -s "$dir/salida.csv" "$work/copia" || fail "SIG$signal: the old output changed: $(head -c 200 "$dir/salida.csv")"
      [[ "$(ls -A "$dir")" == "salida.csv" ]] || fail "SIG$signal: files left: $(ls -A "$dir")"
    done ;;
  permissions)
    # As a user without root rights: an output file the user may write in a
    # folder the user cannot (no temporary file can go beside it), an
    # output file the user may not write in a folder the user can, and an
    # input the user cannot read. Each is refused naming why, and no file
    # changes.
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    if ! "${as_user[@]}" true 2>"$err"; then
      echo "SKIP: cannot run as the user nobody ($(cat "$err")): the permission cases need root to drop to it, as in CI"
      exit 77
    fi
    chmod 755 "$work"
    mkdir "$work/ajena" "$work/propia"
    chown 65534:65534 "$work/propia"
    printf '%s\n' 'edificio;viviendas' 'viviendas;20' >"$work/in.csv"
    chmod 644 "$work/in.csv"
    printf 'tabla anterior;1\r\n' | tee "$work/ajena/salida.csv" "$work/propia/salida.csv" >"$work/copia"
    chmod 666 "$work/ajena/salida.csv"
    chown 65534:65534 "$work/propia/salida.csv"
    chmod 444 "$work/propia/salida.csv"
    cp "$work/in.csv" "$work/secreta.csv"
    chmod 600 "$work/secreta.csv"
    as_nobody() {
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/propia" \
        timeout 60 "${as_user[@]}" "$program" calcular "$@" >"$out" 2>"$err" </dev/null
      status=$?
    }
    as_nobody "$work/in.csv" -o "$work/ajena/salida.csv"
    expect_status 2
    expect_in "$err" "zoltera calcular: no se ha podido escribir la tabla «$work/ajena/salida.csv»: no tiene permiso para escribir en la carpeta; el archivo anterior se conserva sin cambios"
    as_nobody "$work/in.csv" -o "$work/propia/salida.csv"
    expect_status 2
    expect_in "$err" "zoltera calcular: no se puede escribir la tabla «$work/propia/salida.csv»: el archivo es de solo lectura"
    as_nobody "$work/secreta.csv" -o "$work/propia/nueva.csv"
    expect_status 2
    expect_in "$err" "zoltera calcular: no se puede leer la tabla «$work/secreta.csv»: no se puede leer el archivo (permisos)"
    for kept in ajena/salida.csv propia/salida.csv; do
      cmp -s "$work/$kept" "$work/copia" || fail "$kept changed: $(cat "$work/$kept")"
    done
    [[ "$(ls -A "$work/ajena")" == "salida.csv" ]] || fail "files left: $(ls -A "$work/ajena")"
    [[ "$(ls -A "$work/propia")" == "salida.csv" ]] || fail "files left: $(ls -A "$work/propia")" ;;
  *)
    fail "unknown case $case" ;;
esac
exit $((failures > 0))
