#!/usr/bin/env bash
# app/win32/win32_shots.sh [BUILD_DIR]: pictures of pipdesk.exe under Wine into docs/, at 96,
# 144 and 192 DPI, each in a Wine prefix of its own (BUILD_DIR/wineprefix-shots-DPI) on a
# 1600x1200 desktop: docs/pipdesk_wineTAG_{startup,rolled,message,minimised}.png, TAG empty at
# 96 DPI and _144dpi, _192dpi above it. Prints the window's and the message box's size at each.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win}
cmake --build "$build" --parallel 2 --target pipdesk pipdesk_win32_shots
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for dpi in 96 144 192; do
  tag=_${dpi}dpi
  [ "$dpi" = 96 ] && tag=
  (
    export PIP_WINE_SCREEN=1600x1200 PIP_WINE_DESKTOP=1600x1200 PIP_WINE_DPI=$dpi
    . scripts/wine_env.sh "$build/wineprefix-shots-$dpi"
    trap wine_stop EXIT
    wine_display
    wine_start
    echo "== $dpi DPI"
    "$WINE" "$build/pipdesk_win32_shots.exe" "$PWD/$build/pipdesk.exe" "$out" "$tag" | tr -d '\r'
  )
  for name in startup rolled message minimised; do
    /usr/bin/python3 app/win32/bmp_to_png.py "$out/pipdesk_wine${tag}_$name.bmp" \
      "docs/pipdesk_wine${tag}_$name.png"
  done
done
ls -l docs/pipdesk_wine*.png
