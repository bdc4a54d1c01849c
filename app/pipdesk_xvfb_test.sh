#!/usr/bin/env bash
# pipdesk on a real X server (Xvfb): the window opens with its caption and window class,
# cannot be resized (its smallest and largest sizes are one), and Esc typed into it ends the program with
# status 0. Usage: pipdesk_xvfb_test.sh PIPDESK
# It starts its own Xvfb (xvfb_session.sh); only that server and pipdesk are stopped.
set -euo pipefail
pipdesk=$1
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null ||
    { echo "skipped: $tool is missing (scripts/deps.sh test installs it)"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
pid=
xvfb_session_stops pid
xvfb_session_start

"$pipdesk" & pid=$!
# The window once it is shown (it has its name before it is mapped, and only a mapped window
# takes the keyboard); a loaded machine may take many seconds, a minute means it never shows.
window=
deadline=$((SECONDS + 60))
while [ -z "$window" ] && kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.1
  window=$(xdotool search --onlyvisible --name '^Pipdesk  v1\.2     ' 2>/dev/null | head -1) ||
    window=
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
deadline=$((SECONDS + 30))
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "Esc did not end pipdesk" >&2; exit 1; fi
wait "$pid" && status=0 || status=$?
pid=
[ "$status" -eq 0 ] || { echo "pipdesk ended with status $status" >&2; exit 1; }
echo "pipdesk opened as '$title' at a fixed $smallest and ended on Esc"
