#!/usr/bin/python3
"""pipdesk in a browser, measured (a benchmark, not a test): headless chromium on the site served
from 127.0.0.1 by this benchmark's own server, which sends the cross-origin isolation headers
(COOP and COEP) that give the page's timers their full precision, and no-store.

  web_bench.py SITE_DIR [LOADS]

1. Transferred size: every file of the site compressed as a static host sends it (gzip -9).
2. Start-up against a static page with the same 76 controls, the same style and no program:
   LOADS loads of each (LOADS rounded up to even), interleaved so that each page follows each
   other page as often (what a page leaves behind costs the next one's navigation), no cache,
   no service worker.
   Painted: navigation start until the first frame that shows the window has been painted.
   Usable: until the first painted frame that shows the parameters line with the program
   waiting for input (for the static page, the same first frame). Ready: until the program
   first waits for input, whether or not a frame has shown it yet. Medians, and their ratios
   to the static page's. The same for the start-up floor: pipdesk's own page with no program,
   whose one-line script lets the drawn window be used as soon as it has been painted; what
   its "usable" adds to its "painted" is the browser's wait for the next frame alone.
3. A 5000-dice roll (20 dice times 250): from the click on Roll (the click event, which a
   pointer's release raises) until the click has been handled, and until the new results are
   painted, over 40 rolls; and the same on
   the floor, the static page with a plain script that rolls the same dice from the same
   generator state and writes the same results text into the same box (checked equal to
   pipdesk's, character for character, before it is timed).
"""
import functools
import gzip
import http.server
import os
import re
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, "/usr/lib/python3/dist-packages")
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    """Static files with cross-origin isolation (precise timers) and no caching."""

    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript"})

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(site, port):
    handler = functools.partial(IsolatedHandler, directory=site)
    http.server.ThreadingHTTPServer(("127.0.0.1", port), handler).serve_forever()


# Runs in every page before its own scripts: records the time after the paint of the first
# frame that shows the window (pipPainted), and of the first that shows the parameters line
# while the program, if any, waits for input (pipUsable).
START_PROBE = """
(function () {
  function shown(selector) {
    var e = document.querySelector(selector);
    return !!e && e.getClientRects().length > 0 && e;
  }
  function after(key) {
    var ch = new MessageChannel();  // runs once this frame is painted
    ch.port1.onmessage = function () { window[key] = performance.now(); };
    ch.port2.postMessage(0);
  }
  var painted = false;
  function frame() {
    if (!painted && shown('.pip-window .pip-caption-text')) {
      painted = true;
      after('pipPainted');
    }
    // The window the page holds drawn until the program has taken it over is busy.
    var line = shown('[data-id="1013"]');
    if (line && line.closest('[aria-busy]')) line = false;
    var waits = typeof window.PipPageIdle !== 'function' || window.PipPageIdle();
    if (line && line.textContent !== '' && waits) after('pipUsable');
    else requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
  // The program has shown its window: looked at again after each of its tasks until it waits.
  document.addEventListener('pipdesk-shown', function ready() {
    if (window.PipPageIdle()) { window.pipReady = performance.now(); return; }
    var ch = new MessageChannel();
    ch.port1.onmessage = ready;
    ch.port2.postMessage(0);
  });
})();
"""

# The start-up floor's one script, in place of the page's own: the drawn window stops being
# busy once its first frame has been painted, as if a program had started in no time.
START_FLOOR_SCRIPT = """<script>
requestAnimationFrame(function () {
  var ch = new MessageChannel();
  ch.port1.onmessage = function () {
    document.querySelector('.pip-window').removeAttribute('aria-busy');
  };
  ch.port2.postMessage(0);
});
</script>
"""


def start_floor(page):
    """The site's page with no program: its scripts replaced by the start-up floor's."""
    out, n = re.subn(r'<script>if \(self\.WebAssembly[^\n]*</script>\n', '', page)
    out, m = re.subn(r'<script src="page\.js" defer></script>\n'
                     r'<script src="pipdesk\.js" defer></script>\n', START_FLOOR_SCRIPT, out)
    if n != 1 or m != 1:
        raise SystemExit("index.html no longer has the scripts the start-up floor replaces")
    return out


# The times of the page just loaded: painted, usable, ready (null where no program runs).
START_TIMES = """
var done = arguments[0];
(function wait() {
  if (window.pipUsable) done([window.pipPainted, window.pipUsable, window.pipReady || null]);
  else setTimeout(wait, 5);
})();
"""

# Times one click on Roll until the results text has changed and been painted, and until the
# click has been handled: [painted, handled].
ROLL_TO_PAINT = """
var done = arguments[0], roll = document.querySelector('[data-id="1015"]');
var results = document.querySelector('[data-id="1014"]'), before = results.textContent;
var t0 = 0, handled = 0;
// The click reaches the window (capturing) before the button's own handler, and again
// (bubbling) after it: the roll is made and its text written in between.
window.addEventListener('click', function () { t0 = performance.now(); },
                        {once: true, capture: true});
window.addEventListener('click', function () { handled = performance.now() - t0; },
                        {once: true});
function frame() {
  if (results.textContent === before || !t0) { requestAnimationFrame(frame); return; }
  // This frame shows the new text: a message posted now runs once it is painted.
  var ch = new MessageChannel();
  ch.port1.onmessage = function () { done([performance.now() - t0, handled]); };
  ch.port2.postMessage(0);
}
requestAnimationFrame(frame);
"""


# The floor of a roll: the static page's Roll writes the 5000 throws as pipdesk does, in plain
# JavaScript (the same generator, "%3d" values six to a line, total and average, its lines
# broken as the page shows them); the generator's state is window.pipState.
FLOOR_SCRIPT = r"""
<script>
window.pipState = 1;
function pad(t, n) { while (t.length < n) t = ' ' + t; return t; }
function roll(count, size) {
  var s = window.pipState >>> 0, out = [], sum = 0, line = 0;
  for (var i = 0; i < count; ++i) {
    s = (Math.imul(s, 0x343FD) + 0x269EC3) >>> 0;
    var v = ((s >>> 16) & 0x7FFF) % size + 1;
    sum += v;
    out.push(pad(String(v), 3));
    if (++line > 5) { out.push('\n'); line = 0; } else if (i < count - 1) out.push(', ');
  }
  window.pipState = s;
  out.push('\n\nTotal = ' + pad(sum.toFixed(0), 10) + '\nAverage =' +
           pad((sum / count).toFixed(4), 10));
  return out.join('');
}
document.querySelector('[data-id="1015"]').addEventListener('click', function () {
  document.querySelector('[data-id="1014"]').textContent = roll(5000, 6);
});
</script>
"""


def time_rolls(driver, roll, n):
    """Milliseconds from each of `n` clicks on `roll` until its results are painted, and until
    the click has been handled: two lists."""
    rolls = []
    for _ in range(n):
        driver.execute_script("window.pipBench = null")
        driver.execute_script(
            "var d = function (t) { window.pipBench = t; };" +
            ROLL_TO_PAINT.replace("var done = arguments[0]", "var done = d"))
        roll.click()
        end = time.time() + 10
        while driver.execute_script("return window.pipBench") is None and time.time() < end:
            time.sleep(0.01)
        rolls.append(driver.execute_script("return window.pipBench"))
    return [r[0] for r in rolls], [r[1] for r in rolls]


def site_size(site):
    rows, total = [], 0
    for base, _, files in os.walk(site):
        for name in sorted(files):
            path = os.path.join(base, name)
            data = open(path, "rb").read()
            packed = len(gzip.compress(data, 9))
            total += packed
            rows.append((os.path.relpath(path, site), len(data), packed))
    return rows, total


def main():
    site = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    rows, total = site_size(site)
    print("== transferred size (gzip -9), target 50 KB or less")
    for name, raw, packed in rows:
        print("  %-28s %8d B  -> %7d B" % (name, raw, packed))
    print("  total %d B = %.1f KB" % (total, total / 1024))

    sock = socket.socket()
    sock.bind(("127.0.0.1", 0))
    port = sock.getsockname()[1]
    sock.close()
    work = tempfile.mkdtemp()
    server = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--serve", site,
                               str(port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    opts = webdriver.ChromeOptions()
    opts.binary_location = "/usr/bin/chromium"
    for arg in ["--headless=new", "--disable-gpu", "--window-size=800,700",
                "--user-data-dir=" + work + "/profile"]:
        opts.add_argument(arg)
    if os.geteuid() == 0:
        opts.add_argument("--no-sandbox")
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.1).close()
            break
        except OSError:
            time.sleep(0.05)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)
    static = os.path.join(site, "static-76.html")
    floor = os.path.join(site, "floor-76.html")
    start = os.path.join(site, "start-floor-76.html")
    try:
        base = "http://127.0.0.1:%d/" % port
        driver.set_script_timeout(30)
        driver.get(base + "index.html")
        time.sleep(1)
        # The static page: the window as pipdesk builds it, with its style and no script.
        panel = driver.execute_script("return document.getElementById('pip-desk').outerHTML")
        head = ('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><meta '
                'name="viewport" content="width=device-width, initial-scale=1"><title>'
                'static</title><link rel="stylesheet" href="pipdesk.css"></head><body>' + panel)
        with open(static, "w") as f:
            f.write(head + "</body></html>")
        with open(floor, "w") as f:
            f.write(head + FLOOR_SCRIPT + "</body></html>")
        with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
            page = f.read()
        with open(start, "w", encoding="utf-8") as f:
            f.write(start_floor(page))
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        # The worker would fetch the whole site in the background after each load.
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/sw.js"]})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": START_PROBE})
        isolated = None
        pages = ["index.html", "static-76.html", "start-floor-76.html"]
        times = {page: [] for page in pages}
        # Each of the six ordered pairs of pages once in every six loads: I S F I F S.
        order = [pages[i] for i in (0, 1, 2, 0, 2, 1)]
        for n in range((loads + 1) // 2):
            for page in order:
                driver.get(base + page)
                times[page].append(driver.execute_async_script(START_TIMES))
                isolated = driver.execute_script("return self.crossOriginIsolated")
        ref = statistics.median(t[0] for t in times["static-76.html"])
        print("== start-up, %d interleaved loads each (cross-origin isolated: %s),"
              " targets: painted 1.15, usable 1.5 times the static page or less"
              % (len(times["index.html"]), isolated))
        for page, name in zip(pages, ("pipdesk", "static", "floor")):
            for k, what in enumerate(("painted", "usable", "ready")):
                got = [t[k] for t in times[page] if t[k] is not None]
                if page == "static-76.html" and k or not got:
                    continue
                quart = statistics.quantiles(got, n=4)
                print("  %-8s %-8s median %5.1f ms (quartiles %5.1f, %5.1f)  ratio %.2f"
                      % (name, what, statistics.median(got), quart[0], quart[2],
                         statistics.median(got) / ref))

        driver.get(base + "index.html")
        driver.execute_async_script(START_TIMES)
        driver.find_element(By.CSS_SELECTOR, '[data-id="1045"]').click()  # 20 dice
        driver.find_element(By.CSS_SELECTOR, '[data-id="1018"]').click()  # count multiplier
        mult = driver.find_element(By.CSS_SELECTOR, '[data-id="1012"]')
        mult.click()
        driver.execute_script("arguments[0].select()", mult)
        driver.execute_cdp_cmd("Input.insertText", {"text": "250"})
        roll = driver.find_element(By.CSS_SELECTOR, '[data-id="1015"]')
        results = '[data-id="1014"]'
        state = driver.execute_script("return Module._pip_generator_state() >>> 0")
        roll.click()
        wanted = driver.find_element(By.CSS_SELECTOR, results).get_property("textContent")
        rolls, handled = time_rolls(driver, roll, 40)
        params = driver.execute_script(
            "return document.querySelector('[data-id=\"1013\"]').textContent")
        driver.get(base + "floor-76.html")
        driver.execute_script("window.pipState = arguments[0]", state)
        floor_roll = driver.find_element(By.CSS_SELECTOR, '[data-id="1015"]')
        floor_roll.click()
        got = driver.find_element(By.CSS_SELECTOR, results).get_property("textContent")
        if got != wanted:
            raise SystemExit("the floor's results differ from pipdesk's: %r against %r"
                             % (got[:80], wanted[:80]))
        floors, floor_handled = time_rolls(driver, floor_roll, 40)
        print("== 5000-dice roll, 40 rolls each, against the floor: the click handled (the roll"
              " made and written), and the click until painted (the next frame, or one later)")
        print("  parameters: " + " ".join(params.split()))
        for name, got, floor_got in (("handled", handled, floor_handled),
                                     ("painted", rolls, floors)):
            print("  %s  pipdesk median %.2f ms (min %.2f, max %.2f), floor median %.2f ms"
                  " (min %.2f, max %.2f), ratio %.2f"
                  % (name, statistics.median(got), min(got), max(got),
                     statistics.median(floor_got), min(floor_got), max(floor_got),
                     statistics.median(got) / statistics.median(floor_got)))
    finally:
        driver.quit()
        server.terminate()
        server.wait()
        for page in (static, floor, start):
            if os.path.exists(page):
                os.remove(page)
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    if sys.argv[1:2] == ["--serve"]:
        serve(sys.argv[2], int(sys.argv[3]))
    else:
        main()
