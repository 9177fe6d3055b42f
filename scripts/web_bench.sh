#!/usr/bin/env bash
# The browser edition's size and start-up figures (tests/web/page_bench.mjs);
# with SCREENSHOTS=1 also renders docs/screenshots/web_*.png.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$(bash "$root/scripts/web_build.sh")"
cd "$root/tests/web"
[[ -d node_modules/playwright-core && -d node_modules/axe-core ]] || npm ci --no-audit --no-fund >&2
shots=""
[[ "${SCREENSHOTS:-}" == 1 ]] && shots="$root/docs/screenshots"
SITE="$site" SCREENSHOTS="$shots" node page_bench.mjs
