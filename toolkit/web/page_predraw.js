// Draws a program's window into its page ahead of the program: runs the page's own element
// builder (web_page.js, with the numbers the build writes) on the rows a program gives it
// (written by the program's page_predraw tool), on a small document of its own, and puts the
// window's markup into the page where the comment "<!-- window -->" stands, other comments left
// out. A phone or a window too narrow for the drawn layout gets the program's own layout
// instead: there the drawn window stays out of view until the program has taken it over.
//   node page_predraw.js PAGE_NUMBERS_JS WEB_PAGE_JS ROWS_JSON PAGE_IN PAGE_OUT
'use strict';
const fs = require('fs');
const vm = require('vm');

// The attributes the builder sets through properties, by property.
const REFLECTED = { id: 'id', type: 'type', alt: 'alt', wrap: 'wrap', inputMode: 'inputmode',
                    tabIndex: 'tabindex', spellcheck: 'spellcheck', width: 'width',
                    height: 'height' };
const FLAGS = { hidden: 'hidden', readOnly: 'readonly', disabled: 'disabled', inert: 'inert' };
const VOID = new Set(['input', 'img', 'br', 'link', 'meta']);

function escapeText(s) {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/\u00a0/g, '&nbsp;');
}
function escapeAttr(s) {
  return s.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/\u00a0/g, '&nbsp;');
}
function cssName(prop) {
  return prop.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
}

class Text {
  constructor(data) { this.nodeType = 3; this.data = data; this.parentNode = null; }
  get textContent() { return this.data; }
  html() { return escapeText(this.data); }
  remove() { if (this.parentNode) this.parentNode.removeChild(this); }
}

class Element {
  constructor(tag) {
    this.nodeType = 1;
    this.tagName = tag.toUpperCase();
    this.attrs = new Map();
    this.childNodes = [];
    this.parentNode = null;
    this.styles = new Map();
    const el = this;
    this.style = new Proxy({}, {
      set(_, prop, value) {
        if (value === '' || value == null) el.styles.delete(cssName(prop));
        else el.styles.set(cssName(prop), String(value));
        return true;
      },
      get(_, prop) { return el.styles.get(cssName(prop)) || ''; },
    });
    this.dataset = new Proxy({}, {
      set(_, prop, value) { el.setAttribute('data-' + cssName(prop), String(value)); return true; },
      get(_, prop) { return el.getAttribute('data-' + cssName(prop)); },
    });
    this.classList = {
      add: (c) => { if (!this.classList.contains(c)) this.className = (this.className + ' ' + c).trim(); },
      remove: (c) => { this.className = this.className.split(' ').filter((x) => x !== c).join(' '); },
      contains: (c) => this.className.split(' ').includes(c),
      toggle: (c, on) => {
        if (on === undefined) on = !this.classList.contains(c);
        if (on) this.classList.add(c); else this.classList.remove(c);
        return on;
      },
    };
  }
  get className() { return this.getAttribute('class') || ''; }
  set className(v) { this.setAttribute('class', v); }
  setAttribute(name, value) { this.attrs.set(name, String(value)); }
  getAttribute(name) { return this.attrs.has(name) ? this.attrs.get(name) : null; }
  hasAttribute(name) { return this.attrs.has(name); }
  removeAttribute(name) { this.attrs.delete(name); }
  addEventListener() {}
  appendChild(n) { return this.insertBefore(n, null); }
  insertBefore(n, before) {
    if (n.parentNode) n.parentNode.removeChild(n);
    const at = before ? this.childNodes.indexOf(before) : -1;
    if (at < 0) this.childNodes.push(n); else this.childNodes.splice(at, 0, n);
    n.parentNode = this;
    return n;
  }
  removeChild(n) {
    this.childNodes.splice(this.childNodes.indexOf(n), 1);
    n.parentNode = null;
  }
  remove() { if (this.parentNode) this.parentNode.removeChild(this); }
  get children() { return this.childNodes.filter((n) => n.nodeType === 1); }
  get firstElementChild() { return this.children[0] || null; }
  get nextElementSibling() {
    const sibs = this.parentNode ? this.parentNode.children : [];
    return sibs[sibs.indexOf(this) + 1] || null;
  }
  contains(n) {
    for (; n; n = n.parentNode) if (n === this) return true;
    return false;
  }
  querySelector() { return null; }
  querySelectorAll() { return []; }
  get textContent() { return this.childNodes.map((n) => n.textContent).join(''); }
  set textContent(t) {
    this.childNodes.forEach((n) => { n.parentNode = null; });
    this.childNodes = t === '' ? [] : [new Text(t)];
    if (t !== '') this.childNodes[0].parentNode = this;
  }
  // An edit's text, as the markup gives it: an input's value attribute.
  set value(v) {
    if (this.tagName === 'TEXTAREA') this.textContent = v;
    else if (v === '') this.removeAttribute('value');
    else this.setAttribute('value', v);
  }
  get value() { return this.tagName === 'TEXTAREA' ? this.textContent : this.getAttribute('value') || ''; }
  html() {
    const tag = this.tagName.toLowerCase();
    const attrs = new Map(this.attrs);
    if (this.styles.size) {
      attrs.set('style', [...this.styles].map(([k, v]) => k + ':' + v).join(';'));
    }
    let out = '<' + tag;
    for (const [k, v] of attrs) out += v === '' ? ' ' + k : ' ' + k + '="' + escapeAttr(v) + '"';
    out += '>';
    if (VOID.has(tag)) return out;
    // The parser drops one line break right after <textarea>.
    const inner = this.childNodes.map((n) => n.html()).join('');
    return out + (tag === 'textarea' && inner[0] === '\n' ? '\n' : '') + inner + '</' + tag + '>';
  }
}
for (const [prop, attr] of Object.entries(REFLECTED)) {
  Object.defineProperty(Element.prototype, prop, {
    set(v) { this.setAttribute(attr, String(v)); },
    get() { return this.getAttribute(attr); },
  });
}
for (const [prop, attr] of Object.entries(FLAGS)) {
  Object.defineProperty(Element.prototype, prop, {
    set(v) { if (v) this.setAttribute(attr, ''); else this.removeAttribute(attr); },
    get() { return this.hasAttribute(attr); },
  });
}

// Draws the window of `data` ({caption, width, height, face, points, icon, rows}: one row per
// control with its build arguments and the state the program gives it at its start) as the
// program's calls build and show it, laid out at the template's geometry, and marks it busy
// until the program takes it over, with every control out of the tab order (the program puts
// its tab stops back).
function predraw(P, data) {
  P.open(data.caption, data.width, data.height, data.face, data.points);
  data.rows.forEach((r) => {
    P.build(r.index, r.kind, r.id, r.caption, r.name, r.x, r.y, r.w, r.h, r.style, r.ex, r.group,
            r.groupName);
  });
  data.rows.forEach((r) => {
    P.setText(r.index, r.text);
    if (r.kind === P.RADIO || r.kind === P.CHECK) P.check(P.items[r.index], r.checked);
    P.setVisible(r.index, r.visible);
    P.setEnabled(r.index, r.enabled);
  });
  if (data.icon) P.showIcon(data.icon);
  P.place(P.desktopLayout());
  P.building = false;
  P.win.hidden = false;
  P.updateStops();
  P.items.forEach((it) => {
    if (it.el.hasAttribute('tabindex')) it.el.setAttribute('tabindex', '-1');
  });
  P.win.setAttribute('aria-busy', 'true');
}

function main(args) {
  if (args.length !== 5) {
    console.error('usage: node page_predraw.js PAGE_NUMBERS_JS WEB_PAGE_JS ROWS_JSON PAGE_IN PAGE_OUT');
    process.exit(2);
  }
  const [numbersJs, pageJs, rowsJson, pageIn, pageOut] = args;
  const host = new Element('main');
  const document = {
    title: '',
    createElement: (tag) => new Element(tag),
    createTextNode: (t) => new Text(t),
    getElementById: (id) => (id === 'pip-desk' ? host : null),
    addEventListener() {},
  };
  const library = {};
  const context = vm.createContext({
    document, window: { addEventListener() {} },
    LibraryManager: { library },
    mergeInto: (into, from) => Object.assign(into, from),
  });
  vm.runInContext(fs.readFileSync(numbersJs, 'utf8'), context, { filename: numbersJs });
  vm.runInContext(fs.readFileSync(pageJs, 'utf8'), context, { filename: pageJs });
  const data = JSON.parse(fs.readFileSync(rowsJson, 'utf8'));
  // The program's glue names the library's object PipPage, which its functions call it by.
  context.PipPage = library.$PipPage;
  predraw(context.PipPage, data);
  const page = fs.readFileSync(pageIn, 'utf8');
  if (!page.includes('<!-- window -->')) {
    console.error(pageIn + ' has no "<!-- window -->" to put the window in');
    process.exit(1);
  }
  // Where the program lays the window out for fingers (a coarse pointer, or less room than
  // the window's width and the page's edges), it is kept out of view until then.
  const narrow = data.width + 14 + 20;
  const phone = '<style>@media (pointer:coarse),(max-width:' + narrow + 'px){' +
                '.pip-window[aria-busy]{display:none}.pip-window+.pip-starting{display:block}}</style>';
  const markup = host.children.map((e) => e.html()).join('');
  // The page's title is the window's, as the program gives it (the page reads it back with
  // its blanks run together).
  const title = data.caption.replace(/\s+/g, ' ').trim().replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const out = page.replace(/\n?<!--(?! window -->)[\s\S]*?-->/g, '')
    .replace(/<title>[^<]*<\/title>/, '<title>' + title + '</title>')
    .replace('</head>', phone + '\n</head>').replace('<!-- window -->', markup);
  fs.writeFileSync(pageOut, out);
}

main(process.argv.slice(2));
