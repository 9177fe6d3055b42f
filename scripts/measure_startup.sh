#!/usr/bin/env bash
# Start-up of the program as a whole process, against an empty Qt window of
# the same size: each probe starts, waits for its first paint and quits;
# repeated N times (default 20). Prints the median wall time and the peak
# resident memory. PLATFORM=offscreen (default) or PLATFORM=xcb, which runs
# the probes on a virtual X display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-20}"
platform="${PLATFORM:-offscreen}"
build_dir="${BUILD_DIR:-$root/build}"
BUILD_DIR="$build_dir" bash "$root/scripts/build.sh" >/dev/null

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
if [[ "$platform" == xcb ]]; then
  display_number=99
  while [[ -e "/tmp/.X${display_number}-lock" ]]; do display_number=$((display_number + 1)); done
  Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY=":$display_number"
  for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X$display_number" ]] && break; sleep 0.1; done
fi
export QT_QPA_PLATFORM="$platform"

echo "platform: $platform"
# The two probes take turns, so that whatever else the machine does weighs
# on both alike.
python3 - "$runs" "$build_dir/bench/bare_window_probe" "$build_dir/bench/startup_probe" <<'PY'
import os, statistics, sys, time
runs, programs = int(sys.argv[1]), {"bare window": sys.argv[2], "ZOLTERA": sys.argv[3]}
walls = {name: [] for name in programs}
peaks = {name: 0.0 for name in programs}
for _ in range(runs):
    for name, program in programs.items():
        start = time.perf_counter()
        pid = os.fork()
        if pid == 0:
            devnull = os.open(os.devnull, os.O_WRONLY)
            os.dup2(devnull, 2)
            os.execv(program, [program])
        _, status, usage = os.wait4(pid, 0)
        walls[name].append((time.perf_counter() - start) * 1000)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{name}: exit status {os.waitstatus_to_exitcode(status)}")
        peaks[name] = max(peaks[name], usage.ru_maxrss / 1024)
for name, values in walls.items():
    print(f"{name:12} median {statistics.median(values):6.1f} ms  "
          f"(min {min(values):.1f}, max {max(values):.1f})  peak RSS {peaks[name]:5.1f} MB  [{runs} runs]")
PY
