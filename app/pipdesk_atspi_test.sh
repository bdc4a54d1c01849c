#!/usr/bin/env bash
# pipdesk as an assistive tool that walks the accessibility tree meets it (accerciser, a
# screen reader's flat review): from the application down, every object is the child its parent
# lists at the place it says it is, each column is a grouping of its name found among the
# window's children with a label-for relation to each of its buttons (each labelled by it),
# a change refused through editable text leaves the text as it was, and a roll's total is told
# through a notification found among the window's children too.
# Usage: pipdesk_atspi_test.sh PIPDESK
# It runs on an Xvfb of its own (xvfb_session.sh) with a session bus of its own, which starts
# the accessibility bus; only what the test started is stopped.
set -euo pipefail
pipdesk=$1
source "$(dirname "${BASH_SOURCE[0]}")/atspi_needs.sh"
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool"
done
need_atspi

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
xvfb_session_start
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
mkdir -p "$HOME"

dbus-run-session -- "$python" "$(dirname "${BASH_SOURCE[0]}")/pipdesk_atspi_test.py" "$pipdesk" \
  >"$tmp/session.log" 2>&1 || {
  grep -v 'dbus-daemon\[' "$tmp/session.log" >&2 || true
  exit 1
}
grep -v 'dbus-daemon\[' "$tmp/session.log" | grep '^walked' || true
