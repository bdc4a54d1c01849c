#!/usr/bin/python3
"""pipdesk in a real browser, on the site served from 127.0.0.1 by a server of the test's own:
the same tests in each engine (Chromium, Firefox, WebKit; web_driver.py drives them).

  pipdesk_web_test.py ENGINE SITE_DIR ROLL_EXPECT RESOURCE_H [TEST_NAME...]

Rolls are judged exactly: the test reads the page engine's generator state and asks
ROLL_EXPECT (the same panel built natively, on the memory window) what the panel shows after
the same actions from that state. PIP_WEB_CONTRACT_DIR names the window layer's contract test
page; PIP_WEB_REDEPLOY names two more builds of the site, "GUIDE_SITE:PROGRAM_SITE" (the
first with a changed guide, the second with a changed program too).
"""
import hashlib
import os
import re
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no byte-code cache in the source tree
import png_pixels  # noqa: E402
import web_driver  # noqa: E402
from web_driver import Element, Profile, Unsupported  # noqa: E402
from web_test_server import SiteServer  # noqa: E402

ENGINE = None
SITE, ROLL_EXPECT, RESOURCE_H = None, None, None
ID = {}  # resource names to ids, from panel/resource.h
# The panel shown, the program's: the page holds it drawn and busy until the program takes it over.
SHOWN = "return !!document.querySelector('.pip-window:not([hidden]):not([aria-busy])')"


def read_ids(path):
    for name, value in re.findall(r"constexpr int (\w+) = (\d+);", open(path).read()):
        ID[name] = int(value)
    ID["IDCANCEL"] = 2


def sel(name, offset=0):
    """The selector of control `name` (its id plus `offset`: the offset-th button of a column)."""
    return '[data-id="%d"]' % (ID[name] + offset)


def expected(state, *actions):
    """(parameters line, results text, [message texts], caption) of the native panel."""
    out = subprocess.run([ROLL_EXPECT, str(state), *actions], check=True, capture_output=True,
                         text=True).stdout
    params, results, messages, caption = out.split("\n--\n")
    return params, results, [m for m in messages.split("\n~~\n") if m], caption


def wait_for(cond, what, timeout=10):
    end = time.time() + timeout
    while True:
        value = cond()
        if value:
            return value
        if time.time() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class Browser(unittest.TestCase):
    """A test that starts browsers of the run's engine, each on a fresh private profile."""

    def browser(self, **options):
        profile = Profile()
        path = profile.__enter__()
        self.addCleanup(profile.__exit__)
        driver = web_driver.start(ENGINE, path, **options)
        self.addCleanup(driver.quit)
        return driver

    def step(self, fn, *args, **kwargs):
        """Takes a step the engine may not be able to take: skips the test, saying why."""
        try:
            return fn(*args, **kwargs)
        except Unsupported as e:
            self.skipTest("%s: %s" % (ENGINE, e))


class Shared:
    """The one browser and server of every Page test, started by the first, ended at exit."""

    server = driver = profile = None

    @classmethod
    def start(cls):
        if cls.driver is None:
            cls.server = SiteServer(SITE)
            cls.server.start()
            cls.profile = Profile()
            cls.driver = web_driver.start(ENGINE, cls.profile.__enter__())

    @classmethod
    def stop(cls):
        if cls.driver:
            cls.driver.quit()
            cls.driver = None
        if cls.server:
            cls.server.stop()
            cls.profile.__exit__()


class Page(Browser):
    """Tests on the panel, in the shared browser, the page loaded afresh for each."""

    server = driver = None

    @classmethod
    def setUpClass(cls):
        Shared.start()
        cls.server, cls.driver = Shared.server, Shared.driver
        cls.url = cls.server.origin + "/index.html"

    # --- helpers ---
    def setUp(self):
        self.load()

    def load(self):
        self.driver.get(self.url)
        self.wait(lambda: self.js(SHOWN))
        self.settle()  # the program has seeded its generator and waits for the person

    def js(self, script, *args):
        return self.driver.js(script, *args)

    def wait(self, cond, what="the page", timeout=10):
        return wait_for(cond, what, timeout)

    def el(self, name, offset=0):
        return Element(sel(name, offset))

    def shown(self, name):
        return self.js("var e = arguments[0]; return !!e && e.getClientRects().length > 0 &&"
                       " getComputedStyle(e).visibility !== 'hidden'", self.el(name))

    def value(self, name):
        """An edit's text: its value, or the text of a read-only text box."""
        return self.js("var e = arguments[0]; return e.value !== undefined ? e.value :"
                       " e.textContent", self.el(name))

    def state(self):
        return self.js("return Module._pip_generator_state() >>> 0")

    def settle(self):
        """Waits until the program has taken every queued event."""
        self.wait(lambda: self.js("return PipPageIdle()"), "the program to take its events")

    def click(self, name, offset=0):
        self.driver.click(sel(name, offset))
        self.settle()

    def keys(self, *keys):
        self.driver.keys(*keys)
        self.settle()

    def alt(self, letter):
        self.driver.chord("Alt", letter)
        self.settle()

    def paste(self, text):
        """Pastes `text` from the clipboard with Ctrl+V into the focused edit."""
        self.driver.paste(text)
        self.settle()

    def focused_index(self):
        return self.js("var a = document.activeElement; return a && a.dataset.index !== undefined"
                       " ? Number(a.dataset.index) : -1")

    def focused_is(self, selector):
        return self.js("return document.activeElement === document.querySelector(arguments[0])",
                       selector)

    def message(self):
        return self.js("var b = document.querySelector('.pip-message');"
                       "return b ? b.querySelector('.pip-message-text').textContent : null")

    def assert_panel(self, params, results):
        self.assertEqual(self.value("IDC_PARAMS"), params)
        self.assertEqual(self.value("IDC_RESULTS"), results)

    def guide_shown(self):
        return self.js("return !document.getElementById('pip-guide').hidden")

    def mark_drawn(self, selector):
        """Whether the focused element `selector` shows that it has the focus, as drawn: its
        pictures with the focus and without differ around its edge (the 8 pixels inside its
        border). A push button's face stays where it was. The edit's caret is hidden for the
        pictures: it blinks, and it is no mark."""
        self.assertTrue(self.focused_is(selector), selector + " has the focus")
        self.js("arguments[0].style.caretColor = 'transparent'", Element(selector))
        try:
            focused = png_pixels.pixels(self.driver.screenshot(selector))
            self.js("arguments[0].blur()", Element(selector))
            plain = png_pixels.pixels(self.driver.screenshot(selector))
        finally:
            self.js("arguments[0].style.caretColor = ''; arguments[0].focus()", Element(selector))
        height, width = len(plain), len(plain[0])
        self.assertEqual((len(focused), len(focused[0])), (height, width))
        edge = lambda x, y: min(x, y, width - 1 - x, height - 1 - y) < 8
        changed = [(x, y) for y in range(height) for x in range(width)
                   if focused[y][x] != plain[y][x]]
        if self.js("return arguments[0].matches('.pip-push')", Element(selector)):
            self.assertEqual([p for p in changed if not edge(*p)], [],
                             selector + ": the face does not move with the focus")
        return any(edge(*p) for p in changed)


class Session(Page):
    def test_start_up_line_and_controls(self):
        caption = self.js(
            "return document.querySelector('.pip-window .pip-caption-text').textContent")
        self.assertEqual(caption, expected(0)[3], "the caption bar, every blank as it stands")
        self.assertEqual(self.js("return document.title"), " ".join(caption.split()),
                         "the page title")
        indices = self.js("return [...document.querySelectorAll('[data-index]')]"
                          ".map(e => Number(e.dataset.index))")
        self.assertEqual(indices, list(range(76)), "76 controls, in template order")
        params, results = expected(0)[:2]
        self.assert_panel(params, results)
        self.assertEqual(results, "")
        self.assertIsNone(self.message())
        # The default choices are chosen; the hidden columns are hidden.
        checked = lambda name, offset: self.js(
            "return arguments[0].getAttribute('aria-checked')", self.el(name, offset))
        self.assertEqual(checked("IDC_SIZE_FIRST", 0), "false")
        self.assertEqual(checked("IDC_SIZE_FIRST", 3), "true")
        self.assertFalse(self.shown("IDC_SIZE_MULT"))
        self.assertFalse(self.shown("IDC_DIE_ADD_FIRST"))

    def test_choose_and_roll_judged_exactly(self):
        state = self.state()
        actions = ["click=%d" % (ID["IDC_SIZE_FIRST"] + 8), "click=%d" % (ID["IDC_COUNT_FIRST"] + 11),
                   "click=%d" % ID["IDC_ROLL_ADD_COL_ON"], "click=%d" % (ID["IDC_ROLL_ADD_FIRST"] + 4),
                   "click=%d" % ID["IDC_ROLL_MINUS"], "click=%d" % ID["IDC_ROLL"]]
        for a in actions:
            self.driver.click('[data-id="%s"]' % a[6:])
        self.settle()
        params, results = expected(state, *actions)[:2]
        self.assertIn("20", params)
        self.assertNotEqual(results, "")
        self.assert_panel(params, results)
        # Once more by Return and by Alt+R: each a roll on from the same generator.
        self.keys("Enter")
        self.alt("r")
        params, results = expected(state, *actions, "click=%d" % ID["IDC_ROLL"],
                                      "click=%d" % ID["IDC_ROLL"])[:2]
        self.assert_panel(params, results)

    def test_a_tap_works_like_a_click(self):
        state = self.state()
        self.js("window.pipTestPointers = []; document.addEventListener('pointerdown',"
                " e => pipTestPointers.push(e.pointerType), true)")
        self.step(self.driver.tap, sel("IDC_ROLL"))
        self.settle()
        self.assertEqual(self.js("return pipTestPointers"), ["touch"], "a finger's tap")
        self.assert_panel(*expected(state, "click=%d" % ID["IDC_ROLL"])[:2])

    def test_multipliers_typed_and_pasted_with_the_limit_message(self):
        self.click("IDC_SIZE_MULT_ON")
        self.assertTrue(self.shown("IDC_SIZE_MULT"))
        self.click("IDC_SIZE_MULT")
        self.keys("End", "Backspace", "a", "3", "-", "0")
        self.assertEqual(self.value("IDC_SIZE_MULT"), "30", "letters and signs are refused")
        # A paste from the clipboard (Ctrl+V) that would leave anything but digits is refused
        # whole; so is the same text committed at once, as an input method does (where the
        # engine's driver can do that).
        self.paste("5x")
        self.assertEqual(self.value("IDC_SIZE_MULT"), "30")
        try:
            self.driver.insert_text("5x")
            self.settle()
            self.assertEqual(self.value("IDC_SIZE_MULT"), "30")
        except Unsupported:
            pass  # the paste above took the same path
        self.assertIsNone(self.message())
        # "30" then "0": 300 is above the limit. The box shows before the edit is rewritten.
        self.driver.keys("0")
        self.wait(lambda: self.message() is not None, "the limit message")
        self.assertEqual(self.value("IDC_SIZE_MULT"), "300")
        state_actions = ["click=%d" % ID["IDC_SIZE_MULT_ON"], "clear=%d" % ID["IDC_SIZE_MULT"],
                         "type=%d:300" % ID["IDC_SIZE_MULT"]]
        params, _, messages, _ = expected(0, *state_actions)
        self.assertEqual([self.message()], messages[-1:])
        self.assertEqual(self.js("return document.querySelector('.pip-message')"
                                 ".getAttribute('role')"), "alertdialog")
        ok = ".pip-message button"
        self.assertEqual(self.js("return document.querySelector(arguments[0]).textContent", ok),
                         "OK")
        self.assertTrue(self.focused_is(ok))
        self.driver.keys("Tab")
        self.driver.chord("Shift", "Tab")
        self.assertTrue(self.focused_is(ok), "focus stays inside the box")
        self.assertEqual(self.js("return document.querySelector('.pip-window').inert"), True)
        self.keys("Escape")
        self.assertIsNone(self.message())
        self.assertEqual(self.value("IDC_SIZE_MULT"), "250")
        self.assertEqual(self.value("IDC_PARAMS"), params)
        self.assertTrue(self.shown("IDC_ROLL"), "Esc closed the box, not pipdesk")
        # The count multiplier pasted whole above the limit; Return closes the box.
        self.click("IDC_COUNT_MULT_ON")
        self.click("IDC_COUNT_MULT")
        self.keys("End", "Backspace")
        self.paste("999")
        self.wait(lambda: self.message() is not None, "the second limit message")
        self.keys("Enter")
        self.assertIsNone(self.message())
        params, _, messages, _ = expected(0, *state_actions, "click=%d" % ID["IDC_COUNT_MULT_ON"],
                                          "clear=%d" % ID["IDC_COUNT_MULT"],
                                          "type=%d:999" % ID["IDC_COUNT_MULT"])
        self.assertEqual(len(messages), 2)
        self.assertEqual(self.value("IDC_COUNT_MULT"), "250")
        self.assertEqual(self.value("IDC_PARAMS"), params)

    def test_clear_restores_the_defaults(self):
        self.click("IDC_SIZE_FIRST", 11)
        self.click("IDC_DIE_ADD_COL_ON")
        self.click("IDC_ROLL")
        self.assertNotEqual(self.value("IDC_RESULTS"), "")
        self.click("IDC_CLEAR")
        params, results = expected(0)[:2]
        self.assert_panel(params, results)
        self.assertFalse(self.shown("IDC_DIE_ADD_FIRST"))
        # Alt+C clears too.
        self.click("IDC_ROLL")
        self.alt("c")
        self.assert_panel(params, results)

    def assert_ended(self):
        self.wait(lambda: self.js("return !!document.getElementById('pip-start-again')"),
                  "the notice that pipdesk has ended")
        self.assertIn("pipdesk has ended", self.js("return document.body.textContent"))
        self.assertFalse(self.js("return !!document.querySelector('.pip-window')"))

    def test_exit_esc_and_close_end_pipdesk_which_starts_again(self):
        for end in (lambda: self.driver.click(sel("IDCANCEL")), lambda: self.keys("Escape"),
                    lambda: self.alt("x"),
                    lambda: self.driver.click(".pip-window .pip-close")):
            self.load()
            self.click("IDC_SIZE_FIRST", 0)
            end()
            self.assert_ended()
        self.driver.click("#pip-start-again")
        self.wait(lambda: self.js(SHOWN))
        self.assertEqual(self.value("IDC_PARAMS"), expected(0)[0], "the defaults again")

    def test_a_page_opened_as_a_file_says_why_it_cannot_start(self):
        self.driver.get("file://" + os.path.abspath(os.path.join(SITE, "index.html")))
        if ENGINE == "firefox":
            # Firefox lets a page opened as a file load the files beside it: pipdesk runs.
            self.wait(lambda: self.js(SHOWN), "the panel")
            return
        text = self.wait(lambda: self.js("var p = document.querySelector('[role=alert]');"
                                         " return p && p.textContent"), "the reason")
        self.assertEqual(text, "pipdesk cannot start here: the page was opened as a file."
                               " Open it from a web server.")

    def test_help_shows_the_guide_in_the_page(self):
        guide = read(SITE, "dice.txt")
        # The page's own guide, not the desktop's.
        self.assertIn("1. THE PAGE", guide)
        self.assertNotIn("/usr/games", guide)
        self.assertFalse(self.guide_shown())
        self.keys("F1")
        self.wait(lambda: self.guide_shown() and self.js(
            "return document.getElementById('pip-guide-text').textContent") == guide,
            "the guide's text")
        self.driver.click("#pip-guide-close")
        self.assertFalse(self.guide_shown())
        self.driver.click("#pip-guide-link")
        self.wait(self.guide_shown, "the guide from its link")

    def test_esc_in_the_guide_closes_the_guide_and_pipdesk_goes_on(self):
        self.click("IDC_SIZE_FIRST", 0)
        params = self.value("IDC_PARAMS")
        for open_guide in (lambda: self.keys("F1"), lambda: self.driver.click("#pip-guide-link")):
            open_guide()
            self.wait(self.guide_shown, "the guide")
            self.driver.click("#pip-guide-text")  # reading it: the focus is in the guide
            self.keys("Escape")
            self.assertFalse(self.guide_shown(), "Esc closed the guide")
            self.assertTrue(self.js(SHOWN), "pipdesk goes on")
            self.assertEqual(self.value("IDC_PARAMS"), params)
        # With the guide open and the focus back on the panel, Esc closes the guide first.
        self.keys("F1")
        self.wait(self.guide_shown, "the guide")
        self.driver.click(sel("IDC_SIZE_FIRST", 0))
        self.keys("Escape")
        self.assertFalse(self.guide_shown())
        self.assertTrue(self.js(SHOWN))
        # Once the guide is closed, Esc ends pipdesk as before.
        self.keys("Escape")
        self.assert_ended()


def contrast(a, b):
    """WCAG contrast ratio of two CSS rgb() colours."""
    def luminance(css):
        channels = [int(v) / 255 for v in re.findall(r"[\d.]+", css)[:3]]
        lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


class Look(Page):
    def test_chosen_buttons_stand_out_and_edges_are_bevelled(self):
        face = lambda e: self.js("return getComputedStyle(arguments[0]).backgroundColor", e)
        chosen = self.el("IDC_SIZE_FIRST", 3)
        plain = self.el("IDC_SIZE_FIRST")
        self.assertGreaterEqual(contrast(face(chosen), face(plain)), 3.0)
        sign = self.el("IDC_DIE_PLUS")  # hidden at start: the same rule holds once shown
        self.click("IDC_DIE_ADD_COL_ON")
        self.assertGreaterEqual(contrast(face(sign), face(self.el("IDC_DIE_MINUS"))), 3.0)
        for name in ("IDC_ROLL", "IDC_SIZE_FIRST", "IDC_SIZE_MULT_ON", "IDC_RESULTS"):
            shadow = self.js("return getComputedStyle(arguments[0].matches('.pip-check') ?"
                             " arguments[0].querySelector('.pip-box') : arguments[0]).boxShadow",
                             self.el(name))
            self.assertIn("inset", shadow, name + " has 3-D edges")


    def test_the_results_box_draws_its_scroll_bars(self):
        # The bars stand along the right and bottom edges inside the box's 2-pixel bevel;
        # their track is drawn, never left as a blank white strip.
        box = sel("IDC_RESULTS")
        bar = self.js("var e = arguments[0]; return [e.offsetWidth - e.clientWidth,"
                      " e.offsetHeight - e.clientHeight]", Element(box))
        rows = png_pixels.pixels(self.driver.screenshot(box))
        height, width = len(rows), len(rows[0])
        if bar[0] < 4:
            return  # bars that float over the text (GTK's overlay bars) take no strip
        right = [rows[y][width - 2 - bar[0] // 2] for y in range(4, height - bar[1] - 4)]
        bottom = [rows[height - 2 - bar[1] // 2][x] for x in range(4, width - bar[0] - 4)]
        for name, strip in (("right", right), ("bottom", bottom)):
            self.assertNotEqual(set(strip), {(255, 255, 255)}, "the %s scroll bar" % name)


class Keyboard(Page):
    # Template indices of the start-up panel's tab stops: "6" of the size column, "1" of the
    # count column, the parameters line, the results, Roll 'em, Exit, the two multiplier boxes,
    # the four Enable boxes and Clear. Frames take no focus; hidden columns are no stops.
    START_STOPS = [4, 26, 43, 45, 46, 47, 48, 49, 64, 65, 66, 67, 74]

    def tab(self, shift=False):
        if shift:
            self.driver.chord("Shift", "Tab")
        else:
            self.driver.keys("Tab")
        return self.focused_index()

    def test_tab_visits_the_tab_stops_in_template_order(self):
        # The focus starts on the chosen size; Tab goes on to the page's own link after the last.
        seen = [self.focused_index()] + [self.tab() for _ in range(12)]
        self.assertEqual(seen, self.START_STOPS)
        self.tab()
        self.assertEqual(self.js("return document.activeElement.id"), "pip-guide-link")
        back = [self.tab(shift=True) for _ in range(13)]
        self.assertEqual(back, self.START_STOPS[::-1])
        # With every column and the size multiplier shown, "2" and the roll's "-" chosen, each
        # column is still one stop, at its choice: the size at "2", the others at "0", "1",
        # "0", the sign pairs at "+" and "-".
        for name in ("IDC_DIE_ADD_COL_ON", "IDC_ROLL_ADD_COL_ON", "IDC_SIZE_MULT_ON"):
            self.click(name)
        self.click("IDC_SIZE_FIRST", 8)
        self.click("IDC_ROLL_MINUS")
        self.driver.click(sel("IDC_SIZE_FIRST"))  # "2" chosen, the focus in the size column
        self.settle()
        seen = [self.focused_index()] + [self.tab() for _ in range(17)]
        self.assertEqual(seen, [1, 14, 26, 39, 43, 45, 46, 47, 48, 49, 51, 64, 65, 66, 67, 70, 73,
                                74])

    def test_every_tab_stop_shows_that_it_has_the_focus(self):
        # From the stop the panel focuses as it starts, before any key, then by Tab; on past
        # the panel to the page's link and, with the guide open, its close button and text.
        element = "[data-pip-test-focus]"
        for at in [self.focused_index()] + [self.tab() for _ in range(12)]:
            self.js("document.querySelectorAll('[data-pip-test-focus]').forEach(e =>"
                    " e.removeAttribute('data-pip-test-focus'));"
                    " document.activeElement.setAttribute('data-pip-test-focus', '')")
            self.assertTrue(self.mark_drawn(element), "stop %d draws a focus mark" % at)
        self.js("window.pipShowGuide()")
        for page_stop in ("#pip-guide-link", "#pip-guide-close", "#pip-guide-text"):
            self.driver.keys("Tab")
            self.assertTrue(self.mark_drawn(page_stop), page_stop + " draws a focus mark")

    def test_a_pointer_takes_the_focus_without_a_mark_and_a_key_brings_it_back(self):
        two, four = sel("IDC_SIZE_FIRST"), sel("IDC_SIZE_FIRST", 1)
        self.click("IDC_SIZE_FIRST")
        self.assertFalse(self.mark_drawn(two), "a clicked button shows no mark")
        self.keys("ArrowDown")
        self.assertTrue(self.mark_drawn(four), "after a key the focus is drawn again")
        # An edit shows that it takes the typing however it got the focus.
        self.click("IDC_PARAMS")
        self.assertTrue(self.mark_drawn(sel("IDC_PARAMS")), "a clicked edit")
        # The limit message's OK: unmarked after a paste by the mouse, marked after typing.
        ok = ".pip-message .pip-ok"
        self.click("IDC_SIZE_MULT_ON")
        self.click("IDC_SIZE_MULT")
        self.js("arguments[0].select(); document.execCommand('insertText', false, '300')",
                self.el("IDC_SIZE_MULT"))
        self.wait(lambda: self.message() is not None, "the limit message")
        self.assertFalse(self.mark_drawn(ok), "OK after the mouse")
        self.keys("Enter")
        self.assertIsNone(self.message())
        self.keys("End", "Backspace", "Backspace", "Backspace")
        self.driver.keys("3", "0", "0")
        self.wait(lambda: self.message() is not None, "the limit message")
        self.assertTrue(self.mark_drawn(ok), "OK after keys")
        self.keys("Enter")
        # The notice once pipdesk has ended by its keys: its button is drawn focused.
        self.alt("x")
        self.wait(lambda: self.js("return !!document.getElementById('pip-start-again')"),
                  "the notice that pipdesk has ended")
        self.assertTrue(self.mark_drawn("#pip-start-again"))

    def focused_id(self):
        return self.js("return document.activeElement.dataset.id")

    def test_space_and_the_arrow_keys_within_a_column(self):
        state = self.state()
        first, six = ID["IDC_SIZE_FIRST"], ID["IDC_SIZE_FIRST"] + 3
        self.click("IDC_SIZE_FIRST", 3)
        self.keys("ArrowDown")  # "8" is focused and chosen
        self.assertEqual(self.focused_id(), str(six + 1))
        self.keys("ArrowUp", "ArrowUp")  # "6", then "4"
        self.keys(" ")  # "4" once more
        actions = ["click=%d" % i for i in (six, six + 1, six, six - 1, six - 1)]
        params = expected(state, *actions)[0]
        self.assertEqual(self.value("IDC_PARAMS"), params)
        self.assertIn("4-sided", params)
        # At the top of the column the arrow wraps to its bottom.
        self.click("IDC_SIZE_FIRST", 0)
        self.keys("ArrowUp")
        self.assertEqual(self.focused_id(), str(first + 11))
        self.assertIn("100-sided", self.value("IDC_PARAMS"))
        # Space on a check box toggles it (the browser's own activation of a focused button).
        self.click("IDC_SIZE_MULT_ON")
        self.assertTrue(self.shown("IDC_SIZE_MULT"))
        self.keys(" ")
        self.assertFalse(self.shown("IDC_SIZE_MULT"))

    def test_return_on_a_focused_push_button_presses_that_button(self):
        # Return rolls from anywhere but a push button, which presses itself: a focused
        # Clear clears (no roll), a focused Exit ends pipdesk.
        self.click("IDC_SIZE_FIRST", 11)
        self.click("IDC_ROLL")
        self.assertNotEqual(self.value("IDC_RESULTS"), "")
        state = self.state()
        self.js("arguments[0].focus()", self.el("IDC_CLEAR"))
        self.keys("Enter")
        self.assert_panel(*expected(0)[:2])
        self.assertEqual(self.state(), state, "no dice were thrown")
        self.js("arguments[0].focus()", self.el("IDCANCEL"))
        self.keys("Enter")
        self.wait(lambda: self.js("return !!document.getElementById('pip-start-again')"),
                  "the notice that pipdesk has ended")


class Accessibility(Page):
    """What a screen reader gets: each control's role and name as the browser's accessibility
    gives them, in every engine. Their states and values come from the browser's tree where
    the driver shows it (Chromium); Firefox's and WebKit's drivers tell an element's role and
    name but no state or value, so there those are read as the page gives them to the
    browser, its ARIA and its edits' values through the DOM."""

    def ax_nodes(self):
        """(role, name) -> [node] of Chromium's accessibility tree, ignored nodes left out;
        None where the driver shows no such tree."""
        seen = {}
        try:
            nodes = self.driver.accessibility_tree()
        except Unsupported:
            return None
        for n in nodes:
            if n.get("ignored"):
                continue
            role = n.get("role", {}).get("value")
            name = n.get("name", {}).get("value", "")
            seen.setdefault((role, name), []).append(n)
        return seen

    def counts(self, pairs):
        return self.step(self.driver.accessible_counts, list(pairs))

    @staticmethod
    def prop(node, name):
        for p in node.get("properties", []):
            if p["name"] == name:
                return p["value"].get("value")
        return None

    def aria(self, selector, attribute):
        return self.js("var e = document.querySelector(arguments[0]);"
                       " return e && e.getAttribute(arguments[1])", selector, attribute)

    def live_text(self):
        return self.js("var l = document.querySelector('[role=status][aria-live=polite]');"
                       " return l ? l.textContent : null")

    def test_roles_and_names_in_the_browsers_accessibility_view(self):
        for name in ("IDC_DIE_ADD_COL_ON", "IDC_ROLL_ADD_COL_ON"):
            self.click(name)  # every column shown
        named = [("radiogroup", "Size of Die"), ("radiogroup", "Number of Dice"),
                 ("radiogroup", "Add to each Die"), ("radiogroup", "Add to each roll"),
                 ("radiogroup", "Sign of Add to each Die"),
                 ("radiogroup", "Sign of Add to each roll"),
                 ("radio", "100"), ("radio", "20"), ("radio", "6"),
                 ("checkbox", "Enable Size of Die"), ("checkbox", "Enable Number of Dice"),
                 ("checkbox", "Enable Add to each Die"),
                 ("checkbox", "Enable Add to each roll"),
                 ("checkbox", "Enable Multiply die size"),
                 ("checkbox", "Enable Multiply number of dice"),
                 ("button", "Roll 'em"), ("button", "Exit"), ("button", "Clear"),
                 ("textbox", "Your Parameters"), ("textbox", "Results")]
        unnamed = [("checkbox", "Enable"), ("radiogroup", "Add to")]
        counts = self.counts(named + unnamed)
        for role, name in named:
            self.assertGreaterEqual(counts[(role, name)], 1, "%s named %r" % (role, name))
            if role != "radio":  # "20" is a size and a count
                self.assertEqual(counts[(role, name)], 1, "one %s named %r" % (role, name))
        self.assertEqual(counts[("checkbox", "Enable")], 0, "no box is only \"Enable\"")
        self.assertEqual(counts[("radiogroup", "Add to")], 0)
        seen = self.ax_nodes()
        if seen is not None:
            six = [n for n in seen[("radio", "6")] if self.prop(n, "checked") == "true"]
            self.assertEqual(len(six), 1, "the chosen size reads as checked")
            params = seen[("textbox", "Your Parameters")][0].get("value", {}).get("value")
        else:
            six = sel("IDC_SIZE_FIRST", 3)
            self.assertEqual(self.driver.text(six), "6")
            self.assertEqual(self.aria(six, "aria-checked"), "true",
                             "the chosen size reads as checked")
            params = self.value("IDC_PARAMS")
        # The parameters line reads as its text.
        self.assertEqual(params, expected(0)[0])
        # The captions on screen are as they were.
        self.assertEqual(self.driver.text(sel("IDC_ROLL_ADD_COL_ON")), "Enable")

    def test_a_multiplier_reads_whole_and_the_limit_message_in_full(self):
        self.click("IDC_SIZE_MULT_ON")
        self.click("IDC_SIZE_MULT")
        self.keys("End", "Backspace")
        self.driver.keys("3", "0", "0")
        self.wait(lambda: self.message() is not None, "the limit message")
        box = ("alertdialog", "Oh Oh")
        self.assertEqual(self.counts([box])[box], 1,
                         "the message box is an alert dialog named by its caption")
        text = " ".join(expected(0, "click=%d" % ID["IDC_SIZE_MULT_ON"],
                                 "clear=%d" % ID["IDC_SIZE_MULT"],
                                 "type=%d:300" % ID["IDC_SIZE_MULT"])[2][-1].split())
        seen = self.ax_nodes()
        if seen is not None:
            description = seen[box][0].get("description", {}).get("value")
        else:
            description = self.js("var b = document.querySelector('.pip-message');"
                                  " var d = document.getElementById("
                                  "b.getAttribute('aria-describedby'));"
                                  " return d && d.textContent.split(/\\s+/).join(' ')")
        self.assertEqual(description, text, "its text is read whole")
        self.keys("Enter")
        edit = ("textbox", "Multiply die size")
        self.assertEqual(self.counts([edit])[edit], 1)
        seen = self.ax_nodes()
        value = (seen[edit][0].get("value", {}).get("value") if seen is not None
                 else self.value("IDC_SIZE_MULT"))
        self.assertEqual(value, "250")

    def test_a_roll_is_told_in_the_live_region_and_the_focus_stays(self):
        state = self.state()
        self.assertEqual(self.live_text(), "")
        self.driver.click(sel("IDC_ROLL"))
        self.settle()
        results = expected(state, "click=%d" % ID["IDC_ROLL"])[1]
        total, average = results.split("\n")[-2:]
        told = "%s, %s" % (" ".join(total.split()), " ".join(average.split()))
        self.assertRegex(told, r"^Total = \d+, Average = \d+\.\d{4}$")
        self.wait(lambda: self.live_text() == told, "the roll told in the live region")
        self.assertTrue(self.focused_is(sel("IDC_ROLL")))
        status = ("status", None)
        self.assertEqual(self.counts([status])[status], 1, "one status region")
        seen = self.ax_nodes()
        if seen is not None:
            regions = [n for (role, _), ns in seen.items() if role == "status" for n in ns]
            self.assertEqual([self.prop(n, "live") for n in regions], ["polite"])
            self.assertTrue(any(name == told for (_, name) in seen), "the tree holds the words")
        else:
            self.assertEqual(self.aria("[role=status]", "aria-live"), "polite")


class NarrowScreen(Page):
    def test_every_control_inside_a_phone_viewport(self):
        for width, height in ((360, 640), (640, 360)):  # portrait, then landscape
            with self.subTest(width=width, height=height):
                self.inside_viewport(width, height)

    def inside_viewport(self, width, height):
        self.step(self.driver.viewport, width, height, 3)
        try:
            self.load()
            self.click("IDC_DIE_ADD_COL_ON")
            self.click("IDC_ROLL_ADD_COL_ON")
            self.click("IDC_SIZE_MULT_ON")
            self.click("IDC_COUNT_MULT_ON")
            # Inside the width; the page scrolls down to what lies below the screen.
            outside = self.js(
                "return [...document.querySelectorAll('[data-index]')].filter(e =>"
                " e.offsetParent !== null).map(e => [e.dataset.index, e.getBoundingClientRect()])"
                ".filter(([i, r]) => r.left < 0 || r.top + scrollY < 0 || r.right > innerWidth ||"
                " r.bottom + scrollY > document.documentElement.scrollHeight).map(([i]) => i)")
            self.assertEqual(outside, [])
            self.assertEqual(self.js("return innerWidth"), width)
            self.assertGreater(self.js("return devicePixelRatio"), 2)
        finally:
            self.driver.clear_viewport()


@unittest.skipUnless(os.environ.get("PIP_WEB_CONTRACT_DIR"), "PIP_WEB_CONTRACT_DIR names no test page")
class Contract(Browser):
    """The window layer's contract test (toolkit/web/web_site_test.cpp), run in the page. It
    asks for typing and pastes through window.pipTestAsk; this test does them with real keys
    and the real clipboard, so that they take the page's own path for them."""

    def test_the_page_realisation_keeps_the_site_contract(self):
        server = SiteServer(os.environ["PIP_WEB_CONTRACT_DIR"])
        server.start()
        self.addCleanup(server.stop)
        driver = self.browser()
        driver.get(server.origin + "/web_site_test.html")
        end = time.time() + 60
        while time.time() < end:
            ask = driver.js("return window.pipTestExit !== undefined ? 'done' :"
                            " window.pipTestAsk || null")
            if ask == "done":
                break
            if ask:
                self.do(driver, ask)
            else:
                time.sleep(0.02)
        log = "\n".join(driver.js("return window.pipLog || []"))
        self.assertIn("[  PASSED  ]", log, log)
        self.assertNotIn("[  FAILED  ]", log, log)
        self.assertEqual(driver.js("return window.pipTestExit"), 0, log)

    @staticmethod
    def do(driver, ask):
        """Types or pastes ask["text"] into the element ask["selector"] over its characters
        [ask["from"], ask["to"]): from -1 is the end of its text, -2 the caret as it stands."""
        driver.js("var e = document.querySelector(arguments[0]), from = arguments[1],"
                  " to = arguments[2]; if (!e) return;"
                  " if (!e.setSelectionRange) { if (document.activeElement)"
                  " document.activeElement.blur(); return; }"
                  " e.focus(); if (from === -2) return; if (from === -1) from = to ="
                  " e.value.length; e.setSelectionRange(from, to);",
                  ask["selector"], ask.get("from", -1), ask.get("to", -1))
        if ask["how"] == "paste":
            driver.paste(ask["text"])
        else:
            driver.keys(*ask["text"])
        driver.js("window.pipTestAsk = null; window.pipTestDone();")


class Offline(Browser):
    def test_starts_with_the_server_stopped_after_a_first_load(self):
        server = SiteServer(SITE)
        server.start()
        self.addCleanup(server.stop)
        driver = self.browser()
        url = server.origin + "/index.html"
        driver.get(url)
        self.assertTrue(driver.js(
            "var sw = navigator.serviceWorker; return sw.ready.then(function () {"
            " return sw.controller || new Promise(function (done) {"
            " sw.addEventListener('controllerchange', done); }); }).then(function () {"
            " return !!sw.controller; })"), "the service worker took the page")
        server.stop()
        driver.get(url)
        wait_for(lambda: driver.js(SHOWN), "the panel with no network")
        self.assertEqual(driver.js("return document.querySelectorAll('[data-index]').length"), 76)
        manifest = driver.js("return fetch('manifest.webmanifest').then(r => r.json())")
        self.assertEqual(manifest["name"], "pipdesk")


class CannotStart(Browser):
    """A page that cannot start says why, each cause in a sentence of its own, in place of
    "Starting pipdesk...". The host sends no service worker and lets nothing be kept, so
    that each case is served afresh."""

    ALERT = ("var p = document.querySelector('#pip-desk [role=alert]');"
             " return p && p.textContent")
    START = "pipdesk cannot start here: "

    def serve(self):
        server = SiteServer(SITE, "no-store")
        server.override["/sw.js"] = (404, b"")
        server.start()
        self.addCleanup(server.stop)
        return server

    def reason(self, driver, url):
        driver.get(url)
        return wait_for(lambda: driver.js(self.ALERT), "the reason", timeout=15)

    def test_each_cause_its_own_sentence(self):
        server = self.serve()
        driver = self.browser()
        url = server.origin + "/index.html"
        page = read(SITE, "index.html").encode()
        with open(os.path.join(SITE, "pipdesk.wasm"), "rb") as f:
            wasm = f.read()
        damaged = bytearray(wasm)
        damaged[len(wasm) // 2:len(wasm) // 2 + 64] = b"\xff" * 64  # inside the code
        no_wasm = page.replace(b'<script src="page.js"',
                               b'<script>delete window.WebAssembly;</script><script src="page.js"')
        policy = {"Content-Security-Policy": "script-src 'self'"}
        # pipdesk.js missing comes first: each later case, and the page that starts at the
        # end, must get the script the host sends then (WebKit kept a preloaded script that
        # had failed for every later load of the browser, whatever the host answered).
        cases = [
            ("pipdesk.js missing", {"/pipdesk.js": (404, b"")},
             "the server answers 404 for pipdesk.js."),
            ("pipdesk.js empty", {"/pipdesk.js": (200, b"")}, "pipdesk.js could not be run."),
            ("WebAssembly removed", {"/index.html": (200, no_wasm)},
             "this browser runs no WebAssembly (it may be turned off)."),
            ("a policy without wasm-unsafe-eval", {"/index.html": (200, None, policy)},
             "the page's security policy does not allow WebAssembly"
             " (it needs 'wasm-unsafe-eval')."),
            ("pipdesk.wasm missing", {"/pipdesk.wasm": (404, b"")},
             "the server answers 404 for pipdesk.wasm."),
            ("pipdesk.wasm empty", {"/pipdesk.wasm": (200, b"")},
             "the server sends pipdesk.wasm empty."),
            ("pipdesk.wasm truncated", {"/pipdesk.wasm": (200, wasm[:len(wasm) // 2])},
             "the server sends pipdesk.wasm cut short."),
            ("pipdesk.wasm corrupted", {"/pipdesk.wasm": (200, bytes(damaged))},
             "the server sends pipdesk.wasm damaged (it does not compile)."),
        ]
        for what, override, sentence in cases:
            with self.subTest(what):
                server.override.update(override)
                try:
                    self.assertEqual(self.reason(driver, url), self.START + sentence)
                    self.assertEqual(driver.js("return document.getElementById('pip-desk')"
                                               ".innerText.trim()"), self.START + sentence,
                                     "the reason alone")
                finally:
                    for path in override:
                        del server.override[path]
        # The same host, to the same browser, serves the page that starts.
        driver.get(url)
        wait_for(lambda: driver.js(SHOWN), "the panel")

    def test_a_browser_with_webassembly_turned_off(self):
        options = {"chromium": {"chromium_args": ["--js-flags=--jitless"]},
                   "firefox": {"firefox_prefs": {"javascript.options.wasm": False}}}
        if ENGINE not in options:
            self.skipTest("%s: no way to turn WebAssembly off" % ENGINE)
        server = self.serve()
        driver = self.browser(**options[ENGINE])
        self.assertEqual(self.reason(driver, server.origin + "/index.html"),
                         self.START + "this browser runs no WebAssembly (it may be turned off).")

    def test_with_javascript_off_the_page_says_it_needs_it(self):
        server = self.serve()
        driver = self.step(self.browser, scripts=False)
        driver.get(server.origin + "/index.html")
        self.assertEqual(driver.text("#pip-desk"), "pipdesk needs JavaScript.")


@unittest.skipUnless(os.environ.get("PIP_WEB_REDEPLOY"), "PIP_WEB_REDEPLOY names no new sites")
class Redeploy(Browser):
    """A returning visitor gets each new site by the second load after its deploy, from a host
    that sends only Last-Modified and from one that lets every file be kept for an hour."""

    def test_a_new_guide_and_then_a_new_program_reach_a_returning_visitor(self):
        guide_site, program_site = os.environ["PIP_WEB_REDEPLOY"].split(":")
        for caching in ("last-modified", "max-age"):
            with self.subTest(caching=caching):
                self.visit(caching, guide_site, program_site)

    def test_the_worker_keeps_every_file_of_the_site(self):
        for site in (SITE, *os.environ["PIP_WEB_REDEPLOY"].split(":")):
            # The site's worker is minified: var FILES=[{url:"page.js",rev:"0123456789abcdef"},...];
            table = re.search(r"var FILES ?= ?(\[.*?\]);", read(site, "sw.js")).group(1)
            listed = dict(re.findall(
                r"\{url: ?[\"']([^\"']+)[\"'], ?rev: ?[\"']([0-9a-f]{16})[\"']\}", table))
            files = sorted(os.path.relpath(os.path.join(d, f), site)
                           for d, _, names in os.walk(site) for f in names)
            self.assertEqual(sorted([*listed, "sw.js"]), files, site)
            # Each revision is of the file as the site serves it (minified where it is).
            for name, rev in listed.items():
                with open(os.path.join(site, name), "rb") as f:
                    self.assertEqual(hashlib.sha256(f.read()).hexdigest()[:16], rev, name)

    def visit(self, caching, guide_site, program_site):
        server = SiteServer(SITE, caching)
        server.start()
        self.addCleanup(server.stop)
        driver = self.browser()
        url = server.origin + "/index.html"
        self.load_twice(driver, url, SITE)
        self.assertEqual(self.guide(driver), read(SITE, "dice.txt"))
        self.assertFalse(driver.js("return typeof Module._pip_redeployed === 'function'"))
        for site in (guide_site, program_site):
            server.root = site
            self.load_twice(driver, url, site)
            self.assertEqual(self.guide(driver), read(site, "dice.txt"), "the new guide")
            for name in ("index.html", "page.js", "pipdesk.js", "sw.js"):
                self.assertEqual(driver.js("return fetch(arguments[0]).then(r => r.text())", name),
                                 read(site, name), name + " as the page gets it")
        self.assertTrue(driver.js("return typeof Module._pip_redeployed === 'function'"),
                        "the page runs the new program")

    def load_twice(self, driver, url, site):
        """Loads the page, lets the worker of `site` take over, and loads it again."""
        worker = re.search(r"var SITE ?= ?[\"']([^\"']+)[\"']", read(site, "sw.js")).group(1)
        driver.get(url)
        wait_for(lambda: driver.js(SHOWN), "the panel")
        wait_for(lambda: driver.js("return caches.keys().then(k => k.join(' ') === arguments[0]"
                                   " && !!navigator.serviceWorker.controller)", worker),
                 "the service worker of the new site", timeout=20)
        driver.get(url)
        wait_for(lambda: driver.js(SHOWN), "the panel")
        # The visit is over once the check for a newer site that the load asked for is: a
        # deploy while it runs would be a deploy during the visit.
        driver.js("return navigator.serviceWorker.getRegistration().then(r => r.update())")

    @staticmethod
    def guide(driver):
        driver.js("window.pipShowGuide()")
        return wait_for(lambda: driver.js(
            "var t = document.getElementById('pip-guide-text').textContent;"
            " return /^Loading/.test(t) ? null : t"), "the guide")


def read(site, name):
    with open(os.path.join(site, name), encoding="utf-8") as f:
        return f.read()


if __name__ == "__main__":
    if len(sys.argv) < 5 or sys.argv[1] not in web_driver.ENGINES:
        sys.exit(__doc__)
    ENGINE, SITE, ROLL_EXPECT, RESOURCE_H = sys.argv[1:5]
    read_ids(RESOURCE_H)
    # The other browser test files share this page server and these helpers.
    sys.modules.setdefault("pipdesk_web_test", sys.modules[__name__])
    from layout_web_test import *  # noqa: E402,F401,F403
    from predraw_web_test import *  # noqa: E402,F401,F403
    try:
        unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
    finally:
        Shared.stop()
        web_driver.WebKit.stop_display()
