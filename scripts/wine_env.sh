#!/usr/bin/env bash
# Wine for the Windows build's tests and tools, in a prefix of the build's own, on an X server
# of our own. Sourced by scripts/test_windows.sh, app/win32/win32_shots.sh and
# bench/pipdesk_win_startup.sh:
#   . scripts/wine_env.sh build-win/wineprefix
#   trap wine_stop EXIT
#   wine_display    # starts Xvfb -displayfd and exports its DISPLAY
#   wine_start      # creates the prefix once, sets the desktop, gives it the template font
#                   # and an X resource file of its own (XENVIRONMENT),
#                   # and starts a detached wineserver
#   ...ctest, or "$WINE" program.exe...
#   wine_stop       # ends that wineserver and that X server, by their pids
#   wine_home_snapshot / wine_home_check   # the home as the run found it (below)
# Without a running server every test would wait about 2 s for the server to let go of ctest's
# pipes; the virtual desktop keeps exit statuses intact and message boxes from stalling; Wine
# shows windows, and a console screen, only with a display.

WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
export WINEDEBUG=-all
# No Mono or Gecko installer in a new prefix, and no menu builder: without it a Start-menu
# shortcut or a new prefix writes menu entries, icons and a .menu file into the real home.
# (cmake/windows_tests.cmake reads this line and gives ctest's processes the same value.)
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINE=$(command -v /usr/lib/wine/wine64 || command -v wine64 || command -v wine)
WINESERVER=$(command -v /usr/lib/wine/wineserver64 || command -v wineserver)
wine_xvfb_pid=
# The X screen, the virtual desktop and the DPI of a new prefix; the screenshots take a larger
# desktop and 144 or 192 DPI in prefixes of their own (app/win32/win32_shots.sh).
PIP_WINE_SCREEN=${PIP_WINE_SCREEN:-1024x768}
PIP_WINE_DESKTOP=${PIP_WINE_DESKTOP:-800x600}
PIP_WINE_DPI=${PIP_WINE_DPI:-96}

wine_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${PIP_WINE_SCREEN}x24" 3>"$display_file" >/dev/null 2>&1 &
  wine_xvfb_pid=$!
  for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    sleep 0.05
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "wine_env: Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(head -n1 "$display_file")
  export DISPLAY
  rm -f "$display_file"
}

wine_start() {
  if [ ! -f "$WINEPREFIX/.pip_desktop" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot --init >/dev/null 2>&1 || true
    local reg
    reg=$(mktemp --suffix=.reg)
    printf '%s\r\n' 'REGEDIT4' '' \
      '[HKEY_CURRENT_USER\Software\Wine\Explorer]' '"Desktop"="Default"' '' \
      '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' "\"Default\"=\"$PIP_WINE_DESKTOP\"" '' \
      '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$(printf %08x "$PIP_WINE_DPI")" \
      '' >"$reg"
    "$WINE" regedit /S "$(winepath_of "$reg")" >/dev/null 2>&1
    rm -f "$reg"
    # The new prefix's desktop process started before the key existed: the server and it end
    # here and start again below, or every window of every test waits about 2 s for a desktop
    # that never comes. Waiting (-w) rather than killing lets the server save the registry.
    "$WINESERVER" -w
    touch "$WINEPREFIX/.pip_desktop"
  fi
  # The dialog template's font, Wine's own Tahoma, and Marlett, whose glyphs draw the title
  # bar's buttons, in the prefix's font folder, where every Wine process finds them (left
  # out, dialogs get a substitute of other metrics and the title bar shows "0 1 r").
  local font fonts="$WINEPREFIX/drive_c/windows/Fonts"
  for font in /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf; do
    if [ ! -f "$font" ]; then
      echo "wine_env: $font is missing (scripts/deps.sh windows)" >&2
      return 1
    fi
    cmp -s "$font" "$fonts/${font##*/}" || cp "$font" "$fonts/"
  done
  # An X resource file of our own (empty): with no resource database at all, libX11 reads
  # ~/.Xdefaults and ~/.Xdefaults-HOST again on each lookup, and Wine looks up two Xft
  # resources each time a dialog font is selected into a control's DC (pipdesk's 76 controls:
  # about 3500 file opens, 10-20 ms of its start-up). Nothing is set in it, so every lookup
  # answers "none" as before and text is drawn the same.
  XENVIRONMENT="$WINEPREFIX/Xresources"
  export XENVIRONMENT
  [ -f "$XENVIRONMENT" ] || printf '! no resources: lookups answer "none" at once\n' >"$XENVIRONMENT"
  "$WINESERVER" -p </dev/null >/dev/null 2>&1 &
  disown
  "$WINE" cmd /c exit 0 </dev/null >/dev/null 2>&1
}

# What Wine may write into the home, listed with sizes and times: menu entries, .menu files,
# icons, MIME data and desktop files. A run of ours leaves it as it found it:
#   before=$(wine_home_snapshot); ...; wine_home_check "$before"
wine_home_snapshot() {
  local place
  for place in .local/share/applications .config/menus .local/share/icons .local/share/mime \
    .local/share/desktop-directories Desktop; do
    if [ -e "$HOME/$place" ]; then find "$HOME/$place" -printf '%p %s %T@\n'; fi
  done | LC_ALL=C sort
}

# Fails, naming them, when files that name this prefix came or changed in the home since the
# snapshot `$1`: the menu builder's desktop entries start their program with
# env WINEPREFIX="..." (its icons and .menu files come with them). Other programs on the
# machine, other builds' Wine among them, may write there meanwhile; only what names this
# prefix is ours.
wine_home_check() {
  local changed ours="" path
  changed=$(comm -13 <(printf '%s\n' "$1") <(wine_home_snapshot) | sed 's/ [0-9]* [0-9.]*$//')
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    if [ -f "$path" ] && grep -qF "$WINEPREFIX" "$path" 2>/dev/null; then
      ours+="  $path"$'\n'
    fi
  done <<<"$changed"
  if [ -n "$ours" ]; then
    printf 'wine_env: the run wrote into the home:\n%s' "$ours" >&2
    return 1
  fi
}

wine_stop() {
  "$WINESERVER" -k 2>/dev/null || true
  if [ -n "$wine_xvfb_pid" ]; then kill "$wine_xvfb_pid" 2>/dev/null || true; fi
  wine_xvfb_pid=
}

# The Windows path of a file of this machine: Wine's Z: drive is the root directory.
winepath_of() {
  printf 'Z:%s' "$(realpath "$1" | tr / '\\')"
}
