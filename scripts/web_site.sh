#!/usr/bin/env bash
# Writes pipdesk's static web site into OUTDIR: the page, its script and style, the program
# (pipdesk.js and pipdesk.wasm), the service worker, the web app manifest, the die icons and
# the guide. Any static host can serve the folder as it is.
#   scripts/web_site.sh OUTDIR
# Builds the program, the icons (drawn by packaging/'s resgen, built for the build machine in
# build-host/) and the guide in build-web/ with emscripten: `cmake --preset web` and the build
# preset `web-site`.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/web_site.sh OUTDIR" >&2; exit 2; }
out=$1
cd "$(dirname "$0")/.."
root=$PWD

echo "== build-web: pipdesk for the browser, its icons and guide"
cmake --preset web ${PIP_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build --preset web-site --parallel "${PIP_JOBS:-2}"
generated=build-web/packaging/generated
icons=$generated/icons/hicolor
app_id=$(sed -n 's/^PIP_APP_ID:STRING=//p' build-web/CMakeCache.txt)

mkdir -p "$out/icons"
out=$(cd "$out" && pwd)
cp app/web/index.html app/web/page.js app/web/pipdesk.css app/web/manifest.webmanifest \
  build-web/pipdesk.js build-web/pipdesk.wasm "$out/"
cp "$generated/web/dice.txt" "$out/dice.txt"  # the page's guide, written as build-web/ is configured
cp "$icons/48x48/apps/$app_id.png" "$out/icons/pipdesk-48.png"
cp "$icons/256x256/apps/$app_id.png" "$out/icons/pipdesk-256.png"
cp "$icons/scalable/apps/$app_id.svg" "$out/icons/pipdesk.svg"
# A new site is a new cache for the service worker: named by the program's own files.
version=$(cat "$out/pipdesk.wasm" "$out/pipdesk.js" "$out/page.js" "$out/index.html" \
  "$out/pipdesk.css" | sha256sum | cut -c1-12)
sed "s/@SITE_VERSION@/$version/" app/web/sw.js >"$out/sw.js"
echo "Site written to $out (serve it, e.g.: python3 -m http.server -b 127.0.0.1 -d $out 8000)"
cd "$root"
