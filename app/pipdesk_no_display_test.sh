#!/usr/bin/env bash
# pipdesk where no window can be opened: no display named at all, and an X display that no
# server serves. Each time it writes the one line "pipdesk: cannot open a window: no display"
# on standard error, nothing on standard output, and ends with status 1 (not Qt's abort).
# Started with standard input, output or error closed it ends the same way (without the line
# when standard error is closed).
# Usage: pipdesk_no_display_test.sh PIPDESK
set -uo pipefail
pipdesk=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp
expected="pipdesk: cannot open a window: no display"

# A display number with no server socket and no lock file.
n=4000
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

failed=0
check() {  # check WHAT ENV...
  local what=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$pipdesk" \
    >"$tmp/out" 2>"$tmp/err" </dev/null
  local status=$?
  if [ "$status" -ne 1 ] || [ -s "$tmp/out" ] || [ "$(cat "$tmp/err")" != "$expected" ] ||
    [ "$(wc -l <"$tmp/err")" -ne 1 ]; then
    echo "FAILED $what: status $status, standard error:" >&2
    cat "$tmp/err" >&2
    failed=1
  fi
}
check "with no display named"
check "with QT_QPA_PLATFORM=xcb and no display named" QT_QPA_PLATFORM=xcb
check "with QT_QPA_PLATFORM=xcb and DISPLAY=:$n, which no server serves" QT_QPA_PLATFORM=xcb \
  DISPLAY=:$n
check "with DISPLAY=:$n, which no server serves" DISPLAY=:$n

# Each standard descriptor closed in turn; the closed one gets /dev/null inside pipdesk.
for fd in 0 1 2; do
  run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pipdesk")
  case $fd in
    0) "${run[@]}" >"$tmp/out" 2>"$tmp/err" <&- ;;
    1) "${run[@]}" >&- 2>"$tmp/err" </dev/null ;;
    2) "${run[@]}" >"$tmp/out" 2>&- </dev/null ;;
  esac
  status=$?
  want=$expected
  [ "$fd" -ne 2 ] || want=
  if [ "$status" -ne 1 ] || [ "$(cat "$tmp/err" 2>/dev/null)" != "$want" ]; then
    echo "FAILED with descriptor $fd closed: status $status, standard error:" >&2
    cat "$tmp/err" >&2
    failed=1
  fi
  rm -f "$tmp/out" "$tmp/err"
done
exit $failed
