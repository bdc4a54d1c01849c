"""Walks pipdesk by keys while orca (speech off) logs what it would say; see pipdesk_orca_test.sh.

Usage: pipdesk_orca_test.py PIPDESK FOLDER, on a display and a session bus of the test's own.
orca writes its debug log to a pseudo-terminal, so that it is written line by line as it goes
(into a file it would be block-buffered until orca ends)."""
import json, os, pty, re, signal, subprocess, sys, threading, time

sys.dont_write_bytecode = True  # no byte-code cache in the source tree
from atspi_tree import children, everything
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

pipdesk, folder = sys.argv[1:3]
CAPTION = "Pipdesk  v1.2     Pipdice project, MIT License"
LIMIT = ("Dice Multiplier must be between 1 and 250\n"
         "Remember you can use a larger base die size to increase the range.")
started = []  # processes of this test's own, stopped at the end


def fail(message):
    print(message, file=sys.stderr)
    if os.environ.get("PIP_ORCA_LOG"):  # the whole debug log, for a closer look
        with log_lock, open(os.environ["PIP_ORCA_LOG"], "w") as whole:
            whole.write("\n".join(log))
    print("orca said, last:", file=sys.stderr)
    for line in said()[-40:]:
        print("  " + line, file=sys.stderr)
    stop()
    sys.exit(1)


def stop():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


# --- orca's log, read as it is written ---
log = []
log_lock = threading.Lock()
master, slave = pty.openpty()


def read_log():
    pending = b""
    while True:
        try:
            data = os.read(master, 65536)
        except OSError:
            return
        if not data:
            return
        pending += data
        with log_lock:
            *lines, pending = pending.split(b"\n")
            log.extend(line.decode("utf-8", "replace").rstrip("\r") for line in lines)


threading.Thread(target=read_log, daemon=True).start()
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^}\n]*\})?(?: voice=\w+)?\n", re.S)


def said(since=0):
    """What orca said from log line `since` on, one entry per utterance."""
    with log_lock:
        text = "\n".join(log[since:]) + "\n"
    # orca's log indents the later lines of an utterance under its time stamp.
    return [re.sub(r"\n {18}", "\n", u) for u in UTTERANCE.findall(text)]


def settle():
    """Waits until orca has worked off what it was told: its log still for a moment. (An event
    it takes up late is judged by the state at that time, and may cover the next one.)"""
    still_since, length = time.time(), mark()
    end = time.time() + 10
    while time.time() < end and time.time() - still_since < 0.3:
        time.sleep(0.05)
        if mark() != length:
            still_since, length = time.time(), mark()


def mark():
    with log_lock:
        return len(log)


def hear(since, expected, timeout=20):
    """Waits until orca has said the `expected` utterances, in this order, since `since`."""
    end = time.time() + timeout
    while time.time() < end:
        heard = said(since)
        at = 0
        for utterance in heard:
            if at < len(expected) and expected[at](utterance):
                at += 1
        if at == len(expected):
            return heard
        time.sleep(0.05)
    fail(f"orca never said {[e.__doc__ for e in expected]}; it said {said(since)}")


def exactly(text):
    check = lambda utterance: utterance == text
    check.__doc__ = text
    return check


def matching(pattern):
    check = lambda utterance: re.fullmatch(pattern, utterance, re.S) is not None
    check.__doc__ = pattern
    return check


def app():
    """pipdesk on the accessibility bus."""
    for candidate in children(Atspi.get_desktop(0)):
        if candidate.get_name() == os.path.basename(pipdesk):
            return candidate
    fail("pipdesk is not on the accessibility bus")


def keys(*names):
    """Types `names` once orca is still; returns where its log stood then."""
    settle()
    since = mark()
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)
    return since


# --- pipdesk, then orca ---
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
started.append(subprocess.Popen([pipdesk], env=env))


def framed_window():
    """pipdesk's window once openbox has framed it (only then can it be activated), or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pipdesk  v1\\.2 "],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return None
    extents = subprocess.run(["xprop", "-id", found[0], "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
    return found[0] if "=" in extents else None


# A loaded machine may take many seconds to bring the window up; a minute means it never will.
window = None
end = time.time() + 60
while window is None and started[0].poll() is None and time.time() < end:
    time.sleep(0.05)
    window = framed_window()
if window is None:
    fail("no pipdesk window appeared")
subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)

prefs = os.path.join(folder, "orca")
os.makedirs(prefs)
with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
    json.dump({"general": {"enableSpeech": False, "enableBraille": False},
               "profiles": {"default": {"profile": ["Default", "default"],
                                        "enableSpeech": False}},
               "pronunciations": {}, "keybindings": {}}, settings)
# An orca of someone else's (the same user's) keeps ours from starting: wait for it to end.
def orca_started():
    """Starts orca; true once it is up, false when it ended before."""
    orca = subprocess.Popen(["orca", "-u", prefs, "--debug-file", os.ttyname(slave)],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(orca)
    while orca.poll() is None:
        with log_lock:
            if any("Startup complete" in line for line in log):
                return True
        time.sleep(0.05)
    started.remove(orca)
    return False


for _ in range(120):
    if orca_started():
        break
    time.sleep(1)
else:
    fail("orca would not start: another orca of this user kept running")

# Start-up: the focus on the chosen size, heard with its column and its place.
hear(0, [exactly(CAPTION + " dialog."), exactly("Size of Die."), exactly("6."),
         exactly("selected radio button"), exactly("4 of 12.")])

# One stop on, the count column at its chosen button: a column of its own name.
since = keys("Tab")
hear(since, [exactly("Number of Dice."), exactly("1."), exactly("selected radio button"),
             exactly("1 of 12.")])

# One stop on, the parameters line: both its rows heard, as a sighted user sees them at once.
since = keys("Tab")
hear(since, [exactly("Your Parameters read only text."),
             exactly("roll 1  6-sided dice       +0/die      +0/roll ")])

# On past the results, Roll 'em, Exit and the two multiplier boxes to the four Enable boxes,
# each naming the column it shows.
since = keys(*["Tab"] * 6)
hear(since, [exactly("Enable Size of Die check box checked.")])
for name, state in [("Number of Dice", "checked"), ("Add to each Die", "not checked"),
                    ("Add to each roll", "not checked")]:
    since = keys("Tab")
    hear(since, [exactly(f"Enable {name} check box {state}.")])

# Back to the die size multiplier's box; Space shows the field, five stops back.
since = keys(*["shift+Tab"] * 5)
hear(since, [exactly("Enable Multiply die size check box not checked.")])
since = keys("space")
hear(since, [exactly("checked")])
since = keys(*["shift+Tab"] * 5)
hear(since, [exactly("Multiply die size text."), exactly("1 selected.")])

# 300 typed into it: the limit message, read whole.
since = keys("3", "0", "0")
hear(since, [exactly("alert Oh Oh."), exactly(LIMIT), exactly("OK push button.")])

# OK: back in the field, which holds 250. (What orca says as the message goes depends on the
# order in which it gets the events of the two windows; Tab away and back is heard always.)
keys("Return")
field = next(n for n in everything(app()) if n.get_role_name() == "text" and
             n.get_name() == "Multiply die size")


def keyboard_on_panel():
    focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    return focus.stdout.strip() == window


for _ in range(200):
    if (not any(w.get_name() == "Oh Oh" for w in children(app())) and
            field.get_state_set().contains(Atspi.StateType.FOCUSED) and keyboard_on_panel()):
        break
    time.sleep(0.05)
else:
    fail("OK did not close the limit message and give the panel back the keyboard")
since = keys("Tab")
hear(since, [exactly("Your Parameters read only text."),
             exactly("roll 1  1500-sided dice       +0/die      +0/roll ")])
since = keys("shift+Tab")
hear(since, [exactly("Multiply die size text."), exactly("250 selected.")])

# Alt+R rolls: the total and the average are told, the focus stays in the field; the total is
# the one in the results box. A multiplier was never read cut short.
since = keys("alt+r")
heard = hear(since, [matching(r"notification Total = [0-9]+, Average = [0-9]+\.[0-9]{4}\.")])
told = next(u for u in heard if u.startswith("notification "))

results = [n for n in everything(app()) if n.get_role_name() == "text" and n.get_name() == "Results"]
if len(results) != 1:
    fail(f"{len(results)} results boxes on the accessibility bus")
text = Atspi.Text.get_text(results[0], 0, -1)
total = re.search(r"Total = +([0-9]+)\nAverage = +([0-9.]+)", text)
if not total or told != f"notification Total = {total[1]}, Average = {total[2]}.":
    fail(f"orca told {told!r}; the results box says {text[-60:]!r}")
if any(u.startswith("Results") for u in said(since)):
    fail("the roll moved the focus to the results")
if any(u in ("25.", "25 selected.") for u in said()):
    fail("orca read the multiplier's 250 as 25")

# On past the parameters line to the results: read at the caret's line, not the whole listing.
keys("Tab")
since = keys("Tab")
first = text.split("\n")[0]
heard = hear(since, [exactly("Results read only text."), matching(re.escape(first) + r"\.?")])
if any("Total =" in u for u in said(since)):
    fail(f"focusing the results read the whole listing: {said(since)}")

keys("Escape")
if started[0].wait(10) != 0:
    fail("pipdesk did not end with status 0 on Esc")
stop()
print(f"heard: column names, both rows of the parameters line, the Enable boxes apart, 250, "
      f"the limit message, {told!r}, the results at their first line")
