// Drives firefox-esr over WebDriver BiDi with puppeteer-core for the browser tests
// (web_driver.py): one JSON request a line on stdin, one JSON reply a line on stdout.
//   {"op": "goto", "url": "http://127.0.0.1:8000/"}  ->  {"value": null}
// puppeteer-core comes from the folder PIP_NODE_MODULES (scripts/test_web.sh installs it).
'use strict';
const path = require('path');
const readline = require('readline');
const puppeteer = require(path.join(process.env.PIP_NODE_MODULES || 'node_modules', 'puppeteer-core'));

let browser = null;
let page = null;


async function centre(selector) {
  const box = await page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  return box;
}

const ops = {
  async launch(req) {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
      userDataDir: req.profile, args: ['--width=800', '--height=700'],
      extraPrefsFirefox: req.prefs || {},
    });
    // The tab that a headless Firefox opens with never gets the focus (no element in it
    // matches :focus); a tab opened after it does.
    const first = (await browser.pages())[0];
    page = await browser.newPage();
    if (first) await first.close();
    return null;
  },
  async goto(req) {
    await page.goto(req.url, { waitUntil: 'load' });
    return null;
  },
  async eval(req) {
    // A script that a navigation cut short (a page that reloads itself) runs again on the
    // page that follows.
    for (let attempt = 0; ; ++attempt) {
      try {
        const v = await page.evaluate(req.expr);
        return v === undefined ? null : v;
      } catch (e) {
        if (attempt >= 49 || !/context was destroyed|navigat/i.test(String(e))) throw e;
        await new Promise((done) => setTimeout(done, 50));
      }
    }
  },
  async click(req) {
    await page.click(req.selector);
    return null;
  },
  async keys(req) {
    for (const [how, key] of req.steps) await page.keyboard[how](key);
    return null;
  },
  async tap(req) {
    const p = await centre(req.selector);
    await page.touchscreen.tap(p.x, p.y);
    return null;
  },
  async viewport(req) {
    await page.setViewport({ width: req.width, height: req.height, deviceScaleFactor: req.ratio });
    return null;
  },
  async accessible(req) {
    // Firefox's own accessibility finds the elements of a role and name (BiDi's locator).
    const value = { role: req.role };
    if (req.name !== null) value.name = req.name;
    const found = await page.mainFrame().browsingContext.locateNodes(
        { type: 'accessibility', value });
    return found.length;
  },
  async text(req) {
    const e = await page.$(req.selector);
    return e ? await e.evaluate((n) => n.innerText) : null;
  },
  async screenshot(req) {
    const e = await page.$(req.selector);
    return await e.screenshot({ encoding: 'base64' });
  },
  async close() {
    if (browser) await browser.close();
    browser = null;
    return null;
  },
};

const lines = readline.createInterface({ input: process.stdin });
let chain = Promise.resolve();
lines.on('line', (line) => {
  chain = chain.then(async () => {
    let reply;
    try {
      const req = JSON.parse(line);
      reply = { value: await ops[req.op](req) };
    } catch (e) {
      reply = { error: String((e && e.stack) || e) };
    }
    process.stdout.write(JSON.stringify(reply) + '\n');
  });
});
lines.on('close', () => {
  chain.then(async () => {
    if (browser) await browser.close();
  });
});
