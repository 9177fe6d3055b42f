#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then runs
# the core tests again in an AddressSanitizer + UndefinedBehaviorSanitizer
# build, which builds only the core, its tests and the fuzz harnesses and
# shares the test locale of the first build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

# Both builds hold the program's own code to the strict warnings, as errors,
# even where a build folder was configured without them. Their debug
# information is line tables only: enough for a backtrace or a sanitizer's
# report to name files and lines, for a fifth to a third less compile time.
BUILD_DIR="$root/build" bash "$root/scripts/build.sh" -DZOLTERA_STRICT=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
(cd "$root/build" && ctest --output-on-failure --timeout 120)

# The sanitizer build also holds the fuzz harnesses, which need clang's
# libFuzzer; each runs briefly from its seeds as a test. The core and the
# harnesses at -O1, as the sanitizers advise for fuzzing (assertions on;
# the tests' own code stays at -O0): the fuzz runs take a quarter of the
# time they take unoptimised.
sanitize=(-DZOLTERA_STRICT=ON -DZOLTERA_SANITIZE=ON -DZOLTERA_BUILD_UI=OFF -DZOLTERA_BUILD_BENCH=OFF
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DZOLTERA_LOCALE_DIR="$root/build/locales")
if command -v clang++-14 >/dev/null; then
  sanitize+=(-DCMAKE_CXX_COMPILER=clang++-14 -DZOLTERA_FUZZ=ON)
else
  echo "test: clang++-14 not found: the fuzz harnesses are not built" >&2
fi
BUILD_DIR="$root/build-sanitize" bash "$root/scripts/build.sh" "${sanitize[@]}"
(cd "$root/build-sanitize" && ctest --output-on-failure --timeout 120)

# The browser edition in headless chromium, against the native core (the
# figures tool of the first build).
PAGE_FIGURES="$root/build/web/page_figures" bash "$root/scripts/web_test.sh"
