#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then runs
# the core tests again in an AddressSanitizer + UndefinedBehaviorSanitizer
# build, which builds only the core and its tests and shares the test
# locale of the first build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

BUILD_DIR="$root/build" bash "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure --timeout 120)

BUILD_DIR="$root/build-sanitize" bash "$root/scripts/build.sh" \
  -DZOLTERA_SANITIZE=ON -DZOLTERA_BUILD_UI=OFF -DZOLTERA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DZOLTERA_LOCALE_DIR="$root/build/locales"
(cd "$root/build-sanitize" && ctest --output-on-failure --timeout 120)
