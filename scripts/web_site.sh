#!/usr/bin/env bash
# Writes pipdesk's static web site into OUTDIR: the page (with the panel's window drawn in), its
# script and style, the program (pipdesk.js and pipdesk.wasm), the service worker, the web app
# manifest, the die icons and the guide. Any static host can serve the folder as it is.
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
# Every file put into the site, by its path in the site: the service worker keeps these.
site_files=()
# Scripts and style sheets go in smaller (scripts/web_minify.js: no comments or layout, short
# local names), the tree keeping the readable ones; node finds Debian's acorn through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
copy() {  # copy SOURCE TARGET
  case $1 in
    *.js | *.css) node scripts/web_minify.js "$1" "$2" ;;
    *) cp "$1" "$2" ;;
  esac
}
put() {  # put SOURCE PATH_IN_SITE
  copy "$1" "$out/$2"
  site_files+=("$2")
}
put build-web/app/web/index.html index.html  # with the window drawn in (app/web/CMakeLists.txt)
for f in app/web/page.js app/web/pipdesk.css app/web/manifest.webmanifest \
  build-web/pipdesk.js build-web/pipdesk.wasm; do
  put "$f" "$(basename "$f")"
done
put "$generated/web/dice.txt" dice.txt  # the page's guide, written as build-web/ is configured
put "$icons/48x48/apps/$app_id.png" icons/pipdesk-48.png
put "$icons/256x256/apps/$app_id.png" icons/pipdesk-256.png
put "$icons/scalable/apps/$app_id.svg" icons/pipdesk.svg
# The worker's list: each file with a revision of its content, as the site serves it, so that a
# changed file (and only a changed one) reaches a returning visitor; the site's name is the
# list's own hash.
list="["
for f in "${site_files[@]}"; do
  rev=$(sha256sum "$out/$f" | cut -c1-16)
  list+="{url: '$f', rev: '$rev'}, "
done
list="${list%, }]"
site=$(printf '%s' "$list" | sha256sum | cut -c1-16)
full_sw=$(mktemp --suffix=.js)
trap 'rm -f "$full_sw"' EXIT
python3 - "$list" "$site" app/web/sw.js "$full_sw" <<'PY'
import sys
files, site, source, target = sys.argv[1:]
text = open(source).read().replace("@FILES@", files).replace("@SITE@", site)
open(target, "w").write(text)
PY
copy "$full_sw" "$out/sw.js"
echo "Site written to $out (serve it, e.g.: python3 -m http.server -b 127.0.0.1 -d $out 8000)"
cd "$root"
