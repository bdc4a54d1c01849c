#!/usr/bin/env bash
# pipdesk on Wayland (weston, headless, through Qt's Wayland platform): the window is its
# caption bar and client area and nothing around them (no decoration of Qt's with its own
# buttons), it cannot be resized (its smallest and largest sizes are its size), its caption
# bar offers assistive tools two buttons, "Minimise" and "Close" (no maximise), and pressing
# Close ends pipdesk with status 0. Usage: pipdesk_wayland_test.sh PIPDESK
# weston runs with a runtime folder and a socket name of its own; only weston, the session
# bus this test starts and pipdesk are stopped, by their ids.
set -euo pipefail
pipdesk=$1
python=/usr/bin/python3  # Debian's, which has the accessibility bindings
skip() {
  echo "skipped: $1 is missing (scripts/deps.sh test installs it)"
  exit 77
}
command -v weston >/dev/null || skip weston
backend=$(compgen -G '/usr/lib/*/libweston-*/headless-backend.so' | head -1) || true
[ -n "$backend" ] || skip "weston's headless backend"
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
  skip "Qt's Wayland platform (qt6-wayland)"
command -v dbus-run-session >/dev/null || skip dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core)"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || skip "the accessibility bindings (python3-gi, gir1.2-atspi-2.0)"

tmp=$(mktemp -d)
weston_pid=
cleanup() {
  [ -z "$weston_pid" ] || { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; } || true
  rm -rf "$tmp"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Whatever the session's helpers keep, they keep here, not in the home folder.
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_DATA_HOME=$tmp/data
unset DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_WAYLAND_DECORATION DBUS_SESSION_BUS_ADDRESS
socket=pipdesk-test-$$
weston --backend="$(basename "$backend")" --socket="$socket" --no-config --idle-time=0 \
  >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$tmp/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket

# On a session bus of its own: pipdesk with its accessibility bridge on and its Wayland
# requests logged; the caption bar seen and its close button pressed as a screen reader would.
caption='Pipdesk  v1.2     Pipdice project, MIT License'
dbus-run-session -- "$python" - "$pipdesk" "$tmp/wayland.log" "$caption" >"$tmp/session.log" 2>&1 <<'EOF' ||
import os, re, subprocess, sys, time
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

pipdesk, log, caption = sys.argv[1:4]
env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           WAYLAND_DEBUG="client")
# Qt's Wayland platform leaves its compositor objects behind at exit, some from a plugin it has
# unloaded by then, where no suppression can name them: in a sanitizer build the leak check is
# off for this run (the offscreen tests check the caption bar's own code for leaks).
env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
with open(log, "w") as requests:
    program = subprocess.Popen([pipdesk], env=env, stderr=requests)

def fail(message):
    print(message, file=sys.stderr)
    program.kill()
    program.wait()
    sys.exit(1)

def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]

def window():
    for _ in range(100):
        for app in children(Atspi.get_desktop(0)):
            if app.get_name() == "pipdesk" and children(app):
                return children(app)[0]
        time.sleep(0.1)
    fail("pipdesk's window never reached the accessibility bus")

def everything(node):
    yield node
    for child in children(node):
        yield from everything(child)

top = window()
if top.get_name() != caption:
    fail(f"window is named {top.get_name()!r}, expected {caption!r}")
bars = [n for n in children(top) if n.get_name() == caption]
if len(bars) != 1:
    fail("no caption bar of its own at the top of the window")
buttons = [(n.get_role_name(), n.get_name()) for n in children(bars[0])]
if buttons != [("push button", "Minimise"), ("push button", "Close")]:
    fail(f"the caption bar offers {buttons}, expected the minimise and the close button")
named = [n.get_name() for n in everything(top) if re.search("maxim|restore", n.get_name(), re.I)]
if named:
    fail(f"the window offers {named}")

close = children(bars[0])[-1]
actions = [close.get_action_name(i) for i in range(Atspi.Action.get_n_actions(close))]
if "Press" not in actions:
    fail(f"the close button offers {actions}, not Press")
close.do_action(actions.index("Press"))
try:
    status = program.wait(timeout=10)
except subprocess.TimeoutExpired:
    fail("the close button did not end pipdesk")
if status != 0:
    fail(f"pipdesk ended with status {status}")
EOF
  {
    cat "$tmp/session.log" >&2
    grep -v '^\[ *[0-9.]*\] ' "$tmp/wayland.log" >&2 || true  # pipdesk's own messages
    exit 1
  }

# What pipdesk asked of the compositor: its title, the sizes it may take, and the part of its
# surface that is the window. Any decoration drawn around the window would lie outside the
# window's own size and show in the geometry.
log=$tmp/wayland.log
last() { sed -n "s/.*$1(\\(.*\\))\$/\\1/p" "$log" | tail -1; }
title=$(last 'xdg_toplevel@[0-9]*\.set_title')
smallest=$(last 'xdg_toplevel@[0-9]*\.set_min_size')
largest=$(last 'xdg_toplevel@[0-9]*\.set_max_size')
geometry=$(last 'xdg_surface@[0-9]*\.set_window_geometry')
[ "$title" = "\"$caption\"" ] || { echo "title is $title" >&2; exit 1; }
[ -n "$smallest" ] && [ "$smallest" = "$largest" ] ||
  { echo "window can be resized: from $smallest to $largest" >&2; exit 1; }
[ "$geometry" = "0, 0, $smallest" ] ||
  { echo "window geometry $geometry is not the window's own 0, 0, $smallest" >&2; exit 1; }
echo "pipdesk opened on Wayland as $title at a fixed $smallest with no decoration of Qt's," \
  "offered Minimise and Close in its caption bar and ended on Close"
