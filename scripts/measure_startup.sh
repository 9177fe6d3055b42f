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

measure() {
  local name="$1" program="$2"
  python3 - "$runs" "$program" "$name" <<'PY'
import resource, statistics, subprocess, sys, time
runs, program, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
walls, peaks = [], []
for _ in range(runs):
    start = time.perf_counter()
    status = subprocess.run([program]).returncode
    walls.append((time.perf_counter() - start) * 1000)
    if status != 0:
        sys.exit(f"{name}: exit status {status}")
    peaks.append(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024)
print(f"{name:12} median {statistics.median(walls):6.1f} ms  "
      f"(min {min(walls):.1f}, max {max(walls):.1f})  peak RSS {max(peaks):5.1f} MB  "
      f"[{runs} runs, {sys.argv[2].rsplit('/', 1)[-1]}]")
PY
}

echo "platform: $platform"
measure "bare window" "$build_dir/bench/bare_window_probe"
measure "ZOLTERA" "$build_dir/bench/startup_probe"
