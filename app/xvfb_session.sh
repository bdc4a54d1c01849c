# A private X server for a test script, sourced by it:
#   source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
#   xvfb_session_stops pid wm   # the variables that hold the pids the test starts
#   xvfb_session_start          # 1024x768 Xvfb; DISPLAY and the session's runtime folder set
#   xvfb_session_openbox wm     # openbox started into $wm, back once it has started
# Sourcing gives the test a private folder $tmp. On exit the processes named by the watched
# variables (those still set) and the Xvfb are stopped, and $tmp is removed: only what the
# test started, never anything else on the machine. Xvfb picks a free display and reports its
# number (-displayfd), so other X servers on the machine cannot race with it.
# Waits are for the event itself, with a bound that only a stuck run reaches: a loaded machine
# (two test runs, builds beside them) may take many seconds for what takes a tenth here.
tmp=$(mktemp -d)
xvfb_session_xvfb=
xvfb_session_watched=()

# Names the variables whose pids are stopped on exit; a test clears one once it has waited.
xvfb_session_stops() {
  xvfb_session_watched+=("$@")
}

xvfb_session_cleanup() {
  local name
  for name in "${xvfb_session_watched[@]}"; do
    [ -z "${!name:-}" ] || kill "${!name}" 2>/dev/null || true
  done
  [ -z "$xvfb_session_xvfb" ] ||
    { kill "$xvfb_session_xvfb" 2>/dev/null; wait "$xvfb_session_xvfb" 2>/dev/null; } || true
  rm -rf "$tmp"
}
trap xvfb_session_cleanup EXIT

# Starts the Xvfb and points the test's programs at it, with the session bus where a desktop
# session keeps it, in the runtime folder; none runs there. Without an address the D-Bus
# library would try to launch a bus for the display (and, when it cannot, leave a buffer
# behind that the sanitizer build reports as a leak). Exits 1 when Xvfb reports no display.
xvfb_session_start() {
  # Xvfb writes the display number and a line feed to the pipe once it accepts clients.
  mkfifo "$tmp/displayfd"
  # -noreset: by default the server resets whenever its last client leaves, and refuses
  # connections while it does; a probe (xprop, xdotool) ending just as openbox or pipdesk
  # connects would then leave them with no display.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/displayfd" \
    2>"$tmp/xvfb.log" &
  xvfb_session_xvfb=$!
  local display=
  read -r -t 30 display <"$tmp/displayfd" || true
  [ -n "$display" ] || { cat "$tmp/xvfb.log" >&2; echo "Xvfb reported no display" >&2; exit 1; }
  export DISPLAY=:$display
  export XDG_RUNTIME_DIR=$tmp/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  unset QT_QPA_PLATFORM XAUTHORITY WAYLAND_DISPLAY
}

# Starts openbox (its log in $tmp/openbox.log), its pid into the variable named $1 (one the test
# watches), and returns once openbox has finished starting: it runs its start-up command after
# taking over the screen and framing the windows already there, just before it turns to
# events. A window mapped any earlier, while it starts, may be left unmapped and unframed.
# Exits 1 with openbox's log when openbox ends first or a minute passes.
xvfb_session_openbox() {
  openbox --startup "touch '$tmp/openbox-started'" >"$tmp/openbox.log" 2>&1 &
  printf -v "$1" %s "$!"
  local deadline=$((SECONDS + 60))
  while kill -0 "${!1}" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    [ -e "$tmp/openbox-started" ] &&
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$tmp/openbox.log" >&2
  echo "openbox did not come to manage the screen" >&2
  exit 1
}
