#!/bin/bash
# The "Comprobaciones" window's screenshots, on a virtual X display (Xvfb)
# at 1x and 2x, into docs/screenshots/comprobaciones_*.png.
# Usage: scripts/checks_screenshots.sh [BUILD_DIR]  (XVFB_DISPLAY=N picks the display)
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
display_number=${XVFB_DISPLAY:-97}
cmake --build "$build" --target make_checks_screenshots >/dev/null
Xvfb ":$display_number" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display_number" ] && break
  sleep 0.1
done
for ratio in 1 2; do
  DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$ratio \
    "$build/tools/make_checks_screenshots" "$root/docs/screenshots"
done
