"""Walks pipdesk's accessibility tree from the application down; see pipdesk_atspi_test.sh.

Usage: pipdesk_atspi_test.py PIPDESK, on a display and a session bus of the test's own."""
import os, re, subprocess, sys

sys.dont_write_bytecode = True  # no byte-code cache in the source tree
import atspi_tree
from atspi_tree import children, describe, until
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

pipdesk = sys.argv[1]
CAPTION = "Pipdesk  v1.2     Pipdice project, MIT License"
SIZES = ["2", "3", "4", "6", "8", "10", "12", "16", "20", "30", "50", "100"]
ADDENDS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]
COUNTS = ["1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "20"]
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
program = subprocess.Popen([pipdesk], env=env)


def fail(message):
    print(message, file=sys.stderr)
    if program.poll() is None:
        program.kill()
    program.wait()
    sys.exit(1)


def window():
    if program.poll() is not None:
        fail(f"pipdesk ended with status {program.returncode} before its window showed")
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_name() == os.path.basename(pipdesk):
            shown = [w for w in children(app) if w is not None and w.get_name() == CAPTION]
            if shown:
                return shown[0]


top = until(window, 60) or fail("pipdesk's window never reached the accessibility bus")
app = top.get_parent()


def walk(node):
    """Every object under `node`, each checked against its parent as a tool walking down meets it."""
    found, fault = atspi_tree.walk(node)
    if fault:
        fail(fault)
    return found


def targets(node, relation):
    return [r.get_target(i) for r in node.get_relation_set()
            if r.get_relation_type() == relation for i in range(r.get_n_targets())]


def groups():
    """The columns a walk finds, by name: each grouping among the window's children, with the
    names of the buttons it labels. Each of them is a radio button of the window, labelled by
    that grouping alone."""
    everything = walk(app)
    found = {}
    for node in children(top):
        if node.get_role() != Atspi.Role.PANEL or not node.get_name():
            continue
        members = targets(node, Atspi.RelationType.LABEL_FOR)
        if not members:
            continue
        for member in members:
            if member not in everything or member.get_parent() != top:
                fail(f"{node.get_name()!r} labels {describe(member)}, which is no child of the window")
            if member.get_role() != Atspi.Role.RADIO_BUTTON:
                fail(f"{node.get_name()!r} labels {describe(member)}")
            if targets(member, Atspi.RelationType.LABELLED_BY) != [node]:
                fail(f"{describe(member)} is not labelled by {node.get_name()!r} alone")
        found[node.get_name()] = [m.get_name() for m in members]
    return found


def named(role, name):
    return next((n for n in walk(top) if n.get_role() == role and n.get_name() == name), None)


# At start-up the size and the count columns show.
expected = {"Size of Die": SIZES, "Number of Dice": COUNTS}
if groups() != expected:
    fail(f"the walk found the columns {groups()}, expected {expected}")

# The two addend columns shown by their Enable boxes: their groups join the window's children.
for column in ["Add to each Die", "Add to each roll"]:
    box = named(Atspi.Role.CHECK_BOX, f"Enable {column}") or fail(f"no Enable box for {column}")
    box.do_action(0)
expected.update({
    "Add to each Die": ADDENDS,
    "Sign of Add to each Die": ["+", "-"],
    "Add to each roll": ADDENDS,
    "Sign of Add to each roll": ["+", "-"],
})
if not until(lambda: groups() == expected, 30):
    fail(f"with every column shown the walk found the columns {groups()}, expected {expected}")

# A change refused through editable text leaves the text as it was. The tool is answered True
# all the same: Qt's bridge answers every editable-text call True once it has run, whatever the
# edit did with it (edit_access.h); only the text read back tells the tool it was refused.
box = named(Atspi.Role.CHECK_BOX, "Enable Multiply die size") or fail("no Enable box for it")
box.do_action(0)
edit = until(lambda: named(Atspi.Role.TEXT, "Multiply die size"), 30)
if edit is None:
    fail("the die size multiplier did not show")
line = named(Atspi.Role.TEXT, "Your Parameters")
params = Atspi.Text.get_text(line, 0, -1)
refusals = [
    ("'-5' set into the multiplier", edit, lambda: Atspi.EditableText.set_text_contents(edit, "-5")),
    ("'abc' set into the multiplier", edit, lambda: Atspi.EditableText.set_text_contents(edit, "abc")),
    ("'x' inserted into the multiplier", edit, lambda: Atspi.EditableText.insert_text(edit, 0, "x", 1)),
]
for name in ["Your Parameters", "Results"]:
    read_only = named(Atspi.Role.TEXT, name)
    if "EditableText" in read_only.get_interfaces():
        fail(f"the read-only {name!r} offers editable text")
    refusals += [
        (f"'300' set into {name!r}", read_only,
         lambda n=read_only: Atspi.EditableText.set_text_contents(n, "300")),
        (f"'x' inserted into {name!r}", read_only,
         lambda n=read_only: Atspi.EditableText.insert_text(n, 0, "x", 1)),
        (f"{name!r} cut short", read_only, lambda n=read_only: Atspi.EditableText.delete_text(n, 0, 4)),
    ]
for what, node, change in refusals:
    before = Atspi.Text.get_text(node, 0, -1)
    answer = change()
    if Atspi.Text.get_text(node, 0, -1) != before:
        fail(f"{what} changed its text to {Atspi.Text.get_text(node, 0, -1)!r}")
    if answer is not True:
        fail(f"{what}: answered {answer!r}; Qt's bridge now tells a refusal, which edit_access.h "
             f"says it cannot")
if Atspi.Text.get_text(edit, 0, -1) != "1" or Atspi.Text.get_text(line, 0, -1) != params:
    fail(f"after the refused changes the multiplier holds {Atspi.Text.get_text(edit, 0, -1)!r} "
         f"and the parameters line reads {Atspi.Text.get_text(line, 0, -1)!r}")
# Only a change that goes in moves them.
Atspi.EditableText.set_text_contents(edit, "7")
if not until(lambda: "42-sided" in Atspi.Text.get_text(line, 0, -1), 30):
    fail(f"'7' set into the multiplier left the line at {Atspi.Text.get_text(line, 0, -1)!r}")

# A roll tells its total through the window's notification, which a walk finds among the
# window's children too.
roll = named(Atspi.Role.PUSH_BUTTON, "Roll 'em") or fail("no Roll 'em button")
actions = [roll.get_action_name(i) for i in range(Atspi.Action.get_n_actions(roll))]
if "Press" not in actions:
    fail(f"Roll 'em offers {actions}, not Press")
roll.do_action(actions.index("Press"))
told = until(lambda: next((n for n in children(top) if n.get_role() == Atspi.Role.NOTIFICATION and
                           n.get_name()), None), 30)
if told is None or not re.fullmatch(r"Total = [0-9]+, Average = [0-9]+\.[0-9]{4}", told.get_name()):
    fail(f"no notification of the roll among the window's children: {told and told.get_name()!r}")
total = told.get_name()
walked = len(walk(app))

program.terminate()
program.wait()
print(f"walked: {walked} objects, each where its parent lists it; the columns "
      f"{', '.join(expected)} found among the window's children; {len(refusals)} refused "
      f"changes left the text as it was; the roll told through {total!r}")
