#!/usr/bin/env bash
# Builds the browser edition into a folder of static files (default
# build-web/site): the page, its script and style, the WebAssembly module
# and the pictures it shows, each but the page and its service worker named
# by its content (scripts/web_site.mjs; build-web/plain keeps them under
# their plain names). Prints the folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WEB_BUILD_DIR:-$root/build-web}"
site="$build/site"
plain="$build/plain"
# Debian's emscripten runs its JavaScript tools with the node modules that
# Debian installs (acorn), which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [[ ! -f "$build/build.ninja" ]]; then
  emcmake cmake -S "$root/web" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j2 >&2
rm -rf "$plain"
mkdir -p "$plain/assets"
cp "$root"/web/static/* "$plain/"
cp "$build/zoltera.js" "$build/zoltera.wasm" "$plain/"
for picture in app_icon icon_calculate icon_reset photo_housing photo_hotel photo_sports; do
  cp "$root/assets/$picture.svg" "$plain/assets/"
done
# A picture marked data-inline (the banner, in the page's first paint) is
# written into the page as SVG markup: an <img> of an SVG is a document of
# its own, fetched and decoded apart, and the first paint waited for it.
node - "$plain/index.html" "$root" <<'JS'
const fs = require("fs");
const [page, root] = process.argv.slice(2);
const html = fs.readFileSync(page, "utf8").replace(
  /<img src="(assets\/[\w-]+\.svg)" alt="([^"]*)" width="(\d+)" height="(\d+)" data-inline>/g,
  (tag, file, alt, width, height) => fs.readFileSync(`${root}/${file}`, "utf8")
    .replace(/^<\?xml[^>]*\?>\s*/, "").trim()
    .replace(/<svg\b([^>]*?)\swidth="[^"]*"\s+height="[^"]*"/,
      `<svg$1 width="${width}" height="${height}" role="img" aria-label="${alt}"`));
if (html.includes("data-inline")) throw new Error(`${page}: a picture marked data-inline was not written in`);
fs.writeFileSync(page, html);
JS
node "$root/scripts/web_site.mjs" "$plain" "$site"
echo "$site"
