#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display
# it runs the program on a virtual X display (Xvfb) and writes a screenshot
# of it to a path it prints.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target zoltera x_screenshot
program="$root/build/app/zoltera"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program"
fi

echo "No display found: starting the program on a virtual X display (Xvfb)."
display_number=99
while [[ -e "/tmp/.X${display_number}-lock" ]]; do display_number=$((display_number + 1)); done
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true' EXIT INT TERM
export DISPLAY=":$display_number"
for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$display_number" ]] && break; sleep 0.1; done

"$program" &
program_pid=$!
sleep 2
mkdir -p "$root/screenshots"
shot="$root/screenshots/start.png"
"$root/build/scripts/screenshot/x_screenshot" "$shot"
echo "Screenshot of the program's window: $shot"
echo "The program runs on display $DISPLAY (process $program_pid); press Ctrl+C to stop it."
wait "$program_pid"
