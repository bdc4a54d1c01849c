"""One way to drive a browser, whichever engine runs the page, so that each browser test is
written once: Chromium through chromium-driver, WebKit through WebKitWebDriver (MiniBrowser
under an X server of its own) and Firefox over WebDriver BiDi (firefox_bridge.js, with
puppeteer-core from npm).

Pages are driven as a person would: real pointer clicks, real key presses (which raise
beforeinput and input as typing does) and pastes from the real clipboard. Scripts run as the
body of a function; an argument that is an Element stands for the page's element it names.
A step that an engine cannot take raises Unsupported with the reason.
"""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import png_pixels

sys.path.insert(0, "/usr/lib/python3/dist-packages")  # Debian's selenium
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.common.exceptions import NoSuchFrameException, WebDriverException  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ENGINES = ("chromium", "firefox", "webkit")
HERE = os.path.dirname(os.path.abspath(__file__))


class Unsupported(Exception):
    """A step this engine cannot take (the message says why)."""


class Element:
    """A page element named by a CSS selector, e.g. Element('[data-id="1000"]')."""

    def __init__(self, selector):
        self.selector = selector


def _marshal(args):
    return json.dumps([{"__pipSelector": a.selector} if isinstance(a, Element) else a
                       for a in args])


def wrap(script, args):
    """An expression that runs `script` as a function body on `args` (elements looked up)."""
    return ("(function () { var args = %s.map(function (a) { return a && a.__pipSelector ?"
            " document.querySelector(a.__pipSelector) : a; });"
            " return (function () { %s }).apply(null, args); })()" % (_marshal(args), script))


# Keys by their DOM names ("Tab", "Escape", "a"); selenium wants its own code points.
_SELENIUM_KEYS = {"Tab": Keys.TAB, "Escape": Keys.ESCAPE, "Enter": Keys.ENTER, "F1": Keys.F1,
                  "End": Keys.END, "Home": Keys.HOME, "Backspace": Keys.BACKSPACE,
                  "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN,
                  "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT, " ": Keys.SPACE,
                  "Alt": Keys.ALT, "Shift": Keys.SHIFT, "Control": Keys.CONTROL}


class Driver:
    """What a test does with a browser; each engine's driver below realises it."""

    engine = None

    def get(self, url):
        """Loads `url` and waits for its load event."""
        raise NotImplementedError

    def js(self, script, *args):
        """Runs `script` as a function body on `args`; a promise it returns is awaited."""
        raise NotImplementedError

    def click(self, selector):
        """A real pointer click at the centre of the element."""
        raise NotImplementedError

    def keys(self, *keys):
        """Presses each key in turn: a DOM key name ("Tab", "Escape") or one character."""
        raise NotImplementedError

    def chord(self, modifier, key):
        """Presses `key` with `modifier` held, e.g. chord("Alt", "r")."""
        raise NotImplementedError

    def paste(self, text):
        """Pastes `text` from the real clipboard (Ctrl+V) into the focused edit, its caret
        and selection kept: the text is copied with Ctrl+C from a box of the test's own."""
        self.js("var t = document.createElement('textarea'); t.id = 'pip-test-clip';"
                " t.value = arguments[0]; t.style.position = 'fixed'; t.style.left = '0';"
                " t.style.top = '0'; var a = document.activeElement; window.pipTestBefore ="
                " [a, a && a.selectionStart, a && a.selectionEnd]; document.body.appendChild(t);"
                " t.focus(); t.select();", text)
        self.chord("Control", "c")
        self.js("var b = window.pipTestBefore; document.getElementById('pip-test-clip').remove();"
                " if (b[0] && b[0].focus) { b[0].focus(); if (b[1] !== undefined && b[1] !== null)"
                " b[0].setSelectionRange(b[1], b[2]); }")
        self.chord("Control", "v")

    def insert_text(self, text):
        """Puts `text` in at the caret as one input, as an input method commits it."""
        raise Unsupported("no way to commit text as an input method does")

    def tap(self, selector):
        """A touch tap at the centre of the element."""
        raise Unsupported("no touch input")

    def viewport(self, width, height, ratio):
        """Makes the page a phone's screen: `width` x `height` CSS pixels at pixel `ratio`."""
        raise Unsupported("no way to set the viewport")

    def clear_viewport(self):
        """Undoes viewport()."""

    def accessibility_tree(self):
        """The browser's accessibility nodes with their states and values (Chromium's form)."""
        raise Unsupported("no view of the accessibility tree")

    def accessible_counts(self, pairs):
        """{(role, name): how many elements the browser's accessibility gives that role and
        name} for each of `pairs`, e.g. {("button", "Roll 'em"): 1}; a name None is any name."""
        raise Unsupported("no view of the browser's accessibility")

    def text(self, selector):
        """The text the element shows, read without the page's scripts (they may be off)."""
        raise NotImplementedError

    def screenshot(self, selector):
        """A PNG of the element as the browser draws it."""
        raise NotImplementedError

    def quit(self):
        """Ends the browser."""
        raise NotImplementedError


class _Selenium(Driver):
    def __init__(self, driver):
        self.driver = driver
        driver.set_script_timeout(30)

    def get(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        # A script that a navigation cut short (a page that reloads itself) runs again on the
        # page that follows.
        for attempt in range(50):
            try:
                return self.driver.execute_script("return " + wrap(script, args))
            except NoSuchFrameException:
                if attempt == 49:
                    raise
                time.sleep(0.05)

    def click(self, selector):
        self.driver.find_element(By.CSS_SELECTOR, selector).click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*[_SELENIUM_KEYS.get(k, k) for k in keys]).perform()

    def chord(self, modifier, key):
        m = _SELENIUM_KEYS[modifier]
        ActionChains(self.driver).key_down(m).send_keys(_SELENIUM_KEYS.get(key, key)).key_up(
            m).perform()

    def text(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector).text

    def screenshot(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector).screenshot_as_png

    def quit(self):
        self.driver.quit()


class Chromium(_Selenium):
    engine = "chromium"

    def __init__(self, profile, extra_args=(), scripts=True, touch_screen=False):
        opts = webdriver.ChromeOptions()
        opts.binary_location = "/usr/bin/chromium"
        for arg in ["--headless=new", "--disable-gpu", "--window-size=800,700",
                    "--user-data-dir=" + profile, "--no-first-run", "--disable-extensions",
                    *extra_args]:
            opts.add_argument(arg)
        if os.geteuid() == 0:
            opts.add_argument("--no-sandbox")  # chromium refuses to start its sandbox as root
        super().__init__(webdriver.Chrome(service=Service("/usr/bin/chromedriver"),
                                          options=opts))
        if not scripts:
            self.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        if touch_screen:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def cdp(self, command, params):
        return self.driver.execute_cdp_cmd(command, params)

    def insert_text(self, text):
        self.cdp("Input.insertText", {"text": text})

    def tap(self, selector):
        r = self.js("return arguments[0].getBoundingClientRect().toJSON()", Element(selector))
        point = {"x": r["x"] + r["width"] / 2, "y": r["y"] + r["height"] / 2}
        for kind, points in (("touchStart", [point]), ("touchEnd", [])):
            self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def viewport(self, width, height, ratio):
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})

    def clear_viewport(self):
        self.cdp("Emulation.clearDeviceMetricsOverride", {})

    def accessibility_tree(self):
        return self.cdp("Accessibility.getFullAXTree", {})["nodes"]

    def accessible_counts(self, pairs):
        seen = [(n.get("role", {}).get("value"), n.get("name", {}).get("value", ""))
                for n in self.accessibility_tree() if not n.get("ignored")]
        return _count(seen, pairs)


def _count(seen, pairs):
    """accessible_counts() from the (role, name) of every accessible element."""
    return {(role, name): sum(1 for r, n in seen if r == role and name in (None, n))
            for role, name in pairs}


class Xvfb:
    """An X server of the run's own (Xvfb -displayfd), stopped by its pid; `window_manager`
    starts openbox on it too (which lets a window be full-screen)."""

    def __init__(self, width=1280, height=1024, window_manager=False):
        r, w = os.pipe()
        # -noreset: by default the server resets, refusing connections for a moment, each time
        # its last client leaves, as a browser does before the next one starts.
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                      "%dx%dx24" % (width, height), "-nolisten", "tcp",
                                      "-noreset"], pass_fds=[w],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        self.wm = None
        number = b""
        with os.fdopen(r, "rb") as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode()
        if window_manager:
            self.start_window_manager()

    def start_window_manager(self):
        # openbox sets the root window's _NET_SUPPORTING_WM_CHECK once it manages the screen.
        env = dict(os.environ, DISPLAY=self.display)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 20
        while time.time() < end:
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                   capture_output=True, text=True)
            if "window id" in probe.stdout:
                return
            time.sleep(0.05)
        self.stop()
        raise RuntimeError("openbox did not start")

    def stop(self):
        for proc in (self.wm, self.proc):
            if proc:
                proc.terminate()
                proc.wait(10)
        self.wm = self.proc = None


class WebKit(_Selenium):
    engine = "webkit"
    xvfb = None  # one X server for every MiniBrowser of the run

    def __init__(self, profile):
        if WebKit.xvfb is None:
            WebKit.xvfb = Xvfb()
        self.profile = profile
        self.screen = None  # a phone's screen of its own (viewport())
        super().__init__(self.launch(WebKit.xvfb.display))
        self.driver.set_window_size(800, 700)

    def launch(self, display, scale=1, full_screen=False):
        """MiniBrowser on `display`, at GTK's `scale`, full-screen or in a window."""
        os.environ["DISPLAY"] = display
        os.environ["GDK_SCALE"] = str(scale)
        opts = webdriver.WebKitGTKOptions()
        opts.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        opts.add_argument("--automation")
        if full_screen:
            opts.add_argument("--full-screen")
        # MiniBrowser keeps its data under XDG_DATA_HOME and XDG_CACHE_HOME: the profile's own.
        for var in ("XDG_DATA_HOME", "XDG_CACHE_HOME"):
            os.environ[var] = os.path.join(self.profile, var.lower())
            os.makedirs(os.environ[var], exist_ok=True)
        os.environ["MESA_SHADER_CACHE_DISABLE"] = "true"  # nothing kept between runs
        return webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=opts)

    def viewport(self, width, height, ratio):
        # WebKitWebDriver sets only the window's size, which MiniBrowser keeps as wide as its
        # tool bar at least: the phone is a full-screen MiniBrowser (no tool bar) on an X screen
        # of the phone's size, in device pixels, at GTK's scale of the pixel ratio.
        if ratio != int(ratio):
            raise Unsupported("GTK scales by whole numbers only, not %s" % ratio)
        before = self.screen
        self.screen = Xvfb(width * ratio, height * ratio, window_manager=True)
        self.driver.quit()
        if before:
            before.stop()
        self.driver = self.launch(self.screen.display, int(ratio), full_screen=True)
        self.driver.set_script_timeout(30)

    def clear_viewport(self):
        if self.screen:
            self.driver.quit()
            self.screen.stop()
            self.screen = None
            self.driver = self.launch(WebKit.xvfb.display)
            self.driver.set_script_timeout(30)
            self.driver.set_window_size(800, 700)

    def quit(self):
        try:
            super().quit()
        finally:
            if self.screen:
                self.screen.stop()
                self.screen = None

    def screenshot(self, selector):
        # WebKitWebDriver's element screenshots come out black under Xvfb; its screenshots of
        # the whole view are drawn: the element's box is cut out of one, taken once the page
        # has painted what changed (it shows the last frame drawn).
        box = self.js("var e = arguments[0]; e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
                      " var r = e.getBoundingClientRect(), k = devicePixelRatio;"
                      " var box = [r.left * k, r.top * k, r.right * k, r.bottom * k].map(Math.round);"
                      " return new Promise(function (done) { requestAnimationFrame(function () {"
                      " requestAnimationFrame(function () { done(box); }); }); })",
                      Element(selector))
        return png_pixels.png(png_pixels.pixels(self.driver.get_screenshot_as_png(), box))

    # Elements that can have a role of their own: controls, links, and anything given a role.
    ACCESSIBLE = "button, input, textarea, select, a[href], [tabindex], [role]"

    def accessible_counts(self, pairs):
        # WebKit's own accessibility answers the driver's computed role and label of an element.
        seen = []
        for e in self.driver.find_elements(By.CSS_SELECTOR, self.ACCESSIBLE):
            try:
                role = e.aria_role
                if role and role != "none":
                    seen.append((role, e.accessible_name))
            except WebDriverException:
                pass  # an element kept out of the accessibility (a hidden one) has neither
        return _count(seen, pairs)

    def tap(self, selector):
        raise Unsupported("WebKitWebDriver sends touch actions as mouse events (pointerType"
                          " mouse), and WebKitGTK under Xvfb has no touch screen")

    @classmethod
    def stop_display(cls):
        if cls.xvfb:
            cls.xvfb.stop()
            cls.xvfb = None


class Firefox(Driver):
    """firefox-esr over WebDriver BiDi through firefox_bridge.js (one JSON line a step)."""

    engine = "firefox"

    def __init__(self, profile, prefs=None):
        env = dict(os.environ)
        self.proc = subprocess.Popen(["node", os.path.join(HERE, "firefox_bridge.js")],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env,
                                     text=True)
        self.call("launch", profile=profile, prefs=prefs or {})

    def call(self, op, **params):
        params["op"] = op
        self.proc.stdin.write(json.dumps(params) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the Firefox bridge ended")
        reply = json.loads(line)
        if "error" in reply:
            raise RuntimeError("Firefox: " + reply["error"])
        return reply.get("value")

    def get(self, url):
        self.call("goto", url=url)

    def js(self, script, *args):
        return self.call("eval", expr=wrap(script, args))

    def click(self, selector):
        self.call("click", selector=selector)

    def keys(self, *keys):
        self.call("keys", steps=[["press", k] for k in keys])

    def chord(self, modifier, key):
        self.call("keys", steps=[["down", modifier], ["press", key], ["up", modifier]])

    def tap(self, selector):
        self.call("tap", selector=selector)

    def viewport(self, width, height, ratio):
        self.call("viewport", width=width, height=height, ratio=ratio)

    def accessible_counts(self, pairs):
        return {(role, name): self.call("accessible", role=role, name=name)
                for role, name in pairs}

    def clear_viewport(self):
        self.call("viewport", width=800, height=614, ratio=1)

    def text(self, selector):
        return self.call("text", selector=selector)

    def screenshot(self, selector):
        return base64.b64decode(self.call("screenshot", selector=selector))

    def quit(self):
        if self.proc:
            try:
                self.call("close")
            finally:
                self.proc.stdin.close()
                self.proc.wait(20)
                self.proc.stdout.close()
                self.proc = None


# Firefox with a touch screen for its only pointer: (pointer: coarse) and (hover: none) match,
# and the page gets touch events.
_FIREFOX_TOUCH_SCREEN = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1,
                         "dom.w3c_touch_events.enabled": 1}


def start(engine, profile, **options):
    """A browser of `engine` on the fresh profile folder `profile`. Options: chromium_args
    (Chromium's command line), firefox_prefs (Firefox's preferences), scripts=False (the
    page's scripts off, as a person can turn them off), touch_screen=True (a finger is the
    only pointer, as on a phone)."""
    scripts = options.get("scripts", True)
    touch_screen = options.get("touch_screen", False)
    if engine == "chromium":
        return Chromium(profile, options.get("chromium_args", ()), scripts, touch_screen)
    if engine == "firefox":
        prefs = dict(options.get("firefox_prefs") or {})
        if not scripts:
            prefs["javascript.enabled"] = False
        if touch_screen:
            prefs.update(_FIREFOX_TOUCH_SCREEN)
        return Firefox(profile, prefs)
    if engine == "webkit":
        if not scripts:
            raise Unsupported("no way to turn the page's scripts off")
        if touch_screen:
            raise Unsupported("WebKitGTK under Xvfb has no touch screen, and WebKitWebDriver"
                              " no way to emulate one")
        return WebKit(profile)
    raise ValueError("unknown engine " + engine)


class Profile:
    """A fresh, private profile folder, removed afterwards: with Profile() as path: ..."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="pip-browser-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
