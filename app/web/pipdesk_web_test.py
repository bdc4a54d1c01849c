#!/usr/bin/python3
"""pipdesk in a real browser: Debian's chromium through chromium-driver, headless, on the site
served from 127.0.0.1 by a server this test starts and stops.

  pipdesk_web_test.py SITE_DIR ROLL_EXPECT RESOURCE_H

Rolls are judged exactly: the test reads the page engine's generator state and asks
ROLL_EXPECT (the same panel built natively, on the memory window) what the panel shows after
the same actions from that state.
"""
import os
import re
import socket
import subprocess
import sys
import time
import unittest

sys.path.insert(0, "/usr/lib/python3/dist-packages")  # Debian's selenium
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE, ROLL_EXPECT, RESOURCE_H = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
ID = {}  # resource names to ids, from panel/resource.h


def read_ids(path):
    for name, value in re.findall(r"constexpr int (\w+) = (\d+);", open(path).read()):
        ID[name] = int(value)
    ID["IDCANCEL"] = 2


class Server:
    """python3 -m http.server on a free port of 127.0.0.1, stopped by its pid."""

    def __init__(self, root):
        self.root = root
        sock = socket.socket()
        sock.bind(("127.0.0.1", 0))
        self.port = sock.getsockname()[1]
        sock.close()
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", "-m", "http.server", "-b", "127.0.0.1", "-d", self.root,
             str(self.port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.1).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("the page server did not start")

    def stop(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait(10)
            self.proc = None


def start_browser(profile):
    opts = webdriver.ChromeOptions()
    opts.binary_location = "/usr/bin/chromium"
    for arg in ["--headless=new", "--disable-gpu", "--window-size=800,700",
                "--user-data-dir=" + profile, "--no-first-run", "--disable-extensions"]:
        opts.add_argument(arg)
    if os.geteuid() == 0:
        opts.add_argument("--no-sandbox")  # chromium refuses to start its sandbox as root
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)


def expected(state, *actions):
    """(parameters line, results text, [message texts], caption) of the native panel."""
    out = subprocess.run([ROLL_EXPECT, str(state), *actions], check=True, capture_output=True,
                         text=True).stdout
    params, results, messages, caption = out.split("\n--\n")
    return params, results, [m for m in messages.split("\n~~\n") if m], caption


class Page(unittest.TestCase):
    server = driver = None

    @classmethod
    def setUpClass(cls):
        cls.profile = subprocess.run(["mktemp", "-d"], capture_output=True, text=True,
                                     check=True).stdout.strip()
        cls.server = Server(SITE)
        cls.server.start()
        cls.driver = start_browser(cls.profile)
        cls.url = "http://127.0.0.1:%d/index.html" % cls.server.port

    @classmethod
    def tearDownClass(cls):
        if cls.driver:
            cls.driver.quit()
        if cls.server:
            cls.server.stop()
        subprocess.run(["rm", "-rf", cls.profile])

    # --- helpers ---
    def setUp(self):
        self.load()

    def load(self):
        self.driver.get(self.url)
        self.wait(lambda: self.js("return !!document.querySelector('.pip-window:not([hidden])')"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, cond, what="the page", timeout=10):
        end = time.time() + timeout
        while time.time() < end:
            value = cond()
            if value:
                return value
            time.sleep(0.02)
        self.fail("timed out waiting for " + what)

    def el(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, '[data-id="%d"]' % ID[name])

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
        self.driver.find_element(
            By.CSS_SELECTOR, '[data-id="%d"]' % (ID[name] + offset)).click()
        self.settle()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()
        self.settle()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()
        self.settle()

    def paste(self, text):
        """Puts `text` on the clipboard and pastes it with Ctrl+V into the focused edit."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": "http://127.0.0.1:%d" % self.server.port,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.driver.execute_async_script(
            "var done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(done, done)",
            text)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(
            Keys.CONTROL).perform()
        self.settle()

    def focused_index(self):
        return self.js("var a = document.activeElement; return a && a.dataset.index !== undefined"
                       " ? Number(a.dataset.index) : -1")

    def message(self):
        return self.js("var b = document.querySelector('.pip-message');"
                       "return b ? b.querySelector('.pip-message-text').textContent : null")

    def assert_panel(self, params, results):
        self.assertEqual(self.value("IDC_PARAMS"), params)
        self.assertEqual(self.value("IDC_RESULTS"), results)


class Session(Page):
    def test_start_up_line_and_controls(self):
        caption = self.js(
            "return document.querySelector('.pip-window .pip-caption-text').textContent")
        self.assertEqual(caption, expected(0)[3], "the caption bar, every blank as it stands")
        self.assertEqual(self.driver.title, " ".join(caption.split()), "the page title")
        indices = self.js("return [...document.querySelectorAll('[data-index]')]"
                          ".map(e => Number(e.dataset.index))")
        self.assertEqual(indices, list(range(76)), "76 controls, in template order")
        params, results = expected(0)[:2]
        self.assert_panel(params, results)
        self.assertEqual(results, "")
        self.assertIsNone(self.message())
        # The default choices are chosen; the hidden columns are hidden.
        self.assertEqual(self.el("IDC_SIZE_FIRST").get_attribute("aria-checked"), "false")
        self.assertEqual(self.driver.find_element(
            By.CSS_SELECTOR, '[data-id="%d"]' % (ID["IDC_SIZE_FIRST"] + 3)).get_attribute(
            "aria-checked"), "true")
        self.assertFalse(self.el("IDC_SIZE_MULT").is_displayed())
        self.assertFalse(self.el("IDC_DIE_ADD_FIRST").is_displayed())

    def test_choose_and_roll_judged_exactly(self):
        state = self.state()
        actions = ["click=%d" % (ID["IDC_SIZE_FIRST"] + 8), "click=%d" % (ID["IDC_COUNT_FIRST"] + 11),
                   "click=%d" % ID["IDC_ROLL_ADD_COL_ON"], "click=%d" % (ID["IDC_ROLL_ADD_FIRST"] + 4),
                   "click=%d" % ID["IDC_ROLL_MINUS"], "click=%d" % ID["IDC_ROLL"]]
        for a in actions:
            self.driver.find_element(By.CSS_SELECTOR, '[data-id="%s"]' % a[6:]).click()
        self.settle()
        params, results = expected(state, *actions)[:2]
        self.assertIn("20", params)
        self.assertNotEqual(results, "")
        self.assert_panel(params, results)
        # Once more by Return and by Alt+R: each a roll on from the same generator.
        self.keys(Keys.RETURN)
        self.alt("r")
        params, results = expected(state, *actions, "click=%d" % ID["IDC_ROLL"],
                                      "click=%d" % ID["IDC_ROLL"])[:2]
        self.assert_panel(params, results)

    def test_a_tap_works_like_a_click(self):
        state = self.state()
        rect = self.js("return arguments[0].getBoundingClientRect().toJSON()",
                       self.el("IDC_ROLL"))
        point = {"x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2}
        for kind, points in (("touchStart", [point]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})
        self.settle()
        self.assert_panel(*expected(state, "click=%d" % ID["IDC_ROLL"])[:2])

    def test_multipliers_typed_and_pasted_with_the_limit_message(self):
        self.click("IDC_SIZE_MULT_ON")
        edit = self.el("IDC_SIZE_MULT")
        self.assertTrue(edit.is_displayed())
        edit.click()
        self.keys(Keys.END, Keys.BACKSPACE, "a", "3", "-", "0")
        self.assertEqual(self.value("IDC_SIZE_MULT"), "30", "letters and signs are refused")
        # A paste from the clipboard (Ctrl+V) that would leave anything but digits is refused
        # whole; so is the same text put in by the page's editing path.
        self.paste("5x")
        self.assertEqual(self.value("IDC_SIZE_MULT"), "30")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "5x"})
        self.settle()
        self.assertEqual(self.value("IDC_SIZE_MULT"), "30")
        self.assertIsNone(self.message())
        # "30" then "0": 300 is above the limit. The box shows before the edit is rewritten.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "0"})
        self.wait(lambda: self.message() is not None, "the limit message")
        self.assertEqual(self.value("IDC_SIZE_MULT"), "300")
        state_actions = ["click=%d" % ID["IDC_SIZE_MULT_ON"], "clear=%d" % ID["IDC_SIZE_MULT"],
                         "type=%d:300" % ID["IDC_SIZE_MULT"]]
        params, _, messages, _ = expected(0, *state_actions)
        self.assertEqual([self.message()], messages[-1:])
        box = self.driver.find_element(By.CSS_SELECTOR, ".pip-message")
        self.assertEqual(box.get_attribute("role"), "alertdialog")
        ok = box.find_element(By.CSS_SELECTOR, "button")
        self.assertEqual(ok.text, "OK")
        self.assertEqual(self.driver.switch_to.active_element, ok)
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.driver.switch_to.active_element, ok, "focus stays inside the box")
        self.assertEqual(self.js("return document.querySelector('.pip-window').inert"), True)
        self.keys(Keys.ESCAPE)
        self.assertIsNone(self.message())
        self.assertEqual(self.value("IDC_SIZE_MULT"), "250")
        self.assertEqual(self.value("IDC_PARAMS"), params)
        self.assertTrue(self.el("IDC_ROLL").is_displayed(), "Esc closed the box, not pipdesk")
        # The count multiplier pasted whole above the limit; Return closes the box.
        self.click("IDC_COUNT_MULT_ON")
        self.el("IDC_COUNT_MULT").click()
        self.keys(Keys.END, Keys.BACKSPACE)
        self.paste("999")
        self.wait(lambda: self.message() is not None, "the second limit message")
        self.keys(Keys.RETURN)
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
        self.assertFalse(self.el("IDC_DIE_ADD_FIRST").is_displayed())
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
        for end in (lambda: self.el("IDCANCEL").click(), lambda: self.keys(Keys.ESCAPE),
                    lambda: self.alt("x"),
                    lambda: self.driver.find_element(By.CSS_SELECTOR, ".pip-close").click()):
            self.load()
            self.click("IDC_SIZE_FIRST", 0)
            end()
            self.assert_ended()
        self.driver.find_element(By.ID, "pip-start-again").click()
        self.wait(lambda: self.js("return !!document.querySelector('.pip-window:not([hidden])')"))
        self.assertEqual(self.value("IDC_PARAMS"), expected(0)[0], "the defaults again")

    def test_a_page_opened_as_a_file_says_why_it_cannot_start(self):
        self.driver.get("file://" + os.path.abspath(os.path.join(SITE, "index.html")))
        text = self.wait(lambda: self.js("var p = document.querySelector('[role=alert]');"
                                         " return p && p.textContent"), "the reason")
        self.assertIn("opened as a file", text)

    def test_help_shows_the_guide_in_the_page(self):
        guide = open(os.path.join(SITE, "dice.txt")).read()
        # The page's own guide, not the desktop's.
        self.assertIn("1. THE PAGE", guide)
        self.assertNotIn("/usr/games", guide)
        self.assertFalse(self.driver.find_element(By.ID, "pip-guide").is_displayed())
        self.keys(Keys.F1)
        text = self.wait(lambda: self.js(
            "var g = document.getElementById('pip-guide'); return !g.hidden &&"
            " document.getElementById('pip-guide-text').textContent"), "the guide")
        self.wait(lambda: self.js("return document.getElementById('pip-guide-text')"
                                  ".textContent") == guide, "the guide's text")
        self.assertTrue(text)
        self.driver.find_element(By.ID, "pip-guide-close").click()
        self.driver.find_element(By.ID, "pip-guide-link").click()
        self.wait(lambda: self.driver.find_element(By.ID, "pip-guide").is_displayed(),
                  "the guide from its link")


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
        chosen = self.driver.find_element(By.CSS_SELECTOR, '[data-id="%d"]' % (ID["IDC_SIZE_FIRST"] + 3))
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


class Keyboard(Page):
    # Template indices of the start-up panel's tab stops: "6" of the size column, "1" of the
    # count column, the parameters line, the results, Roll 'em, Exit, the two multiplier boxes,
    # the four Enable boxes and Clear. Frames take no focus; hidden columns are no stops.
    START_STOPS = [4, 26, 43, 45, 46, 47, 48, 49, 64, 65, 66, 67, 74]

    def tab(self, shift=False):
        chain = ActionChains(self.driver)
        if shift:
            chain = chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        else:
            chain = chain.send_keys(Keys.TAB)
        chain.perform()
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
        self.el("IDC_SIZE_FIRST").click()  # "2" chosen, the focus in the size column
        self.settle()
        seen = [self.focused_index()] + [self.tab() for _ in range(17)]
        self.assertEqual(seen, [1, 14, 26, 39, 43, 45, 46, 47, 48, 49, 51, 64, 65, 66, 67, 70, 73,
                                74])

    def test_every_tab_stop_shows_that_it_has_the_focus(self):
        for at in [self.focused_index()] + [self.tab() for _ in range(12)]:
            element = self.driver.switch_to.active_element
            focused = element.screenshot_as_png
            self.js("arguments[0].blur()", element)
            self.assertNotEqual(element.screenshot_as_png, focused,
                                "stop %d draws a focus mark" % at)
            self.js("arguments[0].focus()", element)

    def test_space_and_the_arrow_keys_within_a_column(self):
        state = self.state()
        first, six = ID["IDC_SIZE_FIRST"], ID["IDC_SIZE_FIRST"] + 3
        self.driver.find_element(By.CSS_SELECTOR, '[data-id="%d"]' % six).click()
        self.settle()
        self.keys(Keys.ARROW_DOWN)  # "8" is focused and chosen
        self.assertEqual(self.js("return document.activeElement.dataset.id"), str(six + 1))
        self.keys(Keys.ARROW_UP, Keys.ARROW_UP)  # "6", then "4"
        self.keys(Keys.SPACE)  # "4" once more
        actions = ["click=%d" % i for i in (six, six + 1, six, six - 1, six - 1)]
        params = expected(state, *actions)[0]
        self.assertEqual(self.value("IDC_PARAMS"), params)
        self.assertIn("4-sided", params)
        # At the top of the column the arrow wraps to its bottom.
        self.driver.find_element(By.CSS_SELECTOR, '[data-id="%d"]' % first).click()
        self.keys(Keys.ARROW_UP)
        self.assertEqual(self.js("return document.activeElement.dataset.id"), str(first + 11))
        self.assertIn("100-sided", self.value("IDC_PARAMS"))
        # Space on a check box toggles it.
        self.el("IDC_SIZE_MULT_ON").click()
        self.settle()
        self.assertTrue(self.el("IDC_SIZE_MULT").is_displayed())
        self.keys(Keys.SPACE)
        self.assertFalse(self.el("IDC_SIZE_MULT").is_displayed())


class Accessibility(Page):
    def ax_nodes(self):
        """(role, name) -> [node] of the browser's accessibility tree, ignored nodes left out."""
        seen = {}
        for n in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            if n.get("ignored"):
                continue
            role = n.get("role", {}).get("value")
            name = n.get("name", {}).get("value", "")
            seen.setdefault((role, name), []).append(n)
        return seen

    @staticmethod
    def prop(node, name):
        for p in node.get("properties", []):
            if p["name"] == name:
                return p["value"].get("value")
        return None

    def live_text(self):
        return self.js("var l = document.querySelector('[role=status][aria-live=polite]');"
                       " return l ? l.textContent : null")

    def test_roles_and_names_in_the_browsers_accessibility_view(self):
        for name in ("IDC_DIE_ADD_COL_ON", "IDC_ROLL_ADD_COL_ON"):
            self.click(name)  # every column shown
        seen = self.ax_nodes()
        for role, name in [("radiogroup", "Size of Die"), ("radiogroup", "Number of Dice"),
                           ("radiogroup", "Add to each Die"), ("radiogroup", "Add to each roll"),
                           ("radiogroup", "Sign of Add to each Die"),
                           ("radiogroup", "Sign of Add to each roll"),
                           ("radio", "100"), ("radio", "20"),
                           ("checkbox", "Enable Size of Die"), ("checkbox", "Enable Number of Dice"),
                           ("checkbox", "Enable Add to each Die"),
                           ("checkbox", "Enable Add to each roll"),
                           ("checkbox", "Enable Multiply die size"),
                           ("checkbox", "Enable Multiply number of dice"),
                           ("button", "Roll 'em"), ("button", "Exit"), ("button", "Clear"),
                           ("textbox", "Your Parameters"), ("textbox", "Results")]:
            self.assertIn((role, name), seen, "%s named %r" % (role, name))
            if role != "radio":  # "20" is a size and a count
                self.assertEqual(len(seen[(role, name)]), 1, "one %s named %r" % (role, name))
        self.assertNotIn(("checkbox", "Enable"), seen, "no box is only \"Enable\"")
        self.assertNotIn(("radiogroup", "Add to"), seen)
        six = [n for n in seen[("radio", "6")] if self.prop(n, "checked") == "true"]
        self.assertEqual(len(six), 1, "the chosen size reads as checked")
        # The parameters line reads as its text.
        params = seen[("textbox", "Your Parameters")][0]
        self.assertEqual(params.get("value", {}).get("value"), expected(0)[0])
        # The captions on screen are as they were.
        self.assertEqual(self.el("IDC_ROLL_ADD_COL_ON").text, "Enable")

    def test_a_multiplier_reads_whole_and_the_limit_message_in_full(self):
        self.click("IDC_SIZE_MULT_ON")
        self.el("IDC_SIZE_MULT").click()
        self.keys(Keys.END, Keys.BACKSPACE)
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "300"})
        self.wait(lambda: self.message() is not None, "the limit message")
        seen = self.ax_nodes()
        boxes = seen.get(("alertdialog", "Oh Oh"), [])
        self.assertEqual(len(boxes), 1, "the message box is an alert dialog named by its caption")
        self.assertEqual(boxes[0].get("description", {}).get("value"),
                         " ".join(expected(0, "click=%d" % ID["IDC_SIZE_MULT_ON"],
                                  "clear=%d" % ID["IDC_SIZE_MULT"],
                                  "type=%d:300" % ID["IDC_SIZE_MULT"])[2][-1].split()),
                         "its text is read whole")
        self.keys(Keys.RETURN)
        edit = self.ax_nodes()[("textbox", "Multiply die size")]
        self.assertEqual(edit[0].get("value", {}).get("value"), "250")

    def test_a_roll_is_told_in_the_live_region_and_the_focus_stays(self):
        state = self.state()
        self.assertEqual(self.live_text(), "")
        self.el("IDC_ROLL").click()
        self.settle()
        results = expected(state, "click=%d" % ID["IDC_ROLL"])[1]
        total, average = results.split("\n")[-2:]
        told = "%s, %s" % (" ".join(total.split()), " ".join(average.split()))
        self.assertRegex(told, r"^Total = \d+, Average = \d+\.\d{4}$")
        self.wait(lambda: self.live_text() == told, "the roll told in the live region")
        self.assertEqual(self.driver.switch_to.active_element, self.el("IDC_ROLL"))
        seen = self.ax_nodes()
        status = [n for (role, _), ns in seen.items() if role == "status" for n in ns]
        self.assertEqual([self.prop(n, "live") for n in status], ["polite"])
        self.assertTrue(any(name == told for (_, name) in seen), "the tree holds the words")


class NarrowScreen(Page):
    def test_every_control_inside_a_phone_viewport(self):
        for width, height in ((360, 640), (640, 360)):  # portrait, then landscape
            with self.subTest(width=width, height=height):
                self.inside_viewport(width, height)

    def inside_viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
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
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


@unittest.skipUnless(os.environ.get("PIP_WEB_CONTRACT_DIR"), "PIP_WEB_CONTRACT_DIR names no test page")
class Contract(unittest.TestCase):
    """The window layer's contract test (toolkit/web/web_site_test.cpp), run in the page."""

    def test_the_page_realisation_keeps_the_site_contract(self):
        profile = subprocess.run(["mktemp", "-d"], capture_output=True, text=True,
                                 check=True).stdout.strip()
        server = Server(os.environ["PIP_WEB_CONTRACT_DIR"])
        server.start()
        driver = start_browser(profile)
        try:
            driver.get("http://127.0.0.1:%d/web_site_test.html" % server.port)
            end = time.time() + 60
            while time.time() < end and driver.execute_script(
                    "return window.pipTestExit === undefined"):
                time.sleep(0.1)
            log = "\n".join(driver.execute_script("return window.pipLog || []"))
            self.assertIn("[  PASSED  ] 6 tests", log, log)
            self.assertEqual(driver.execute_script("return window.pipTestExit"), 0, log)
        finally:
            driver.quit()
            server.stop()
            subprocess.run(["rm", "-rf", profile])


class Offline(unittest.TestCase):
    def test_starts_with_the_server_stopped_after_a_first_load(self):
        profile = subprocess.run(["mktemp", "-d"], capture_output=True, text=True,
                                 check=True).stdout.strip()
        server = Server(SITE)
        server.start()
        driver = start_browser(profile)
        try:
            url = "http://127.0.0.1:%d/index.html" % server.port
            driver.get(url)
            driver.set_script_timeout(30)
            driver.execute_async_script(
                "var done = arguments[0], sw = navigator.serviceWorker;"
                "sw.ready.then(function () { if (sw.controller) done(true);"
                " else sw.addEventListener('controllerchange', function () { done(true); }); });")
            self.assertTrue(driver.execute_script("return !!navigator.serviceWorker.controller"),
                            "the service worker took the page")
            server.stop()
            driver.get(url)
            end = time.time() + 10
            while time.time() < end and not driver.execute_script(
                    "return !!document.querySelector('.pip-window:not([hidden])')"):
                time.sleep(0.05)
            self.assertEqual(driver.execute_script(
                "return document.querySelectorAll('[data-index]').length"), 76)
            manifest = driver.execute_script(
                "return fetch('manifest.webmanifest').then(r => r.json())")
            self.assertEqual(manifest["name"], "pipdesk")
        finally:
            driver.quit()
            server.stop()
            subprocess.run(["rm", "-rf", profile])


if __name__ == "__main__":
    if not SITE:
        sys.exit(__doc__)
    read_ids(RESOURCE_H)
    # The other browser test files share this page server and these helpers.
    sys.modules.setdefault("pipdesk_web_test", sys.modules[__name__])
    sys.dont_write_bytecode = True  # no byte-code cache in the source tree
    from layout_web_test import *  # noqa: E402,F401,F403
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
