#!/usr/bin/env bash
# Wine for the tests of the Windows build, in a prefix of the build's own. Sourced by
# scripts/test_windows.sh:
#   . scripts/wine_env.sh build-win/wineprefix
#   wine_start      # creates the prefix once, sets the desktop, starts a detached wineserver
#   ...ctest...
#   wine_stop       # ends that wineserver (also from a trap)
# Without a running server every test would wait about 2 s for the server to let go of ctest's
# pipes; the virtual desktop keeps exit statuses intact and message boxes from stalling.

WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer in a new prefix
WINE=$(command -v /usr/lib/wine/wine64 || command -v wine64 || command -v wine)
WINESERVER=$(command -v /usr/lib/wine/wineserver64 || command -v wineserver)

wine_start() {
  if [ ! -f "$WINEPREFIX/.pip_desktop" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot --init >/dev/null 2>&1 || true
    local reg
    reg=$(mktemp --suffix=.reg)
    printf '%s\r\n' 'REGEDIT4' '' \
      '[HKEY_CURRENT_USER\Software\Wine\Explorer]' '"Desktop"="Default"' '' \
      '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' '"Default"="800x600"' '' >"$reg"
    "$WINE" regedit /S "$(winepath_of "$reg")" >/dev/null 2>&1
    rm -f "$reg"
    "$WINESERVER" -w
    touch "$WINEPREFIX/.pip_desktop"
  fi
  "$WINESERVER" -p </dev/null >/dev/null 2>&1 &
  disown
  "$WINE" cmd /c exit 0 </dev/null >/dev/null 2>&1
}

wine_stop() {
  "$WINESERVER" -k 2>/dev/null || true
}

# The Windows path of a file of this machine: Wine's Z: drive is the root directory.
winepath_of() {
  printf 'Z:%s' "$(realpath "$1" | tr / '\\')"
}
