// The page side of the web window layer (web_site.cpp): one window made of the page's own
// elements, its events queued for the program's modal loop, the message box, the guide and
// the notice that the program has ended. Linked in with --js-library.
//
// The page that loads the program holds an element with the id "pip-desk"; everything is
// drawn inside it. Keys: Tab and Shift+Tab over the tab stops in template order (a radio group
// once, at its chosen button; past the last one the page's next element), Space on a button,
// the arrow keys within a radio group, Return for the default button (a focused push button clicks
// itself), Esc for cancel, F1 for help, Alt (or Alt+Shift) with a mnemonic letter.

var PipPageLibrary = {
  $PipPage__deps: ['malloc', 'free'],
  $PipPage__postset: 'PipPage.trackInput();',
  $PipPage: {
    // Besides these, the numbers shared with the C++ side (control kinds as RADIO, style bits as
    // S_NUMBER, events as CLICKED packed as kind * KIND_STEP + id, IDCANCEL, ID_HELP), which the
    // build writes from the C++ headers (page_numbers.h) and which are added below.
    host: null, win: null, client: null, items: [], groups: [], queue: [], waiter: null,
    box: null, guide: null, ended: false, drawn: null, building: false, stale: [],

    // Keeps on the page's root how the person last gave input, which decides whether the
    // focused control shows its mark, as a desktop dialog decides it: html.pip-keyboard at the
    // start and after any key, html.pip-pointer after a press of a mouse, pen or finger. Events
    // that scripts make (the guide link's F1) are not the person's and change nothing.
    trackInput: function () {
      var root = document.documentElement;
      // A page that starts as its markup says (keys assumed) is left unchanged.
      function set(pointer) {
        PipPage.toggleClass(root, 'pip-keyboard', !pointer);
        PipPage.toggleClass(root, 'pip-pointer', pointer);
      }
      set(false);
      window.addEventListener('keydown', function (ev) {
        if (ev.isTrusted) set(false);
      }, true);
      ['pointerdown', 'mousedown', 'touchstart'].forEach(function (type) {
        window.addEventListener(type, function (ev) {
          if (ev.isTrusted) set(true);
        }, { capture: true, passive: true });
      });
    },
    // A new element of `parent`; while the window drawn into the page ahead of the program is
    // taken over (drawn), the parent's next element of that tag instead, so that building the
    // window goes over the drawn one and leaves what a fresh build would have made.
    element: function (tag, cls, parent) {
      var e = parent && PipPage.claim(parent, tag);
      if (!e) {
        e = document.createElement(tag);
        if (parent) parent.insertBefore(e, PipPage.drawn ? PipPage.nextOf(parent) : null);
        if (PipPage.drawn) PipPage.claimed.add(e);  // the build's own, kept
      }
      if (cls && PipPage.classesOf(e) !== cls) e.className = cls;
      if (parent && PipPage.drawn) parent.pipLast = e;
      return e;
    },
    // The element after the one last built in `parent`, while the drawn window is taken over.
    nextOf: function (parent) {
      return parent.pipLast ? parent.pipLast.nextElementSibling : parent.firstElementChild;
    },
    claim: function (parent, tag) {
      var P = PipPage, e = P.drawn && P.drawn.contains(parent) && P.nextOf(parent);
      if (!e || e.tagName.toLowerCase() !== tag) return null;
      P.claimed.add(e);
      // What only the program's later calls set on a control (hidden, disabled) starts unset,
      // as on a new one, unless those calls set it again: settled as the window is shown, so
      // that a control drawn hidden and hidden by the program is never shown in between.
      if (e.hidden || e.disabled) P.stale.push(e);
      return e;
    },
    // The classes of `e` less those that show a state the program sets later (chosen,
    // disabled): a drawn control keeps those until the window is shown (dropUnclaimed).
    classesOf: function (e) {
      var cls = e.className;
      if (!PipPage.drawn || !/ pip-(chosen|disabled)/.test(cls)) return cls;
      PipPage.stale.push(e);
      return cls.replace(/ pip-(chosen|disabled)/g, '');
    },
    // Gives `e` the class `cls` or takes it away, leaving an element that is as asked as it is.
    toggleClass: function (e, cls, on) {
      if (e.classList.contains(cls) !== on) e.classList.toggle(cls, on);
    },
    // Sets attribute `name` of `e` to `value` unless it holds that already: taking the drawn
    // window over changes nothing of it that is already as the program builds it.
    attr: function (e, name, value) {
      if (e.getAttribute(name) !== value) e.setAttribute(name, value);
    },
    // Removes what the drawn window has and the build neither claimed nor made (nothing, when
    // the page and the program come from the same site), and settles the state of what it
    // claimed.
    dropUnclaimed: function () {
      var P = PipPage;
      if (!P.drawn) return;
      // Counted first: looking at each drawn element costs more than the count.
      var all = P.drawn.getElementsByTagName('*');
      if (all.length !== P.claimed.size) {
        [].slice.call(all).forEach(function (e) {
          if (!P.claimed.has(e)) e.remove();
        });
      }
      P.stale.forEach(function (e) {
        if (!e.pipVisibleSet) e.removeAttribute('hidden');
        if (!e.pipEnabledSet) {
          e.removeAttribute('disabled');
          P.toggleClass(e, 'pip-disabled', false);
        }
      });
      P.stale = [];
      // A radio button or check box shows the state the program gave it (drawn checked, it
      // may have been left unchecked).
      P.items.forEach(function (it) {
        if (it.kind === P.RADIO || it.kind === P.CHECK) {
          P.attr(it.el, 'aria-checked', it.checked ? 'true' : 'false');
          P.toggleClass(it.el, 'pip-chosen', it.checked);
        }
      });
    },
    // Lets the window that was drawn into the page be used: no longer busy (the page lets
    // no input reach a busy window). Nothing in the style depends on it, so that the page
    // need not work out the style of the window's controls again.
    release: function () {
      var P = PipPage;
      if (!P.drawn) return;
      P.drawn.removeAttribute('aria-busy');
      P.drawn = null;
    },
    // The caption with its mnemonic letter underlined: "&Roll 'em" shows R underlined. An
    // element that shows the caption already is left as it is.
    setCaption: function (e, caption) {
      var parts = [], plain = '';
      for (var i = 0; i < caption.length; ++i) {
        var c = caption[i];
        if (c === '&' && i + 1 < caption.length) {
          ++i;
          if (caption[i] !== '&') {
            if (plain) parts.push(['', plain]);
            plain = '';
            parts.push(['U', caption[i]]);
            continue;
          }
          c = '&';
        } else if (c === '&') {
          continue;
        }
        plain += c;
      }
      if (plain) parts.push(['', plain]);
      var nodes = e.childNodes, same = nodes.length === parts.length;
      for (i = 0; same && i < parts.length; ++i) {
        var n = nodes[i];
        same = parts[i][0] ? n.tagName === 'U' && n.textContent === parts[i][1]
                           : n.nodeType === 3 && n.data === parts[i][1];
      }
      if (same) {
        for (i = 0; i < nodes.length; ++i) {  // taken over as they are
          if (nodes[i].nodeType === 1 && PipPage.drawn) PipPage.claimed.add(nodes[i]);
        }
        return;
      }
      e.textContent = '';
      parts.forEach(function (part) {
        if (part[0]) PipPage.element('u', '', e).textContent = part[1];
        else e.appendChild(document.createTextNode(part[1]));
      });
    },
    mnemonicOf: function (caption) {
      for (var i = 0; i + 1 < caption.length; ++i) {
        if (caption[i] !== '&') continue;
        if (caption[i + 1] === '&') { ++i; continue; }
        return caption[i + 1].toLowerCase();
      }
      return '';
    },
    post: function (kind, id) {
      if (PipPage.ended || !PipPage.win) return;
      PipPage.queue.push(kind * PipPage.KIND_STEP + id);
      PipPage.wake();
    },
    wake: function () {
      if (!PipPage.waiter || PipPage.queue.length === 0) return;
      var w = PipPage.waiter;
      PipPage.waiter = null;
      w(PipPage.queue.shift());
    },
    usable: function (item) {
      return item && !item.el.hidden && !item.el.disabled;
    },
    // A click by any path (pointer, touch, Space, Return, a mnemonic, an arrow key): the
    // program moves or toggles the check (pip_page_clicked), then hears the click.
    clicked: function (item) {
      if (PipPage.ended || !PipPage.win) return;
      _pip_page_clicked(item.index);
      PipPage.post(PipPage.CLICKED, item.id);
    },
    check: function (item, on) {
      var was = item.checked;
      item.checked = !!on;
      PipPage.attr(item.el, 'aria-checked', on ? 'true' : 'false');
      PipPage.toggleClass(item.el, 'pip-chosen', !!on);
      if (was !== item.checked) PipPage.updateStops(item);
    },
    // The button Tab enters a radio group at: its chosen usable one, else its first usable one.
    entryOf: function (g) {
      var first = null;
      for (var i = 0; i < g.length; ++i) {
        if (!PipPage.usable(g[i])) continue;
        if (g[i].checked) return g[i];
        if (!first) first = g[i];
      }
      return first;
    },
    // A tab stop of the keyboard model: a usable button or edit with the tab-stop flag, a radio
    // group once at its entry; frames and captions never.
    isStop: function (it) {
      var P = PipPage;
      if (!it || it.kind === P.GROUP_BOX || it.kind === P.STATIC || !P.usable(it)) return false;
      if (it.kind !== P.RADIO || it.group < 0) return !!(it.style & P.S_TABSTOP);
      var g = P.groups[it.group];
      if (P.entryOf(g) !== it) return false;
      for (var i = 0; i < g.length; ++i) if (g[i].style & P.S_TABSTOP) return true;
      return false;
    },
    // Gives the browser's own Tab the same stops: tabindex 0 on each stop, -1 elsewhere. A
    // window still being built (hidden) gets them once, as it is shown.
    // Puts every control's tab stop right, or only those that a change to `changed` can move:
    // a radio button's whole group (its entry may pass to another), any other control itself.
    // A roll's push checks 100 radio buttons, each costing 12 looks instead of 76.
    updateStops: function (changed) {
      var P = PipPage;
      if (P.building || (P.win && P.win.hidden)) return;
      var group = changed && changed.kind === P.RADIO && changed.group >= 0 &&
                  P.groups[changed.group];
      var items = changed ? group || [changed] : P.items;
      for (var i = 0; i < items.length; ++i) {
        var it = items[i];
        if (it && it.el && it.kind !== P.GROUP_BOX && it.kind !== P.STATIC)
          P.attr(it.el, 'tabindex', P.isStop(it) ? '0' : '-1');
      }
    },
    // The first and last template index that `item` stands for: its radio group's, or its own.
    placeOf: function (item) {
      var g = item.kind === PipPage.RADIO && item.group >= 0 ? PipPage.groups[item.group] : null;
      return g ? [g[0].index, g[g.length - 1].index] : [item.index, item.index];
    },
    // The stop Tab (forward) or Shift+Tab reaches from `item` inside the window; null past the
    // last or before the first, where the page's own next element takes the focus.
    nextStop: function (item, forward) {
      var P = PipPage, place = P.placeOf(item), found = null;
      for (var i = 0; i < P.items.length; ++i) {
        var it = P.items[i];
        if (!P.isStop(it)) continue;
        if (forward && it.index > place[1]) return it;
        if (!forward && it.index < place[0]) found = it;
      }
      return found;
    },
    // Runs `fn` on a copy of `s` in the module's memory.
    withString: function (s, fn) {
      var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
      stringToUTF8(s, p, n);
      try { return fn(p); } finally { _free(p); }
    },
    // A key or paste into a number edit goes in whole or not at all (the program's
    // NumberPasteFits judges it by what the edit keeps besides it).
    beforeEdit: function (item, ev) {
      PipPage.remember(item);
      if (!item.number || !/^insert/.test(ev.inputType)) return;
      var text = ev.data;
      if (text == null && ev.dataTransfer) text = ev.dataTransfer.getData('text/plain');
      if (text == null) return;
      var e = item.el;
      var kept = e.value.length - Math.abs((e.selectionEnd || 0) - (e.selectionStart || 0));
      var fits = PipPage.withString(text, function (p) { return _pip_number_paste_fits(kept, p); });
      if (!fits) ev.preventDefault();
    },
    // An accepted change of an edit, by any path (pip_edit_accepts: digits only in a number
    // edit, at most 32767 characters in a single-line one); a refused one leaves the text as
    // it was.
    edited: function (item) {
      var e = item.el, v = e.value;
      var ok = PipPage.withString(v, function (p) { return _pip_edit_accepts(item.index, p); });
      if (!ok) {
        e.value = item.last;
        try { e.setSelectionRange(item.caret, item.caret); } catch (err) {}
        return;
      }
      item.last = v;
      PipPage.post(PipPage.CHANGED, item.id);
    },
    remember: function (item) {
      try { item.caret = item.el.selectionStart; } catch (err) { item.caret = 0; }
    },
    defaultButton: function () {
      for (var i = 0; i < PipPage.items.length; ++i) {
        var it = PipPage.items[i];
        if (it.kind === PipPage.PUSH && (it.style & PipPage.S_DEFPUSH) && PipPage.usable(it)) return it;
      }
      return null;
    },
    // The next shown, enabled button of `item`'s radio group, wrapping: +1 or -1.
    stepInGroup: function (item, step) {
      var g = PipPage.groups[item.group];
      var at = g.indexOf(item);
      for (var n = 1; n < g.length; ++n) {
        var next = g[(at + step * n + g.length * n) % g.length];
        if (PipPage.usable(next)) return next;
      }
      return null;
    },
    itemOf: function (target) {
      while (target && target !== PipPage.client) {
        if (target.pipItem) return target.pipItem;
        target = target.parentNode;
      }
      return null;
    },
    onKey: function (ev) {
      if (PipPage.box || !PipPage.win) return;
      var item = PipPage.itemOf(ev.target);
      if (ev.key === 'Escape') {
        ev.preventDefault();
        PipPage.post(PipPage.COMMAND, PipPage.IDCANCEL);
      } else if (ev.key === 'F1') {
        ev.preventDefault();
        PipPage.post(PipPage.COMMAND, PipPage.ID_HELP);
      } else if (ev.altKey && !ev.ctrlKey && !ev.metaKey && /^Key[A-Z]$/.test(ev.code)) {
        var letter = ev.code.charAt(3).toLowerCase();
        for (var i = 0; i < PipPage.items.length; ++i) {
          var it = PipPage.items[i];
          if (it.mnemonic !== letter || !PipPage.usable(it)) continue;
          ev.preventDefault();
          it.el.focus();
          if (it.kind !== PipPage.EDIT) PipPage.clicked(it);
          return;
        }
      } else if (ev.key === 'Tab' && item && !ev.altKey && !ev.ctrlKey && !ev.metaKey) {
        var to = PipPage.nextStop(item, !ev.shiftKey);
        if (to) {
          ev.preventDefault();
          to.el.focus();
        }
      } else if (ev.key === 'Enter' && !ev.altKey) {
        ev.preventDefault();
        if (item && item.kind === PipPage.PUSH) {
          PipPage.clicked(item);  // a focused push button presses itself
          return;
        }
        if (item && item.kind === PipPage.EDIT && (item.style & PipPage.S_WANTRETURN)) return;
        var def = PipPage.defaultButton();
        if (def) PipPage.clicked(def);
      } else if (item && item.kind === PipPage.RADIO && /^Arrow/.test(ev.key)) {
        ev.preventDefault();
        var step = ev.key === 'ArrowUp' || ev.key === 'ArrowLeft' ? -1 : 1;
        var next = PipPage.stepInGroup(item, step);
        if (next) {
          next.el.focus();
          PipPage.clicked(next);
        }
      }
    },
    // Lays the window out for the screen. With a mouse, where the window fits, every control
    // stands at its template rectangle. Where it does not fit, or a finger points, the same
    // controls keep their order and their places relative to each other (see touchLayout).
    fit: function () {
      var P = PipPage;
      if (!P.win) return;
      var room = P.room();
      P.fittedTo = room;
      var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      var touch = !!coarse || P.natural.w > room;
      document.documentElement.classList.toggle('pip-touch', touch);
      var layout = touch ? P.touchLayout(room) : P.desktopLayout();
      P.place(layout);
      // Only a screen narrower than the smallest finger layout scales the window down.
      var zoom = Math.min(1, room / layout.w), z = zoom < 1 ? String(zoom) : '';
      if (P.win.style.zoom !== z) P.win.style.zoom = z;
    },
    // Every control at its template rectangle.
    desktopLayout: function () {
      var P = PipPage;
      return { rects: P.items.map(function (it) { return it.rect; }), w: P.natural.w,
               h: P.natural.h };
    },
    // Puts the controls at the rectangles of `layout` ({rects, w, h}).
    place: function (layout) {
      var P = PipPage;
      for (var i = 0; i < P.items.length; ++i) {
        var r = layout.rects[i], e = P.items[i].el;
        P.setStyle(e, 'left', r[0] + 'px');
        P.setStyle(e, 'top', r[1] + 'px');
        P.setStyle(e, 'width', r[2] + 'px');
        P.setStyle(e, 'height', r[3] + 'px');
      }
      P.setStyle(P.client, 'width', layout.w + 'px');
      P.setStyle(P.client, 'height', layout.h + 'px');
    },
    // Sets style property `prop` of `e` unless it has that value (a drawn control stands where
    // the desktop layout puts it already).
    setStyle: function (e, prop, value) {
      if (e.style[prop] !== value) e.style[prop] = value;
    },
    // The width the window's controls may take: the page's less its own and the window's edges.
    room: function () {
      return document.documentElement.clientWidth - 14;
    },
    // The smallest size a finger needs of `item`, in CSS pixels: of `sizes`, the first for value
    // and push buttons, the second for every other target; 0 for frames and captions.
    targetSize: function (item, sizes) {
      var P = PipPage;
      if (item.kind === P.GROUP_BOX || item.kind === P.STATIC) return 0;
      if (item.kind === P.PUSH || (item.kind === P.RADIO && item.value)) return sizes[0];
      return sizes[1];
    },
    // The window laid out for fingers, `room` pixels wide at most: the template cut across into
    // blocks that fit at its own width (a template wider than the screen puts its right part
    // below its left), each block's columns and rows stretched so that every target has a
    // finger's size (44 px value and push buttons, 32 px the rest; smaller, down to 24 px,
    // only where those cannot fit), and the blocks stacked. Stretching maps each axis monotonely,
    // so nothing comes to cover anything; a block may be taller than the screen.
    touchLayout: function (room) {
      var P = PipPage, tiers = [[44, 32], [40, 28], [32, 24], [24, 24]];
      var blocks = P.blocks(room), t, b, i, laid;
      for (t = 0; t < tiers.length; ++t) {
        laid = blocks.map(function (blk) {
          return { x: P.stretch(blk.items, 0, blk.from, blk.to, tiers[t], room, 2),
                   y: P.stretch(blk.items, 1, 0, P.natural.h, tiers[t], Infinity, 1) };
        });
        if (laid.every(function (l) { return l.x.fits; })) break;
      }
      var rects = [], w = 0, h = 0;
      for (b = 0; b < blocks.length; ++b) {
        var mx = laid[b].x.map, my = laid[b].y.map;
        for (i = 0; i < blocks[b].items.length; ++i) {
          var it = blocks[b].items[i], r = it.rect, x0 = mx(r[0]), y0 = my(r[1]);
          rects[it.index] = [x0, h + y0, mx(r[0] + r[2]) - x0, my(r[1] + r[3]) - y0];
        }
        w = Math.max(w, laid[b].x.size);
        h += laid[b].y.size;
      }
      return { rects: rects, w: w, h: h };
    },
    // The template cut across into blocks of controls, as words into lines: each block as wide
    // as fits `room` at the template's size, cut only where no control crosses (frames that
    // share a border overlap by a pixel or two); [{from, to, items}] in template pixels.
    blocks: function (room) {
      var P = PipPage, width = P.natural.w, cuts = [];
      P.items.forEach(function (it) {
        var c = it.rect[0];
        var clear = P.items.every(function (o) {
          return o.rect[0] + o.rect[2] <= c + 3 || o.rect[0] >= c - 3;
        });
        if (c > 0 && c < width && clear && cuts.indexOf(c) < 0) cuts.push(c);
      });
      cuts.sort(function (a, b) { return a - b; });
      var spans = [], from = 0;
      while (width - from > room) {
        var fit = cuts.filter(function (c) { return c > from && c - from <= room; });
        var next = fit.length ? fit[fit.length - 1] : cuts.filter(function (c) { return c > from; })[0];
        if (next === undefined) break;
        spans.push([from, next]);
        from = next;
      }
      spans.push([from, width]);
      return spans.map(function (sp, n) {
        return { from: sp[0], to: sp[1], items: P.items.filter(function (it) {
          var mid = it.rect[0] + it.rect[2] / 2;
          return (n === 0 || mid >= sp[0]) && (n === spans.length - 1 || mid < sp[1]);
        }) };
      });
    },
    // One axis (0 across, 1 down) of `items`, from `lo` to `hi`, cut at every edge into strips;
    // each strip widened as much as the largest target on it needs, the others sharing what
    // `room` leaves, at most `most` times their template size. {fits, size, map(edge)}.
    stretch: function (items, axis, lo, hi, sizes, room, most) {
      var P = PipPage, edges = [lo, hi], i, j;
      items.forEach(function (it) { edges.push(it.rect[axis], it.rect[axis] + it.rect[axis + 2]); });
      edges.sort(function (a, b) { return a - b; });
      edges = edges.filter(function (e, k) { return k === 0 || e !== edges[k - 1]; });
      var need = edges.map(function () { return 0; });
      items.forEach(function (it) {
        var from = it.rect[axis], len = it.rect[axis + 2];
        var k = len > 0 ? P.targetSize(it, sizes) / len : 0;
        for (j = edges.indexOf(from); j >= 0 && edges[j] < from + len; ++j)
          need[j] = Math.max(need[j], k);
      });
      var total = function (k) {
        var sum = 0;
        for (var n = 0; n + 1 < edges.length; ++n)
          sum += (edges[n + 1] - edges[n]) * Math.max(need[n], k);
        return sum;
      };
      var k = most;
      if (total(most) > room) {
        var low = 0, high = most;
        for (i = 0; i < 30; ++i) {
          var mid = (low + high) / 2;
          if (total(mid) <= room) low = mid; else high = mid;
        }
        k = low;
      }
      var at = [0];
      for (i = 0; i + 1 < edges.length; ++i)
        at.push(at[i] + (edges[i + 1] - edges[i]) * Math.max(need[i], k));
      return { fits: total(0) <= room, size: Math.round(at[at.length - 1]),
               map: function (v) { return Math.round(at[edges.indexOf(v)]); } };
    },
    // Opens the window titled `title` with a client area of `width` x `height` pixels in the
    // font `face` at `points`, hidden until show(). A window of that title that the page
    // holds drawn already (aria-busy until the program has taken it over) stays in view and
    // busy, and is built over.
    open: function (title, width, height, face, points) {
      var P = PipPage;
      P.host = document.getElementById('pip-desk') || document.body;
      var drawn = P.host.querySelector('.pip-window[aria-busy]');
      P.drawn = drawn && drawn.getAttribute('aria-label') === title ? drawn : null;
      [].slice.call(P.host.childNodes).forEach(function (n) {
        if (n !== P.drawn) n.remove();
      });
      P.claimed = new Set();  // what the build takes over of the drawn window, or makes in it
      P.items = [];
      P.groups = [];
      P.queue = [];
      P.stale = [];
      P.building = true;
      // The page reads its title back with its blanks run together ("Pipdesk v1.2 ...").
      if (document.title !== title.replace(/\s+/g, ' ').trim()) document.title = title;
      var win = P.drawn || P.element('div', 'pip-window', P.host);
      P.attr(win, 'role', 'dialog');
      P.attr(win, 'aria-label', title);
      if (!P.drawn) win.hidden = true;
      var bar = P.element('div', 'pip-caption-bar', win);
      P.icon = P.element('canvas', 'pip-caption-icon', bar);
      P.attr(P.icon, 'aria-hidden', 'true');
      if (!P.drawn) P.icon.hidden = true;  // until the program gives it its pixels
      var head = P.element('span', 'pip-caption-text', bar);
      if (head.textContent !== title) head.textContent = title;
      P.attr(head, 'elementtiming', 'pip-window');  // when the window is first painted
      var close = P.element('button', 'pip-close', bar);
      P.attr(close, 'type', 'button');
      P.attr(close, 'tabindex', '-1');
      P.attr(close, 'aria-label', 'Close');
      if (close.textContent !== '\u00d7') close.textContent = '\u00d7';
      close.addEventListener('click', function () {
        if (!P.box) P.post(P.COMMAND, P.IDCANCEL);
      });
      // What the program tells without moving the focus (a roll's total): said by screen
      // readers when they are idle, never seen.
      P.live = P.element('div', 'pip-live', win);
      P.attr(P.live, 'role', 'status');
      P.attr(P.live, 'aria-live', 'polite');
      var client = P.element('div', 'pip-client', win);
      P.natural = { w: width, h: height };
      // Compared as the browser writes it out ("Tahoma" may read back unquoted).
      var family = document.createElement('div').style;
      family.fontFamily = '"' + face + '", "DejaVu Sans", sans-serif';
      if (client.style.fontFamily !== family.fontFamily) client.style.fontFamily = family.fontFamily;
      P.setStyle(client, 'fontSize', points + 'pt');
      P.win = win;
      P.client = client;
      if (!P.keys) {
        P.keys = true;
        // True once the program has taken every event the page queued (or cannot take any).
        window.PipPageIdle = function () {
          return (!!P.waiter && P.queue.length === 0) || !!P.box || P.ended || !P.win;
        };
        document.addEventListener('keydown', function (ev) { P.onKey(ev); });
        window.addEventListener('resize', function () { P.fit(); });
      }
    },
    // Shows the built window, laid out for the screen, with the focus at its first stop.
    show: function () {
      var P = PipPage;
      P.dropUnclaimed();
      // Laid out while hidden, so that the page computes the window's layout once, for its
      // first paint (the focus below needs that layout anyway); fitted again only when the
      // shown window has changed the page's width (a scroll bar). A drawn window that already
      // stands as laid out is left unchanged, so that its layout holds.
      P.fit();
      P.building = false;
      if (P.win.hidden) P.win.hidden = false;
      // A drawn window kept out of view on a narrow screen shows from here on, as one built.
      P.release();
      if (P.room() !== P.fittedTo) P.fit();
      P.updateStops();
      for (var i = 0; i < P.items.length; ++i) {
        var it = P.items[i];
        if (it.el.tabIndex === 0 && P.usable(it) && it.kind !== P.GROUP_BOX && it.kind !== P.STATIC) {
          it.el.focus({ preventScroll: true });
          break;
        }
      }
      document.dispatchEvent(new Event('pipdesk-shown'));
    },
    // The caption bar's icon, `size` pixels square, shown (its pixels are the caller's).
    showIcon: function (size) {
      var c = PipPage.icon;
      if (c.width !== size) c.width = size;
      if (c.height !== size) c.height = size;
      if (c.hidden) c.hidden = false;
      return c;
    },
    setText: function (index, t) {
      var P = PipPage, it = P.items[index];
      if (it.textBox) {
        if (it.el.textContent !== t) it.el.textContent = t;
      } else if (it.kind === P.EDIT) {
        if (it.el.value !== t) it.el.value = t;
        it.last = t;
      } else if (it.kind === P.STATIC) {
        P.setCaption(it.el, t);
      } else {
        P.setCaption(it.label || it.face, t);
        it.mnemonic = P.mnemonicOf(t);
      }
    },
    setVisible: function (index, on) {
      var e = PipPage.items[index].el;
      e.pipVisibleSet = true;
      if (e.hidden !== !on) e.hidden = !on;
      PipPage.updateStops(PipPage.items[index]);
    },
    setEnabled: function (index, on) {
      var it = PipPage.items[index], e = it.el;
      PipPage.toggleClass(e, 'pip-disabled', !on);
      e.pipEnabledSet = true;
      if ('disabled' in e && it.kind !== PipPage.GROUP_BOX && it.kind !== PipPage.STATIC &&
          e.disabled !== !on)
        e.disabled = !on;
      PipPage.updateStops(it);
    },
    build: function (index, kind, id, caption, name, x, y, w, h, style, ex, group, groupName) {
      var P = PipPage, e, parent = P.client;
      var item = { index: index, kind: kind, id: id, style: style, group: group, checked: false,
                   mnemonic: P.mnemonicOf(caption), last: '', caret: 0,
                   number: !!(style & P.S_NUMBER), value: !!(ex & P.EX_CLIENTEDGE) };
      if (group >= 0) {
        if (!P.groups[group]) {
          P.groups[group] = [];
          P.groups[group].box = P.element('div', 'pip-radio-group', P.client);
          P.attr(P.groups[group].box, 'role', 'radiogroup');
          if (groupName) P.attr(P.groups[group].box, 'aria-label', groupName);
        }
        parent = P.groups[group].box;
        P.groups[group].push(item);
      }
      if (kind === P.GROUP_BOX) {
        e = P.element('div', 'pip-frame' + (style & P.S_ALIGNCENTER ? ' pip-center' : ''), parent);
        var label = P.element('span', 'pip-frame-caption', e);
        P.setCaption(label, caption);
        item.label = label;
      } else if (kind === P.STATIC) {
        e = P.element('div', 'pip-static', parent);
        if (caption.indexOf('\n') >= 0 && name !== caption.replace(/\n/g, ' ')) {
          // Drawn one letter a line, read as the word it spells.
          P.attr(e, 'role', 'img');
          P.attr(e, 'aria-label', name);
        }
        P.setCaption(e, caption);
      } else if (kind === P.EDIT && (style & P.S_MULTILINE) && (style & P.S_READONLY)) {
        // A read-only text box: text in a box of its own, which lays out a long results text
        // in about half the time a text area takes; still selectable, scrolled by the keys.
        var scroll = style & (P.S_VSCROLL | P.S_HSCROLL) ? ' pip-scroll' : '';
        e = P.element('div', 'pip-edit pip-text-box' + scroll, parent);
        P.attr(e, 'role', 'textbox');
        P.attr(e, 'aria-readonly', 'true');
        P.attr(e, 'aria-multiline', 'true');
        P.attr(e, 'aria-label', name);
        item.textBox = true;
      } else if (kind === P.EDIT) {
        var multi = !!(style & P.S_MULTILINE);
        e = P.element(multi ? 'textarea' : 'input', 'pip-edit', parent);
        if (!multi) P.attr(e, 'type', 'text');
        P.attr(e, 'spellcheck', 'false');
        P.attr(e, 'autocomplete', 'off');
        P.attr(e, 'aria-label', name);
        if (style & P.S_NUMBER) P.attr(e, 'inputmode', 'numeric');
        if (style & P.S_READONLY) P.attr(e, 'readonly', '');
        if (multi) P.attr(e, 'wrap', 'off');
        e.addEventListener('keydown', function () { P.remember(item); });
        e.addEventListener('beforeinput', function (ev) { P.beforeEdit(item, ev); });
        e.addEventListener('input', function () { P.edited(item); });
      } else {
        var cls = kind === P.CHECK ? ' pip-check' + (style & P.S_LEFTTEXT ? ' pip-left-text' : '') :
                  ' pip-push' + (ex & P.EX_CLIENTEDGE ? ' pip-value' : '') +
                  (style & P.S_DEFPUSH ? ' pip-default' : '');
        e = P.element('button', 'pip-button' + cls, parent);
        P.attr(e, 'type', 'button');
        var face = e;
        // A drawn control keeps the state it was drawn with until the window is shown, when
        // it takes the program's (dropUnclaimed).
        var unchecked = P.drawn ? null : 'false';
        if (kind === P.CHECK) {
          P.element('span', 'pip-box', e);
          face = P.element('span', 'pip-check-caption', e);
          P.attr(e, 'role', 'checkbox');
          if (unchecked) e.setAttribute('aria-checked', unchecked);
        } else if (kind === P.RADIO) {
          P.attr(e, 'role', 'radio');
          if (unchecked) e.setAttribute('aria-checked', unchecked);
        }
        P.setCaption(face, caption);
        // A caption with a mnemonic or line breaks, or one that says less than the name (an
        // "Enable" box reads "Enable Size of Die"), is read by the name.
        if (!caption || /[&\n\r\t]/.test(caption) || name !== caption)
          P.attr(e, 'aria-label', name);
        if (item.mnemonic) P.attr(e, 'aria-keyshortcuts', 'Alt+' + item.mnemonic.toUpperCase());
        e.addEventListener('click', function (ev) {
          ev.preventDefault();
          if (!P.box) P.clicked(item);
        });
        item.face = face;
      }
      // A drawn control has the tab stops it is shown with; show() sets them in either case.
      if (kind !== P.GROUP_BOX && kind !== P.STATIC && !P.drawn)
        e.tabIndex = (style & P.S_TABSTOP) ? 0 : -1;
      item.rect = [x, y, w, h];  // in the template's geometry; fit() places it
      P.attr(e, 'data-index', String(index));  // where the control stands in the template
      if (id >= 0) P.attr(e, 'data-id', String(id));
      e.pipItem = item;
      item.el = e;
      P.items[index] = item;
    },
  },

  pip_page_measure: function (face, points, out) {
    // An offscreen canvas measures with the page's fonts and costs half of an element's.
    var canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) :
                 document.createElement('canvas');
    var ctx = canvas.getContext('2d');
    ctx.font = points + 'pt "' + UTF8ToString(face) + '", "DejaVu Sans", sans-serif';
    var m = ctx.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
    var height = (m.fontBoundingBoxAscent || 0) + (m.fontBoundingBoxDescent || 0);
    if (!height) height = points * 96 / 72 * 1.2;
    HEAPF64[out >> 3] = m.width;
    HEAPF64[(out >> 3) + 1] = height;
  },

  pip_page_open: function (caption, width, height, face, points) {
    PipPage.open(UTF8ToString(caption), width, height, UTF8ToString(face), points);
  },

  pip_page_add: function (index, kind, id, caption, name, x, y, w, h, style, ex, group, groupName) {
    PipPage.build(index, kind, id, UTF8ToString(caption), UTF8ToString(name), x, y, w, h, style,
                  ex, group, UTF8ToString(groupName));
  },

  pip_page_show: function () {
    PipPage.show();
  },

  pip_page_close: function () {
    var P = PipPage;
    if (P.win) P.win.remove();
    P.win = null;
    P.client = null;
    P.queue = [];
  },

  pip_page_set_text: function (index, text) {
    PipPage.setText(index, UTF8ToString(text));
  },

  pip_page_text__deps: ['malloc'],
  pip_page_text: function (index) {
    var s = PipPage.items[index].el.value;
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  },

  pip_page_checked: function (index) {
    return PipPage.items[index].checked ? 1 : 0;
  },

  pip_page_set_checked: function (index, on) {
    PipPage.check(PipPage.items[index], on);
  },

  pip_page_set_visible: function (index, on) {
    PipPage.setVisible(index, on);
  },

  pip_page_set_enabled: function (index, on) {
    PipPage.setEnabled(index, on);
  },

  pip_page_set_icon: function (which, argb, size) {
    var P = PipPage, pixels = HEAPU32.slice(argb >> 2, (argb >> 2) + size * size);
    // Draws the pixels (ARGB, as the program gives them) into `canvas`.
    function draw(canvas) {
      if (canvas.width !== size) canvas.width = size;
      if (canvas.height !== size) canvas.height = size;
      var ctx = canvas.getContext('2d');
      var img = ctx.createImageData(size, size);
      for (var i = 0; i < size * size; ++i) {
        var v = pixels[i];
        img.data[i * 4] = (v >>> 16) & 255;
        img.data[i * 4 + 1] = (v >>> 8) & 255;
        img.data[i * 4 + 2] = v & 255;
        img.data[i * 4 + 3] = (v >>> 24) & 255;
      }
      ctx.putImageData(img, 0, 0);
      return canvas;
    }
    // The caption bar shows the drawing itself: encoding it as an image would cost more.
    if (which === 0) {
      draw(P.showIcon(size));
      return;
    }
    // The page's icon, drawn and encoded once the window has been painted.
    var later = window.requestIdleCallback || function (task) { setTimeout(task, 50); };
    later(function () {
      var link = document.querySelector('link[rel="icon"]') || P.element('link', '', document.head);
      link.rel = 'icon';
      link.href = draw(document.createElement('canvas')).toDataURL('image/png');
    });
  },

  pip_page_announce: function (text) {
    var P = PipPage, live = P.live, t = UTF8ToString(text);
    if (!live) return;
    // Emptied first, so that the same words after the next roll are news again.
    live.textContent = '';
    clearTimeout(P.liveTimer);
    P.liveTimer = setTimeout(function () { live.textContent = t; }, 50);
  },

  pip_page_take_event: function () {
    return PipPage.queue.length ? PipPage.queue.shift() : -1;
  },

  pip_page_next_event: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      PipPage.waiter = wakeUp;
      PipPage.wake();
    });
  },

  pip_page_message: function (text, caption) {
    var P = PipPage, body = UTF8ToString(text), title = UTF8ToString(caption);
    return Asyncify.handleSleep(function (wakeUp) {
      var before = document.activeElement;
      var shade = P.element('div', 'pip-shade', document.body);
      var box = P.element('div', 'pip-message', shade);
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      var bar = P.element('div', 'pip-caption-bar', box);
      var head = P.element('span', 'pip-caption-text', bar);
      head.id = 'pip-message-caption';
      head.textContent = title;
      var p = P.element('p', 'pip-message-text', box);
      p.id = 'pip-message-text';
      p.textContent = body;
      box.setAttribute('aria-labelledby', head.id);
      box.setAttribute('aria-describedby', p.id);
      var ok = P.element('button', 'pip-button pip-push pip-default pip-ok', box);
      ok.type = 'button';
      ok.textContent = 'OK';
      if (P.win) P.win.inert = true;
      P.box = box;
      var done = false;
      // The focus stays on OK whatever moves it, a key the browser takes for its own too
      // (WebKitGTK gives Shift+Tab to the page as "Unidentified" and moves the focus itself).
      function keep(ev) {
        if (!box.contains(ev.target)) ok.focus();
      }
      document.addEventListener('focusin', keep);
      function close() {
        if (done) return;
        done = true;
        document.removeEventListener('focusin', keep);
        shade.remove();
        P.box = null;
        if (P.win) P.win.inert = false;
        if (before && before.focus) before.focus();
        wakeUp(0);
      }
      ok.addEventListener('click', close);
      box.addEventListener('keydown', function (ev) {
        ev.stopPropagation();  // the key is the box's, never the window's behind it
        if (ev.key === 'Escape' || ev.key === 'Enter') {
          ev.preventDefault();
          close();
        } else if (ev.key === 'Tab') {
          ev.preventDefault();  // focus stays on OK
          ok.focus();
        }
      });
      shade.addEventListener('mousedown', function (ev) {
        if (ev.target !== ok) ev.preventDefault();  // a click beside OK keeps the focus on it
      });
      ok.focus();
    });
  },

  pip_page_show_guide: function () {
    if (typeof window.pipShowGuide === 'function') {
      window.pipShowGuide();
      return 1;
    }
    return 0;
  },

  pip_page_ended: function (code) {
    var P = PipPage;
    P.ended = true;
    document.dispatchEvent(new CustomEvent('pipdesk-ended', { detail: code }));
  },
};

// The numbers shared with the C++ side, from the library the build links ahead of this one.
if (typeof PipPageNumbers !== 'object') {
  throw new Error('web_page.js needs the page numbers the build writes (page_numbers.js) first');
}
Object.assign(PipPageLibrary.$PipPage, PipPageNumbers);

for (var name in PipPageLibrary) {
  if (name.indexOf('pip_page_') === 0 && !/__deps$/.test(name)) {
    var deps = PipPageLibrary[name + '__deps'] || [];
    PipPageLibrary[name + '__deps'] = deps.concat(['$PipPage']);
  }
}
mergeInto(LibraryManager.library, PipPageLibrary);
