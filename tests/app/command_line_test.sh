#!/usr/bin/env bash
# The program's command line, run as a whole process:
#   command_line_test.sh PROGRAM CASE VERSION
# Each case runs the program without any display (DISPLAY, WAYLAND_DISPLAY
# and QT_QPA_PLATFORM unset): a program that tried to open a window there
# would abort, so an answer with status 0 or 2 shows that none was opened.
set -uo pipefail
program="$1" case="$2" version="$3"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
out="$(mktemp)" err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
failures=0

# run SECONDS ARGS...: runs the program, stopping it after SECONDS.
run() {
  local seconds="$1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$seconds" "$program" "$@" >"$out" 2>"$err"
  status=$?
}
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_status() { [[ "$status" == "$1" ]] || fail "exit status $status, expected $1"; }
expect_output() { [[ "$(cat "$out")" == "$1" ]] || fail "standard output $(printf '%q' "$(cat "$out")"), expected $(printf '%q' "$1")"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks \"$2\""; }
expect_not_in() { ! grep -qF -- "$2" "$1" || fail "$(basename "$1") has \"$2\""; }
expect_empty() { [[ ! -s "$1" ]] || fail "unexpected output: $(cat "$1")"; }

case "$case" in
  version)
    run 10 --version
    expect_status 0
    expect_output "zoltera $version"
    expect_empty "$err" ;;
  short_version)
    run 10 -v
    expect_status 0
    expect_output "zoltera $version" ;;
  help)
    run 10 --help
    expect_status 0
    for text in "Uso: zoltera [opciones]" "-h, --help" "-v, --version" "Muestra la versión" "-platform"; do
      expect_in "$out" "$text"
    done
    expect_empty "$err" ;;
  unknown_option)
    run 10 --desconocida
    expect_status 2
    expect_in "$err" "zoltera: opción desconocida: «--desconocida»"
    expect_in "$err" "zoltera --help"
    expect_empty "$out" ;;
  missing_value)
    run 10 -platform
    expect_status 2
    expect_in "$err" "falta el valor de la opción «-platform»" ;;
  value_for_a_flag)
    run 10 --version=2
    expect_status 2
    expect_in "$err" "la opción «--version» no admite ningún valor"
    expect_empty "$out" ;;
  unexpected_argument)
    run 10 datos.txt
    expect_status 2
    expect_in "$err" "argumento inesperado: «datos.txt»" ;;
  qt_options)
    # Still running when stopped (status 124 from timeout): the options
    # were accepted, and -platform reached Qt, since there is no display.
    run 2 -platform offscreen -style nosuch
    expect_status 124
    expect_in "$err" "invalid style override 'nosuch'"  # -style reached Qt too
    expect_not_in "$err" "opción"
    run 2 --platform offscreen -style=fusion -reverse
    expect_status 124
    expect_not_in "$err" "invalid style"
    expect_not_in "$err" "opción" ;;
  *)
    echo "unknown case $case"
    exit 1 ;;
esac
((failures == 0))
