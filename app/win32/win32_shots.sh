#!/usr/bin/env bash
# app/win32/win32_shots.sh [BUILD_DIR]: pictures of pipdesk.exe under Wine into docs/:
# docs/pipdesk_wine_startup.png and docs/pipdesk_wine_rolled.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win}
cmake --build "$build" --parallel 6 --target pipdesk pipdesk_win32_shots
out=$(mktemp -d)
. scripts/wine_env.sh "$build/wineprefix"
trap 'wine_stop; rm -rf "$out"' EXIT
wine_display
wine_start
"$WINE" "$build/pipdesk_win32_shots.exe" "$PWD/$build/pipdesk.exe" "$out"
for name in pipdesk_wine_startup pipdesk_wine_rolled; do
  python3 app/win32/bmp_to_png.py "$out/$name.bmp" "docs/$name.png"
done
ls -l docs/pipdesk_wine_*.png
