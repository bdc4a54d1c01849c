#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on an X server of our own:
#   toolkit/win32/run_wine_tests.sh BUILD_DIR                 ctest -L win32 in BUILD_DIR
#   toolkit/win32/run_wine_tests.sh BUILD_DIR -- CMD ARGS...  CMD in the same surroundings
# The Wine prefix is BUILD_DIR/wineprefix, with the desktop fixed at 800x600 in the registry
# (so that exit statuses survive and message boxes do not stall) and Wine's Tahoma in its font
# folder. A detached wineserver is
# started first, so that ctest does not wait for it to let go of its pipes after every test.
# Everything started here is stopped again on exit, by its pid.
set -euo pipefail

build=$(cd "${1:?usage: run_wine_tests.sh BUILD_DIR [-- CMD ...]}" && pwd)
shift
if [ "${1:-}" = "--" ]; then
  shift
  command=("$@")
else
  command=(ctest --test-dir "$build" -L win32 --output-on-failure --timeout 300 "$@")
fi

export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# An X server of our own: Xvfb writes its display number to fd 3 once it is ready.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$fifo" || { echo "run_wine_tests: Xvfb did not start" >&2; exit 1; }
rm -f "$fifo"
export DISPLAY=:$display

mkdir -p "$WINEPREFIX"
wineserver -p
wine cmd /c exit 0 >/dev/null 2>&1
if ! wine reg query 'HKCU\Software\Wine\Explorer' /v Desktop >/dev/null 2>&1; then
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null 2>&1
  # The desktop process of the new prefix started before the key existed: start again, or
  # every window of every test waits about 2 s for a desktop that never comes.
  wineserver -k
  wineserver -p
  wine cmd /c exit 0 >/dev/null 2>&1
fi

# The dialog template's font: Wine's own Tahoma, into the prefix's font folder, where every
# Wine process finds it (left out, the dialogs get a substitute of other metrics).
fonts="$WINEPREFIX/drive_c/windows/Fonts"
for font in /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf; do
  [ -f "$font" ] || { echo "run_wine_tests: $font is missing (scripts/deps.sh windows)" >&2; exit 1; }
  cmp -s "$font" "$fonts/${font##*/}" || cp "$font" "$fonts/"
done

"${command[@]}"
