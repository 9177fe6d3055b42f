#!/usr/bin/env bash
# The browser edition's tests: builds the page with emscripten and the
# native figures tool, then drives Debian's headless chromium through
# playwright-core (tests/web). Skips, saying so, only where emscripten is
# not installed (scripts/setup.sh installs it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v emcmake >/dev/null || ! command -v em++ >/dev/null; then
  echo "web tests: SKIPPED: emscripten is not installed (scripts/setup.sh installs it)" >&2
  exit 0
fi
site="$(bash "$root/scripts/web_build.sh")"
# The native figures tool: the one PAGE_FIGURES names (scripts/test.sh
# passes the one the desktop build made), or one built here.
if [[ -z "${PAGE_FIGURES:-}" ]]; then
  native="${WEB_NATIVE_BUILD_DIR:-$root/build-web-native}"
  if [[ ! -f "$native/build.ninja" ]]; then
    cmake -S "$root/web" -B "$native" -G Ninja ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
  fi
  cmake --build "$native" --target page_figures -j2 >&2
  PAGE_FIGURES="$native/page_figures"
fi
cd "$root/tests/web"
# The driver only; it downloads no browser.
if [[ ! -d node_modules/playwright-core || ! -d node_modules/axe-core ]]; then
  npm ci --no-audit --no-fund >&2
fi
SITE="$site" PLAIN="$(dirname "$site")/plain" PAGE_FIGURES="$PAGE_FIGURES" node --test page.test.mjs
