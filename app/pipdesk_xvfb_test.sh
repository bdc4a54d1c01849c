#!/usr/bin/env bash
# pipdesk on a real X server (Xvfb): the window opens with its caption and window class,
# cannot be resized (its smallest and largest sizes are one), and Esc typed into it ends the program with
# status 0. Usage: pipdesk_xvfb_test.sh PIPDESK
# It starts its own Xvfb, which picks a free display and reports its number (-displayfd), so
# other X servers on the machine cannot race with it; only that server and pipdesk are stopped.
set -euo pipefail
pipdesk=$1
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null ||
    { echo "skipped: $tool is missing (scripts/deps.sh test installs it)"; exit 77; }
done
tmp=$(mktemp -d)
pid= xvfb=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb writes the display number and a line feed to the pipe once it accepts clients.
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/displayfd" 2>"$tmp/xvfb.log" &
xvfb=$!
display=
read -r -t 30 display <"$tmp/displayfd" || true
[ -n "$display" ] || { cat "$tmp/xvfb.log" >&2; echo "Xvfb reported no display" >&2; exit 1; }
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM XAUTHORITY
# The session bus where a desktop session keeps it, in the runtime folder; none runs there.
# Without an address the D-Bus library would try to launch a bus for the display (and, when
# it cannot, leave a buffer behind that the sanitizer build reports as a leak).
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus

"$pipdesk" & pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Pipdesk  v1\.2     ' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no pipdesk window appeared" >&2; exit 1; }

title=$(xdotool getwindowname "$window")
expected='Pipdesk  v1.2     Pipdice project, MIT License'
[ "$title" = "$expected" ] || { echo "caption is '$title', expected '$expected'" >&2; exit 1; }

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
smallest=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
largest=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
[ -n "$smallest" ] && [ "$smallest" = "$largest" ] ||
  { echo "window can be resized: $hints" >&2; exit 1; }

# The desktop entry's StartupWMClass=pipdesk matches the running window by this class.
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "pipdesk", "pipdesk"' ] || { echo "window class: $class" >&2; exit 1; }

# No window manager runs here: the window is given the keyboard directly, and the key is
# typed through the X server's test extension, as a real keyboard would.
xdotool windowfocus --sync "$window"
xdotool key Escape
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo "Esc did not end pipdesk" >&2; exit 1; fi
wait "$pid" && status=0 || status=$?
pid=
[ "$status" -eq 0 ] || { echo "pipdesk ended with status $status" >&2; exit 1; }
echo "pipdesk opened as '$title' at a fixed $smallest and ended on Esc"
