#!/usr/bin/env bash
# pipdesk on Wayland (weston, headless, through Qt's Wayland platform): the window is its
# caption bar and client area and nothing around them (no decoration of Qt's with its own
# buttons), it cannot be resized (its smallest and largest sizes are its size), its caption
# bar offers assistive tools two buttons, "Minimise" and "Close" (no maximise), and pressing
# Close ends pipdesk with status 0. The limit message, brought by an assistive tool's "300" in a
# multiplier, has the same caption bar with Close alone, which closes it; the multiplier then
# holds "250". The tool that set the "300" has its answer while the message is still up. The
# tree holds together as on X: each object where its parent lists it, the columns among the
# window's children.
# Usage: pipdesk_wayland_test.sh PIPDESK
# weston runs with a runtime folder and a socket name of its own; only weston, the session
# bus this test starts and pipdesk are stopped, by their ids.
set -euo pipefail
pipdesk=$1
source "$(dirname "${BASH_SOURCE[0]}")/atspi_needs.sh"
command -v weston >/dev/null || skip weston
backend=$(compgen -G '/usr/lib/*/libweston-*/headless-backend.so' | head -1) || true
[ -n "$backend" ] || skip "weston's headless backend"
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
  skip "Qt's Wayland platform (qt6-wayland)"
command -v dbus-run-session >/dev/null || skip dbus-run-session
need_atspi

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
# A loaded machine may take many seconds to bring weston up; a minute means it never will.
deadline=$((SECONDS + 60))
until [ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null ||
  [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$tmp/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket

# On a session bus of its own: pipdesk with its accessibility bridge on and its Wayland
# requests logged; the caption bar seen and its close button pressed as a screen reader would.
caption='Pipdesk  v1.2     Pipdice project, MIT License'
export PYTHONPATH=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)  # atspi_tree.py, shared with the other bus tests
dbus-run-session -- "$python" - "$pipdesk" "$tmp/wayland.log" "$caption" >"$tmp/session.log" 2>&1 <<'EOF' ||
import os, re, subprocess, sys
sys.dont_write_bytecode = True  # no byte-code cache in the source tree
import atspi_tree
from atspi_tree import children, everything, until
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

helpers = []  # processes of this test's own, stopped with pipdesk on a failure

def fail(message):
    print(message, file=sys.stderr)
    for helper in helpers:
        helper.kill()
    program.kill()
    program.wait()
    sys.exit(1)

def window():
    def shown():
        if program.poll() is not None:
            fail(f"pipdesk ended with status {program.returncode} before its window showed")
        for app in children(Atspi.get_desktop(0)):
            if app.get_name() == "pipdesk" and children(app):
                return children(app)[0]
    return until(shown, 60) or fail("pipdesk's window never reached the accessibility bus")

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
# With the controls in a client area under the caption bar, every object is still the child its
# parent lists where it says, and the columns are groupings among the window's children.
fault = atspi_tree.walk(top)[1]
if fault:
    fail(fault)
columns = [n.get_name() for n in children(top) if n.get_role() == Atspi.Role.PANEL]
if columns != ["Size of Die", "Number of Dice"]:
    fail(f"the window's groupings are {columns}, not the size and the count column")

# A helper's program: sets "300" into pipdesk's die size multiplier as an assistive tool does.
SET_TEXT = """
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
def everything(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            yield from everything(child)
for app in everything(Atspi.get_desktop(0)):
    if app.get_role_name() == "application" and app.get_name() == "pipdesk":
        for node in everything(app):
            if node.get_role_name() == "text" and node.get_name() == "Multiply die size":
                Atspi.EditableText.set_text_contents(node, "300")
                raise SystemExit(0)
raise SystemExit("no multiplier to set")
"""

def press(button):
    names = [button.get_action_name(i) for i in range(Atspi.Action.get_n_actions(button))]
    if "Press" not in names:
        fail(f"{button.get_name()!r} offers {names}, not Press")
    button.do_action(names.index("Press"))

# The limit message, brought by "300" set into the die size multiplier: a box of its own with
# our caption bar, Close alone in it, which closes the box as OK does.
app = top.get_parent()
boxes = [n for n in everything(top) if n.get_role_name() == "check box"]
enable = [b for b in boxes if b.get_name() == "Enable Multiply die size"]
if not enable:
    fail(f"no Enable box for the die size multiplier among {[b.get_name() for b in boxes]}")
press(enable[0])
edit = until(lambda: next((n for n in everything(top) if n.get_role_name() == "text" and
                           n.get_name() == "Multiply die size"), None))
if edit is None:
    fail("the die size multiplier did not show")
# The text is set by a helper of its own, as another assistive tool would: its call is answered
# before the message it brings opens, so the helper has ended while the message is still up.
setter = subprocess.Popen([sys.executable, "-c", SET_TEXT])
helpers.append(setter)
message = until(lambda: next((w for w in children(app) if w.get_name() == "Oh Oh"), None))
if message is None:
    fail("no limit message")
message_bars = [n for n in children(message) if n.get_name() == "Oh Oh" and children(n)]
if len(message_bars) != 1:
    fail("the limit message has no caption bar of its own")
buttons = [(n.get_role_name(), n.get_name()) for n in children(message_bars[0])]
if buttons != [("push button", "Close")]:
    fail(f"the limit message's caption bar offers {buttons}, expected the close button alone")
named = [n.get_name() for n in everything(message) if re.search("maxim|restore|minim",
                                                                    n.get_name(), re.I)]
if named:
    fail(f"the limit message offers {named}")
try:
    if setter.wait(timeout=30) != 0:
        fail("the helper could not set the multiplier's text")
except subprocess.TimeoutExpired:
    setter.kill()
    fail("setting the multiplier's text got no answer while the limit message was up")
press(children(message_bars[0])[0])
if not until(lambda: not any(w.get_name() == "Oh Oh" for w in children(app))):
    fail("Close left the limit message open")
text = Atspi.Text.get_text(edit, 0, -1)
if text != "250":
    fail(f"the multiplier holds {text!r} after the limit message, not '250'")

close = children(bars[0])[-1]
actions = [close.get_action_name(i) for i in range(Atspi.Action.get_n_actions(close))]
if "Press" not in actions:
    fail(f"the close button offers {actions}, not Press")
close.do_action(actions.index("Press"))
try:
    status = program.wait(timeout=30)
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

# What pipdesk asked of the compositor for each of its windows, the main window and then the
# limit message: its title, the sizes it may take, and the part of its surface that is the
# window. Any decoration drawn around a window would lie outside the window's own size and
# show in the geometry.
log=$tmp/wayland.log
# The last argument list of REQUEST on object OBJECT ("xdg_toplevel@14").
last() { sed -n "s/.*$1\.$2(\(.*\))\$/\1/p" "$log" | tail -1; }
mapfile -t windows < <(sed -n 's/.*\(xdg_surface@[0-9]*\)\.get_toplevel(new id \(xdg_toplevel@[0-9]*\))$/\1 \2/p' "$log")
expected_titles=("\"$caption\"" '"Oh Oh"')
[ "${#windows[@]}" -eq 2 ] || { echo "pipdesk made ${#windows[@]} windows, not 2" >&2; exit 1; }
for i in 0 1; do
  read -r surface toplevel <<<"${windows[$i]}"
  title=$(last "$toplevel" set_title)
  smallest=$(last "$toplevel" set_min_size)
  largest=$(last "$toplevel" set_max_size)
  geometry=$(last "$surface" set_window_geometry)
  [ "$title" = "${expected_titles[$i]}" ] || { echo "window $i: title is $title" >&2; exit 1; }
  [ -n "$smallest" ] && [ "$smallest" = "$largest" ] ||
    { echo "$title can be resized: from $smallest to $largest" >&2; exit 1; }
  [ "$geometry" = "0, 0, $smallest" ] ||
    { echo "$title: geometry $geometry is not the window's own 0, 0, $smallest" >&2; exit 1; }
done
echo "pipdesk opened on Wayland at a fixed size with no decoration of Qt's, offered Minimise" \
  "and Close in its caption bar, showed the limit message with Close alone, and ended on Close"
