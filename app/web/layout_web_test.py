"""What the page shows where: no control covers another in any state of a session, whether the
last input came from the keys or the mouse; every target large enough for a finger on phones and
tablets held either way, with no sideways scrolling; the template's geometry on a desktop, the
window centred. Run by pipdesk_web_test.py, on its page server and browser.
"""
import os
import unittest

import pipdesk_web_test
import web_driver
from pipdesk_web_test import Page, sel
from web_driver import Profile, Unsupported

# Every control the page shows as a target or a text, with what the page shows at its centre.
# Frames let pointers through to what they enclose, so they have no centre of their own.
SHOWN_AT_CENTRE = """
var picks = [...document.querySelectorAll(
  '[data-index]:not(.pip-frame), .pip-close, .pip-ok, .pip-message .pip-caption-bar,' +
  ' .pip-message-text, #pip-start-again, .pip-ended-text, #pip-guide-link, #pip-guide-text')];
var box = document.querySelector('.pip-message');
return picks.filter(e => e.getClientRects().length && (!box || box.contains(e))).map(e => {
  e.scrollIntoView({block: 'center', inline: 'center'});
  var r = e.getBoundingClientRect(), x = r.left + r.width / 2, y = r.top + r.height / 2;
  var shown = document.elementFromPoint(x, y);
  var name = e.dataset.index !== undefined ? 'control ' + e.dataset.index :
             e.id || e.className;
  return [name, !!shown && (shown === e || e.contains(shown)),
          shown ? shown.outerHTML.slice(0, 80) : 'nothing'];
});
"""

# Whether the focused control's dotted focus mark is drawn, as the page's style gives it: on a
# push button's inner face, on a check box's caption, on the page's own link.
FOCUS_MARKED = """
var a = document.activeElement;
if (!a || a === document.body) return false;
if (a.matches('.pip-push')) return getComputedStyle(a, '::after').outlineStyle === 'dotted';
var face = a.matches('.pip-check') ? a.querySelector('.pip-check-caption') : a;
return getComputedStyle(face).outlineStyle === 'dotted';
"""

# Sizes of every visible target: [what, width, height, value or push button].
TARGET_SIZES = """
return [...document.querySelectorAll(
  'button[data-index], input[data-index], textarea[data-index], .pip-text-box[data-index],' +
  ' .pip-close, #pip-guide-link, .pip-ok, #pip-start-again')]
  .filter(e => e.getClientRects().length).map(e => {
    var r = e.getBoundingClientRect();
    var big = e.matches('.pip-push:not([role=radio]), .pip-value');
    return [e.dataset.index !== undefined ? 'control ' + e.dataset.index : e.id || e.className,
            r.width, r.height, big];
  });
"""


class Covering(Page):
    """In each state, after keys and after the mouse, each control is what shows at its centre."""

    def show_every_column(self, keyboard):
        for name in ("IDC_DIE_ADD_COL_ON", "IDC_ROLL_ADD_COL_ON", "IDC_SIZE_MULT_ON"):
            if keyboard:
                self.js("arguments[0].focus()", self.el(name))
                self.keys(" ")
            else:
                self.click(name)
        self.assertTrue(self.shown("IDC_DIE_ADD_FIRST"))
        self.assertTrue(self.shown("IDC_ROLL_PLUS"))
        self.assertTrue(self.shown("IDC_SIZE_MULT"))

    def show_limit_message(self, keyboard):
        self.click("IDC_SIZE_MULT_ON")
        self.click("IDC_SIZE_MULT")
        if keyboard:
            self.keys("End", "Backspace", "3", "0", "0")
        else:
            self.js("arguments[0].select(); document.execCommand('insertText', false, '300')",
                    self.el("IDC_SIZE_MULT"))
        self.wait(lambda: self.message() is not None, "the limit message")

    def open_guide(self, keyboard):
        if keyboard:
            self.keys("F1")
        else:
            self.driver.click("#pip-guide-link")
        self.wait(self.guide_shown, "the guide")

    def end(self, keyboard):
        if keyboard:
            self.alt("x")
        else:
            self.driver.click(sel("IDCANCEL"))
        self.wait(lambda: self.js("return !!document.getElementById('pip-start-again')"),
                  "the notice that pipdesk has ended")

    def start(self, keyboard):
        if keyboard:
            self.driver.keys("Tab")
            self.driver.chord("Shift", "Tab")
        else:
            self.click("IDC_SIZE_FIRST", 3)

    def test_nothing_covers_anything_in_any_state(self):
        for state, reach in (("start", self.start), ("every column shown", self.show_every_column),
                             ("the limit message", self.show_limit_message),
                             ("the guide open", self.open_guide), ("ended", self.end)):
            for keyboard in (True, False):
                with self.subTest(state=state, keyboard=keyboard):
                    self.load()
                    reach(keyboard)
                    self.assertEqual(self.js(FOCUS_MARKED), keyboard,
                                     "the focus is drawn after keys, not after clicks")
                    seen = self.js(SHOWN_AT_CENTRE)
                    self.assertGreater(len(seen), 2)
                    self.assertEqual([s for s in seen if not s[1]], [])


# Phones and a tablet, held either way. Each control's smallest size, in CSS pixels, as the
# finger layout gives it: value and push buttons, then the other targets.
VIEWPORTS = (
    (360, 640, 44, 32),
    (390, 844, 44, 32),
    (640, 360, 44, 32),
    (768, 1024, 44, 32),
)

# Template rectangles in dialog units and the template's client area (254 x 210).
TEMPLATE_RECTS = {
    "IDC_SIZE_FIRST": (3, 18, 31, 15),
    "IDC_DIE_PLUS": (79, 20, 13, 10),
    "IDC_SIZE_MULT": (152, 10, 74, 13),
    "IDC_SIZE_MULT_ON": (233, 10, 9, 13),
    "IDC_RESULTS": (149, 89, 102, 103),
    "IDC_ROLL": (212, 195, 42, 15),
    "IDC_CLEAR": (181, 195, 29, 15),
    "IDC_ROLL_ADD_COL_ON": (113, 199, 33, 10),
}


class Screens(Page):
    """Phones and a tablet: a browser of its own whose only pointer is a finger. An engine
    that cannot have a touch screen gets a browser with a mouse, and only the screens too
    narrow for the window's desktop layout, which the page lays out for fingers all the same."""

    no_touch = None  # why the engine has no touch screen

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.profile = Profile()
        engine, path = pipdesk_web_test.ENGINE, cls.profile.__enter__()
        try:
            cls.driver = web_driver.start(engine, path, touch_screen=True)
        except Unsupported as e:
            cls.no_touch = "%s: %s" % (engine, e)
            cls.driver = web_driver.start(engine, path)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.profile.__exit__()

    def tearDown(self):
        self.driver.clear_viewport()

    def show_all(self):
        for name in ("IDC_DIE_ADD_COL_ON", "IDC_ROLL_ADD_COL_ON", "IDC_SIZE_MULT_ON"):
            self.click(name)

    def test_targets_a_finger_can_hit_on_phones_and_tablets(self):
        report = []
        for width, height, big, small in VIEWPORTS:
            with self.subTest(width=width, height=height):
                self.step(self.driver.viewport, width, height, 3)
                self.load()
                if self.no_touch and not self.js(
                        "return document.documentElement.classList.contains('pip-touch')"):
                    self.skipTest(self.no_touch + "; with a mouse the window fits %dx%d as it"
                                  " is" % (width, height))
                self.show_all()
                self.assertEqual(self.js("return [innerWidth, devicePixelRatio]"), [width, 3])
                self.assertEqual(self.js("return matchMedia('(pointer: coarse)').matches"),
                                 not self.no_touch)
                self.assertEqual(self.js("return document.querySelector('.pip-window')"
                                         ".style.zoom"), "", "laid out, not scaled down")
                sizes = self.assert_finger_sized_and_uncovered(big, small)
                self.assertGreater(len(sizes), 60)
                right = self.js("return Math.max(...[...document.querySelectorAll("
                                "'[data-index]')].map(e => e.getBoundingClientRect().right))")
                self.assertLessEqual(right, width)
                smallest = lambda which: min(min(s[1], s[2]) for s in sizes if s[3] == which)
                report.append("%dx%d: value and push buttons %.0f px or more, the rest %.0f px"
                              % (width, height, smallest(True), smallest(False)))
                # The limit message's OK, then the notice once pipdesk has ended.
                self.click("IDC_SIZE_MULT")
                self.js("arguments[0].select(); document.execCommand('insertText', false, '300')",
                        self.el("IDC_SIZE_MULT"))
                self.wait(lambda: self.message() is not None, "the limit message")
                self.assert_finger_sized_and_uncovered(big, small)
                self.keys("Enter")
                self.driver.click(sel("IDCANCEL"))
                self.wait(lambda: self.js("return !!document.getElementById('pip-start-again')"),
                          "the notice that pipdesk has ended")
                self.assert_finger_sized_and_uncovered(big, small)
        if os.environ.get("PIP_WEB_REPORT"):
            print("\n" + "\n".join(report))

    def assert_finger_sized_and_uncovered(self, big, small):
        """Every target's size, nothing covered, no sideways scrolling; the sizes."""
        sizes = self.js(TARGET_SIZES)
        self.assertEqual([s for s in sizes if min(s[1], s[2]) < (big if s[3] else small) - 0.5],
                         [])
        self.assertEqual([s for s in self.js(SHOWN_AT_CENTRE) if not s[1]], [],
                         "nothing covers anything")
        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                             self.js("return innerWidth"), "no sideways scrolling")
        return sizes


class Desktop(Page):
    def test_a_desktop_keeps_the_template_geometry_centred(self):
        self.show_all()
        client = self.js("var r = document.querySelector('.pip-client').getBoundingClientRect();"
                         " return [r.left, r.top, r.width, r.height]")
        # Base units from the client area: 254 x 210 dialog units.
        bx, by = round(client[2] * 4 / 254), round(client[3] * 8 / 210)
        self.assertEqual([client[2], client[3]], [254 * bx // 4, 210 * by // 8])
        for name, (x, y, cx, cy) in TEMPLATE_RECTS.items():
            rect = self.js("var r = arguments[0].getBoundingClientRect();"
                           " return [r.left, r.top, r.width, r.height]", self.el(name))
            self.assertEqual([rect[0] - client[0], rect[1] - client[1], rect[2], rect[3]],
                             [x * bx // 4, y * by // 8, cx * bx // 4, cy * by // 8], name)
        self.assertEqual(self.js("return document.querySelector('.pip-window').style.zoom"), "")
        self.assertFalse(self.js("return document.documentElement.classList.contains('pip-touch')"))
        # Centred across; window and guide link together centred down the page.
        width, height = self.js("var d = document.documentElement;"
                                " return [d.clientWidth, d.clientHeight]")
        win = self.js("var r = document.querySelector('.pip-window').getBoundingClientRect();"
                      " return [r.left, r.right, r.top]")
        below = self.js("return document.querySelector('.pip-links').getBoundingClientRect()"
                        ".bottom")
        self.assertAlmostEqual(win[0], width - win[1], delta=1)
        self.assertGreater(win[2], 50)
        self.assertAlmostEqual(win[2], height - below, delta=12)

    show_all = Screens.show_all


if __name__ == "__main__":
    unittest.main()
