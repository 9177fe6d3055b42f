#!/usr/bin/env bash
# Builds the browser edition and serves it on this machine as a real
# deployment would (scripts/web_server.py: the files named by their content
# kept by the browser for a year, the page and its service worker asked
# again each visit, everything compressed); prints the address to open.
# PORT chooses the port (8023 by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$(bash "$root/scripts/web_build.sh")"
port="${PORT:-8023}"
echo "ZOLTERA en el navegador (Ctrl+C para parar):"
exec python3 "$root/scripts/web_server.py" "$site" --port "$port"
