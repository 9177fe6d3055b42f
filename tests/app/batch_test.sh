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

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 60 "$program" calcular "$@" >"$out" 2>"$err" </dev/null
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
    # kcal/h; reheat minutes as the report gives them.
    printf '%s\r\n' \
      'id;edificio;viviendas;dobles_bañera;individuales_bañera;estrellas;duchas;personas_hora' \
      'v;viviendas;20;;;;;' 'h;hoteles;;40;10;4;;' 'p;polideportivo;;;;;12;60' >"$work/in.csv"
    run "$work/in.csv" -o "$work/out.csv"
    expect_status 0
    expect_empty "$err"
    expect_empty "$out"
    expect_row "$work/out.csv" 'v;viviendas;20;;;;;;750;3;47;40503;56;'
    expect_row "$work/out.csv" 'h;hoteles;;40;10;4;;;2000;6;132;113299;53;'
    expect_row "$work/out.csv" 'p;polideportivo;;;;;12;60;750;3;153;131381;17;'
    # The same as JSON in and out.
    cat >"$work/in.json" <<'JSON'
[{"edificio": "viviendas", "viviendas": 20, "dobles_bañera": null, "individuales_bañera": null,
  "estrellas": null, "duchas": null, "personas_hora": null, "unidad": null},
 {"edificio": "hoteles", "dobles_bañera": 40, "individuales_bañera": 10, "estrellas": "4"},
 {"edificio": "polideportivo", "duchas": 12, "personas_hora": 60, "unidad": "kcal/h"}]
JSON
    run "$work/in.json" -o "$work/out.json"
    expect_status 0
    python3 - "$work/out.json" <<'PY' || fail "JSON figures"
import json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))
got = [(r["volumen_l"], r["posicion"], r["potencia_kW"], r["potencia_kcal_h"], r["recalentamiento_min"], r["error"]) for r in rows]
want = [(750, 3, 47, 40503, 56, None), (2000, 6, 132, 113299, 53, None), (750, 3, 153, 131381, 17, None)]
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
    expect_in "$work/out.csv" $'nombre;t_acum;edificio;viviendas;habitaciones_vivienda;litros_bañera;unidad;deposito_l;volumen_l;posicion;potencia_kW;potencia_kcal_h;recalentamiento_min;error\r'
    expect_in "$work/out.csv" $'"Bloque; A";60;viviendas; 20 ;Por defecto;150;kW;;750;3;47;40503;56;\r'
    grep -q '^"Bloque ""B""";60;viviendas;20;Por defecto;150;kcal/h;1000;1000;4;' <(tr -d '\r' <"$work/out.csv") \
      || fail "row B: $(tr -d '\r' <"$work/out.csv" | grep Bloque..B)"
    grep -q '^Bloque C;57;viviendas;20,0;3 ó menos;120;kW;;750;3;[0-9]*;[0-9]*;[0-9]*;$' <(tr -d '\r' <"$work/out.csv") \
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
    expect_in "$work/plain.csv" 'a;viviendas;1.500;;;;;;;;;;;fila 2, columna «viviendas»: «1.500» lleva un punto'
    expect_in "$work/plain.csv" 'b;viviendas;;;;;;;;;;;;fila 3, columna «viviendas»: '
    expect_in "$work/plain.csv" 'c;viviendas;veinte;;;;;;;;;;;fila 4, columna «viviendas»: '
    expect_in "$work/plain.csv" 'd;viviendas;20;;;20;;;;;;;;fila 5, columna «t_red»: «20» no es una de las opciones de la pantalla: de 5 a 15'
    expect_in "$work/plain.csv" 'e;viviendas;20;3;;;;;;;;;;fila 6, columna «duchas»: «3» no corresponde a un edificio «viviendas»'
    expect_in "$work/plain.csv" 'f;viviendas;20;;;;2;2;;;;;;Verifique el número de bañeras y duchas por vivienda (máximo 3 baños por vivienda).'
    expect_in "$work/plain.csv" 'g;polideportivo;;1;600;;;;;;;;;ATENCIÓN !!! Modificar datos de entrada:'
    expect_in "$work/plain.csv" 'h;oficinas;;;;;;;;;;;;fila 9, columna «edificio»: «oficinas» no es un edificio'
    expect_row "$work/out.csv" 'i;viviendas;20;;;;;;750;3;47;40503;56;' ;;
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
    tr -d '\r' <"$work/out.csv" | grep -q '^viviendas;10;45;60;kW;750;20;1;1;150;Por defecto;.*;750;3;47;40503;56;$' ||
      fail "saved calculation row: $(cat "$work/out.csv")"
    # The hotel and sports-centre examples, saved from their screens:
    # volume, bar position, power in kW and in kcal/h as saved and shown.
    for example in "hoteles-4-estrellas;2000;6;132;113299" "polideportivo-12-duchas;750;3;153;131381"; do
      run "$samples/../examples/${example%%;*}.zoltera" -o "$work/out.csv"
      expect_status 0
      expect_empty "$err"
      tr -d '\r' <"$work/out.csv" | grep -q ";${example#*;};[0-9]*;$" ||
        fail "saved calculation row of ${example%%;*}: $(cat "$work/out.csv")"
    done
    # A file that is not a calculation is a usage error naming it.
    printf '{"formato": "otro"}' >"$work/otro.zoltera"
    run "$work/otro.zoltera" -o "$work/out.csv"
    expect_status 2
    expect_in "$err" "otro.zoltera" ;;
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
    expect_in "$out" "recalentamiento_min" ;;
  *)
    fail "unknown case $case" ;;
esac
exit $((failures > 0))
