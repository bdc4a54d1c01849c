"""The window the page holds drawn before the program has loaded: what the site build drew is
what the program builds, the program takes over those very elements, and until it has, the
drawn window takes no input, holds no tab stop and tells assistive tools that it is busy. Run by
pipdesk_web_test.py, on its page server and browser.
"""
import unittest

import pipdesk_web_test
from pipdesk_web_test import SHOWN, Browser, read, wait_for
from web_test_server import SiteServer

# The window below `root` as a list of its nodes, in order: each element's tag, its attributes
# sorted (an edit's text as its value, whether typed, set or written in the markup; the style
# as the browser reads it), each text as it stands.
WINDOW_NODES = """
function nodes(e, out) {
  if (e.nodeType === 3) { out.push('"' + e.data + '"'); return out; }
  var edit = e.tagName === 'INPUT' || e.tagName === 'TEXTAREA';
  var attrs = [].map.call(e.attributes, function (a) {
    return a.name === 'style' ? 'style=' + e.style.cssText : a.name + '=' + a.value;
  }).filter(function (a) { return !edit || !/^value=/.test(a); }).sort();
  if (edit) attrs.push('value: ' + e.value);
  out.push(e.tagName + ' ' + attrs.join(' '));
  if (!edit) [].forEach.call(e.childNodes, function (n) { nodes(n, out); });
  out.push('/' + e.tagName);
  return out;
}
"""
TAKEN_OVER = WINDOW_NODES + "return nodes(document.querySelector('.pip-window'), []);"
# The window as index.html holds it, less what marks it as not yet taken over: its busy mark
# and its controls' places in the tab order, which it gives as the tab order's values.
AS_SERVED = WINDOW_NODES + """
return fetch('index.html', {cache: 'no-store'}).then(function (r) { return r.text(); })
  .then(function (html) {
    var win = new DOMParser().parseFromString(html, 'text/html').querySelector('.pip-window');
    var marks = [win.getAttribute('aria-busy'), win.hasAttribute('inert')];
    win.removeAttribute('aria-busy');
    var order = {};
    [].forEach.call(win.querySelectorAll('[tabindex]'), function (e) {
      order[e.getAttribute('tabindex')] = true;
      e.removeAttribute('tabindex');
    });
    return [marks.concat([Object.keys(order)]), nodes(win, [])];
  });
"""
# The same nodes less the tab order (the program's own window, to compare with the served one).
NO_TAB_ORDER = "return arguments[0].map(function (n) { return n.replace(/ tabindex=-?[0-9]+/, ''); });"


class Predrawn(Browser):
    """Each page from a host of its own that keeps nothing and sends no service worker, so that
    the page is the one served."""

    def open(self, page=None):
        server = SiteServer(pipdesk_web_test.SITE, "no-store")
        server.override["/sw.js"] = (404, b"")
        if page is not None:
            server.override["/index.html"] = (200, page.encode())
        server.start()
        self.addCleanup(server.stop)
        driver = self.browser()
        driver.get(server.origin + "/index.html")
        wait_for(lambda: driver.js(SHOWN) and driver.js("return PipPageIdle()"), "the panel")
        return driver

    def page_before_program(self, script):
        """index.html with `script` run once the page is parsed, before the program loads."""
        page = read(pipdesk_web_test.SITE, "index.html")
        self.assertIn('<script src="page.js"', page)
        return page.replace('<script src="page.js"',
                            "<script>%s</script><script src=\"page.js\"" % script)

    def test_the_drawn_window_is_the_one_the_program_builds(self):
        driver = self.open()
        marks, served = driver.js(AS_SERVED)
        self.assertEqual(marks, ["true", False, ["-1"]], "drawn busy, with no tab stop")
        taken_over = driver.js(TAKEN_OVER)
        # The program builds its window afresh on a page that holds none.
        driver = self.open(self.page_before_program(
            "document.querySelector('.pip-window').remove()"))
        self.assertFalse(driver.js("return !!document.querySelector('[aria-busy], [inert]')"))
        fresh = driver.js(TAKEN_OVER)
        self.assertGreater(len(fresh), 300)
        self.assertEqual(served, driver.js(NO_TAB_ORDER, fresh),
                         "what the page holds drawn is what the program builds")
        self.assertEqual(taken_over, fresh, "taken over, it is what the program builds")

    def test_the_program_takes_over_the_drawn_elements(self):
        # Marks put on the drawn elements before the program runs are still there after it.
        driver = self.open(self.page_before_program(
            "[...document.querySelectorAll('.pip-window, .pip-window *')]"
            ".forEach(e => e.pipMark = 1)"))
        self.assertEqual(driver.js("return [...document.querySelectorAll('.pip-window,"
                                   " .pip-window *')].filter(e => !e.pipMark)"
                                   ".map(e => e.outerHTML)"), [])
        self.assertEqual(driver.js("return document.querySelectorAll('#pip-desk > *').length"),
                         1, "the window alone, the notice that it starts gone")
        # The focus where the keyboard model starts: the chosen size.
        self.assertEqual(driver.js("return document.activeElement.dataset.index"), "4")

    def test_taking_over_changes_only_what_marks_the_window_as_not_yet_taken_over(self):
        # Drawn as the program builds it, the window is taken over without a change to any
        # element, text or style (a control hidden and shown again, a class taken off and put
        # back, would each cost the page a new layout, and could flicker): only the marks go,
        # the busy mark and the tab order, which the tab stops (and they alone) get back.
        driver = self.open(self.page_before_program(
            "window.pipChanges = [];"
            "new MutationObserver(l => l.forEach(m => pipChanges.push([m.type,"
            " m.attributeName, m.target.dataset.index || m.target.className])))"
            ".observe(document.querySelector('.pip-window'), {subtree: true,"
            " attributes: true, childList: true, characterData: true});"))
        changes = driver.js("return pipChanges")
        stops = driver.js("return [...document.querySelectorAll('.pip-window [tabindex=\"0\"]')]"
                          ".map(e => e.dataset.index)")
        self.assertEqual(len(stops), 13)
        self.assertEqual(sorted(changes),
                         sorted([["attributes", "aria-busy", "pip-window"]] +
                                [["attributes", "tabindex", i] for i in stops]))


class BeforeTheProgram(Browser):
    """The drawn window while the program has not started (a pipdesk.js that defines the
    program's entry and never starts it)."""

    def open(self):
        server = SiteServer(pipdesk_web_test.SITE, "no-store")
        server.override["/sw.js"] = (404, b"")
        server.override["/pipdesk.js"] = (200, b"Module._main = function () {};")
        server.start()
        self.addCleanup(server.stop)
        self.url = server.origin + "/index.html"
        return self.browser()

    def load(self, driver):
        driver.get(self.url)
        wait_for(lambda: driver.js("return document.readyState === 'complete'"), "the page")

    def test_the_drawn_window_takes_no_input_and_is_busy(self):
        driver = self.open()
        self.load(driver)
        self.assertEqual(driver.js(
            "var w = document.querySelector('.pip-window'); return ["
            " w.getAttribute('aria-busy'), w.getClientRects().length > 0,"
            " document.querySelectorAll('[data-index]').length,"
            " w.querySelectorAll('[tabindex=\"0\"]').length]"), ["true", True, 76, 0])
        self.assertFalse(driver.js(SHOWN))
        self.assertEqual(driver.js("return document.querySelector('.pip-starting')"
                                   ".getClientRects().length"), 0,
                         "the drawn window stands where the notice that it starts would")
        # The page's Tab goes past the window to the guide link; a click on Roll does nothing.
        driver.keys("Tab")
        self.assertEqual(driver.js("return document.activeElement.id"), "pip-guide-link")
        driver.js("document.querySelector('[data-id=\"1015\"]').click()")
        self.assertEqual(driver.js("return document.querySelector('[data-id=\"1014\"]')"
                                   ".textContent"), "")
        # A real press on Roll neither takes the focus nor reaches the button.
        driver.js("window.pipClicks = 0; document.querySelector('[data-id=\"1015\"]')"
                  ".addEventListener('click', () => ++pipClicks)")
        driver.click('[data-id="1015"]')
        self.assertEqual(driver.js("return [document.activeElement.id, pipClicks]"),
                         ["pip-guide-link", 0])

    def test_a_phone_sees_no_desktop_layout_before_the_finger_layout(self):
        # On a phone the program lays the window out for fingers: until it has, the page shows
        # that pipdesk starts, not the desktop layout it would then rearrange.
        driver = self.open()
        self.step(driver.viewport, 360, 640, 3)
        self.addCleanup(driver.clear_viewport)
        self.load(driver)
        self.assertEqual(driver.js("return [document.querySelector('.pip-window')"
                                   ".getClientRects().length, innerWidth]"), [0, 360])
        self.assertEqual(driver.text("#pip-desk"), "Starting pipdesk\u2026")


if __name__ == "__main__":
    unittest.main()
