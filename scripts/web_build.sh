#!/usr/bin/env bash
# Builds the browser edition into a folder of static files (default
# build-web/site): the page, its script and style, the WebAssembly module
# and the pictures it shows. Prints the folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WEB_BUILD_DIR:-$root/build-web}"
site="$build/site"
# Debian's emscripten runs its JavaScript tools with the node modules that
# Debian installs (acorn), which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [[ ! -f "$build/build.ninja" ]]; then
  emcmake cmake -S "$root/web" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j2 >&2
rm -rf "$site"
mkdir -p "$site/assets"
cp "$root"/web/static/* "$site/"
cp "$build/zoltera.js" "$build/zoltera.wasm" "$site/"
for picture in app_icon title_banner_calc icon_calculate icon_reset photo_housing photo_hotel photo_sports; do
  cp "$root/assets/$picture.svg" "$site/assets/"
done
echo "$site"
