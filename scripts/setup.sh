#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need.
# Idempotent and quiet: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libgl-dev libvulkan-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation fontconfig
  libxcb1-dev
  xvfb xauth x11-utils
  locales python3
  libfast-float-dev libfmt-dev  # reading and writing numbers in the core, also under emscripten
  clang-14 libclang-rt-14-dev
  lld  # links the test programs (tests/CMakeLists.txt)
  qt6-translations-l10n
  qt6-l10n-tools  # lrelease: the Spanish texts missing from Qt's dialogs (translations/)
  desktop-file-utils appstream lintian dpkg-dev
  shared-mime-info  # update-mime-database: the package test checks the calculation file type
  poppler-utils  # pdftotext and pdfinfo: the report tests read the PDFs back
  nlohmann-json3-dev  # the JSON form of the batch tables
  emscripten nodejs chromium  # the browser edition, its build and its tests
)
# npm comes with Debian's nodejs as its own package; a node installed from
# elsewhere brings its own npm, which that package would conflict with.
if ! command -v npm >/dev/null; then
  PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# Another installation may hold the package manager's lock: wait for it
# (saying so once) rather than fail. apt-get waits for the dpkg lock itself
# when given a timeout; the lists lock of `update` it does not wait for.
LOCK_WAIT_SECONDS=600
APT=($SUDO apt-get -o DPkg::Lock::Timeout="$LOCK_WAIT_SECONDS")
waited=0
until output=$("${APT[@]}" update -qq 2>&1); do
  if ! grep -q 'lock' <<<"$output" || ((waited >= LOCK_WAIT_SECONDS)); then
    echo "$output" >&2
    exit 1
  fi
  ((waited == 0)) && echo "setup: another installation holds the package manager; waiting for it (up to ${LOCK_WAIT_SECONDS} s)" >&2
  sleep 5
  waited=$((waited + 5))
done
if ((waited == 0)) && command -v fuser >/dev/null && fuser /var/lib/dpkg/lock-frontend >/dev/null 2>&1; then
  echo "setup: another installation holds the package manager; waiting for it (up to ${LOCK_WAIT_SECONDS} s)" >&2
fi
"${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done" >&2
