#!/usr/bin/env bash
# Where pipdesk's window opens under a real window manager (openbox on a private 1024x768
# Xvfb), at scale factors 1, 1.5, 2 and 3: the whole frame, title bar included, inside the
# screen and centred when it fits; when it does not, its top left corner at the screen's.
# The first three runs start with standard input, output and error closed in turn: pipdesk
# still opens its window (its X connection does not take the closed number).
# Usage: pipdesk_placement_test.sh PIPDESK. Skips (77) without Xvfb, openbox or the X tools.
set -euo pipefail
pipdesk=$1
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null ||
    { echo "skipped: $tool is missing (scripts/deps.sh test installs it)"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
pid= wm=
xvfb_session_stops pid wm
xvfb_session_start
# Everything the window manager and pipdesk keep goes into the test's own folder, not home.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_CACHE_HOME=$tmp/home/.cache
export XDG_DATA_HOME=$tmp/home/.local/share
mkdir -p "$HOME"
xvfb_session_openbox wm

# The frame of `window` as "x y width height", from the client area and the frame extents.
frame_of() {
  local info extents left right top bottom x y w h
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
  w=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<<"$info")
  h=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

failed=0
closed_in_run=(0 1 2 none)
run=0
for scale in 1 1.5 2 3; do
  case ${closed_in_run[$run]} in
    0) QT_SCALE_FACTOR=$scale "$pipdesk" 2>"$tmp/err" <&- & ;;
    1) QT_SCALE_FACTOR=$scale "$pipdesk" 2>"$tmp/err" >&- & ;;
    2) QT_SCALE_FACTOR=$scale "$pipdesk" 2>&- & ;;
    *) QT_SCALE_FACTOR=$scale "$pipdesk" 2>"$tmp/err" & ;;
  esac
  pid=$!
  run=$((run + 1))
  # The window once openbox has framed it: shown, with the frame's extents set on it.
  window=
  deadline=$((SECONDS + 60))
  while [ -z "$window" ] && kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    window=$(xdotool search --onlyvisible --name '^Pipdesk  v1\.2' 2>/dev/null | head -1) &&
      [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = || window=
  done
  [ -n "$window" ] || {
    kill -0 "$pid" 2>/dev/null && echo "scale $scale: no framed pipdesk window in a minute" >&2 ||
      echo "scale $scale: pipdesk ended before its window was framed" >&2
    cat "$tmp/err" >&2
    # What there was instead: pipdesk's windows, and whether openbox still ran.
    for w in $(xdotool search --name '^Pipdesk' 2>/dev/null); do
      echo "window $w: $(xwininfo -id "$w" | grep -o 'Map State: .*')," \
        "$(xprop -id "$w" WM_STATE _NET_FRAME_EXTENTS | tr '\n' ' ')" >&2
    done
    kill -0 "$wm" 2>/dev/null || echo "openbox has ended" >&2
    cat "$tmp/openbox.log" >&2
    exit 1
  }
  # pipdesk places the window again once it learns the real frame, which on a loaded machine
  # may come a good while after the frame is drawn: the frame is judged once it is where it
  # belongs and still there a second later, or, should it never get there, after half a minute.
  deadline=$((SECONDS + 30)) settled=
  while :; do
    read -r fx fy fw fh <<<"$(frame_of "$window")"
    if [ "$fw" -le 1024 ] && [ "$fh" -le 768 ]; then
      want_x=$(((1024 - fw) / 2)) want_y=$(((768 - fh) / 2))
    else
      want_x=0 want_y=0
      [ "$fw" -gt 1024 ] || want_x=$(((1024 - fw) / 2))
      [ "$fh" -gt 768 ] || want_y=$(((768 - fh) / 2))
    fi
    # A pixel of rounding between scaled and device pixels either way.
    off=0
    [ $((fx - want_x)) -ge -1 ] && [ $((fx - want_x)) -le 1 ] &&
      [ $((fy - want_y)) -ge -1 ] && [ $((fy - want_y)) -le 1 ] || off=1
    [ "$off" -eq 0 ] && [ -n "$settled" ] && break
    [ "$off" -eq 1 ] && [ "$SECONDS" -ge "$deadline" ] && break
    if [ "$off" -eq 0 ]; then settled=1 && sleep 1; else settled= && sleep 0.1; fi
  done
  if [ "$off" -eq 1 ]; then
    echo "FAILED scale $scale: frame ${fw}x$fh at $fx,$fy, expected at $want_x,$want_y" >&2
    failed=1
  else
    echo "scale $scale: frame ${fw}x$fh at $fx,$fy"
  fi
  kill "$pid" && wait "$pid" 2>/dev/null || true
  pid=
done
exit $failed
