# A private X server for a test script, sourced by it:
#   source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
#   xvfb_session_stops pid wm   # the variables that hold the pids the test starts
#   xvfb_session_start          # 1024x768 Xvfb; DISPLAY and the session's runtime folder set
# Sourcing gives the test a private folder $tmp. On exit the processes named by the watched
# variables (those still set) and the Xvfb are stopped, and $tmp is removed: only what the
# test started, never anything else on the machine. Xvfb picks a free display and reports its
# number (-displayfd), so other X servers on the machine cannot race with it.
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
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/displayfd" 2>"$tmp/xvfb.log" &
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
