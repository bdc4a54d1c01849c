#!/usr/bin/python3
"""pipdesk in a browser, measured (a benchmark, not a test): headless chromium on the site served
from 127.0.0.1.

  web_bench.py SITE_DIR [LOADS]

1. Transferred size: every file of the site compressed as a static host sends it (gzip -9).
2. Load to first paint: navigation start to the first paint of the window's caption (Element
   Timing) for pipdesk, against a static page with the same 76 controls, the same style and no
   program; LOADS loads of each, taking turns, no cache and no service worker; the ratio of the
   medians.
3. A 5000-dice roll (20 dice times 250): from the click on Roll (the click event, which a
   pointer's release raises) until the new results are painted, over 20 rolls.
"""
import gzip
import os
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

FIRST_PAINT = """
var done = arguments[0];
new PerformanceObserver(function (list) {
  list.getEntries().forEach(function (e) {
    if (e.identifier === 'pip-window') done(e.renderTime || e.loadTime);
  });
}).observe({type: 'element', buffered: true});
"""

# Times one click on Roll until the results text has changed and been painted.
ROLL_TO_PAINT = """
var done = arguments[0], roll = document.querySelector('[data-id="1015"]');
var results = document.querySelector('[data-id="1014"]'), before = results.textContent, t0 = 0;
// The click reaches the window (capturing) before the button's own handler.
window.addEventListener('click', function () { t0 = performance.now(); },
                        {once: true, capture: true});
function frame() {
  if (results.textContent === before || !t0) { requestAnimationFrame(frame); return; }
  // This frame shows the new text: a message posted now runs once it is painted.
  var ch = new MessageChannel();
  ch.port1.onmessage = function () { done(performance.now() - t0); };
  ch.port2.postMessage(0);
}
requestAnimationFrame(frame);
"""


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
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    rows, total = site_size(site)
    print("== transferred size (gzip -9), target 200 KB or less")
    for name, raw, packed in rows:
        print("  %-28s %8d B  -> %7d B" % (name, raw, packed))
    print("  total %d B = %.1f KB" % (total, total / 1024))

    sock = socket.socket()
    sock.bind(("127.0.0.1", 0))
    port = sock.getsockname()[1]
    sock.close()
    work = tempfile.mkdtemp()
    server = subprocess.Popen(["/usr/bin/python3", "-m", "http.server", "-b", "127.0.0.1", "-d",
                               site, str(port)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    opts = webdriver.ChromeOptions()
    opts.binary_location = "/usr/bin/chromium"
    for arg in ["--headless=new", "--disable-gpu", "--window-size=800,700",
                "--user-data-dir=" + work + "/profile"]:
        opts.add_argument(arg)
    if os.geteuid() == 0:
        opts.add_argument("--no-sandbox")
    time.sleep(0.5)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)
    static = os.path.join(site, "static-76.html")
    try:
        base = "http://127.0.0.1:%d/" % port
        driver.set_script_timeout(30)
        driver.get(base + "index.html")
        time.sleep(1)
        # The static page: the window as pipdesk builds it, with its style and no script.
        panel = driver.execute_script("return document.getElementById('pip-desk').outerHTML")
        with open(static, "w") as f:
            f.write('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><meta '
                    'name="viewport" content="width=device-width, initial-scale=1"><title>'
                    'static</title><link rel="stylesheet" href="pipdesk.css"></head><body>'
                    + panel + "</body></html>")
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        times = {"index.html": [], "static-76.html": []}
        for _ in range(loads):
            for page in times:
                driver.get(base + page)
                times[page].append(driver.execute_async_script(FIRST_PAINT))
        app, ref = statistics.median(times["index.html"]), statistics.median(times["static-76.html"])
        print("== load to first paint, %d loads each, target ratio 1.5 or less" % loads)
        print("  pipdesk  median %.1f ms (min %.1f)" % (app, min(times["index.html"])))
        print("  static   median %.1f ms (min %.1f)" % (ref, min(times["static-76.html"])))
        print("  ratio    %.2f" % (app / ref))

        driver.get(base + "index.html")
        driver.execute_async_script(FIRST_PAINT)
        driver.find_element(By.CSS_SELECTOR, '[data-id="1045"]').click()  # 20 dice
        driver.find_element(By.CSS_SELECTOR, '[data-id="1018"]').click()  # count multiplier
        mult = driver.find_element(By.CSS_SELECTOR, '[data-id="1012"]')
        mult.click()
        driver.execute_script("arguments[0].select()", mult)
        driver.execute_cdp_cmd("Input.insertText", {"text": "250"})
        roll = driver.find_element(By.CSS_SELECTOR, '[data-id="1015"]')
        rolls = []
        for _ in range(20):
            driver.execute_script("window.pipBench = null")
            pending = driver.execute_script(
                "var d = function (t) { window.pipBench = t; };" +
                ROLL_TO_PAINT.replace("var done = arguments[0]", "var done = d"))
            roll.click()
            end = time.time() + 10
            while driver.execute_script("return window.pipBench") is None and time.time() < end:
                time.sleep(0.01)
            rolls.append(driver.execute_script("return window.pipBench"))
        params = driver.execute_script(
            "return document.querySelector('[data-id=\"1013\"]').textContent")
        print("== 5000-dice roll, click to paint, 20 rolls, target 20 ms or less")
        print("  parameters: " + " ".join(params.split()))
        print("  median %.1f ms (min %.1f, max %.1f)" % (statistics.median(rolls), min(rolls),
                                                         max(rolls)))
    finally:
        driver.quit()
        server.terminate()
        server.wait()
        if os.path.exists(static):
            os.remove(static)
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
