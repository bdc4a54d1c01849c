#!/usr/bin/env bash
# pipdesk as a blind user hears it: Debian's screen reader, orca, with its speech off, reads the
# panel walked by keys, and what it would have said is read from its debug log. The columns are
# heard by name, the parameters line with both its rows, the Enable boxes told apart, a
# multiplier that holds "250" is read as 250, the limit message is read whole, a roll's total is
# told while the focus stays put, and the results are read at their first line.
# Usage: pipdesk_orca_test.sh PIPDESK
# Everything runs in a session of its own: an Xvfb (xvfb_session.sh), openbox, a session bus of
# its own (which starts the accessibility bus), orca with a preferences folder in the test's
# folder; the home and data folders point there too. Only what the test started is stopped.
set -euo pipefail
pipdesk=$1
source "$(dirname "${BASH_SOURCE[0]}")/atspi_needs.sh"
for tool in Xvfb openbox xdotool xprop orca dbus-run-session flock; do
  command -v "$tool" >/dev/null || skip "$tool"
done
need_atspi

# orca declines to start while another orca of the same user runs: runs of this test on the
# machine (a plain and a sanitizer build, other checkouts) take turns.
exec 9>"${TMPDIR:-/tmp}/pipdice-orca-test.lock"
flock -w 600 9 || { echo "another run of this test held the screen reader for 10 minutes" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
wm=
xvfb_session_stops wm
xvfb_session_start
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
mkdir -p "$HOME"
xvfb_session_openbox wm

dbus-run-session -- "$python" "$(dirname "${BASH_SOURCE[0]}")/pipdesk_orca_test.py" "$pipdesk" "$tmp" \
  >"$tmp/session.log" 2>&1 || {
  grep -v 'dbus-daemon\[' "$tmp/session.log" >&2 || true
  exit 1
}
grep -v 'dbus-daemon\[' "$tmp/session.log" | grep '^heard' || true
