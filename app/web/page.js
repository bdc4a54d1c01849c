// The page around pipdesk: the in-page guide, the notice once pipdesk has ended, and the
// service worker that lets the page start with no network after its first load. It runs once
// the page is parsed, before pipdesk.js, and compiles pipdesk.wasm, which the page asked for
// as it began.
(function () {
  'use strict';
  function byId(id) { return document.getElementById(id); }
  function whenParsed(task) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', task);
    else task();
  }
  var loaded = false;

  // Shows the guide beside the panel; the program's help command (F1) calls this.
  window.pipShowGuide = function () {
    var guide = byId('pip-guide'), guideText = byId('pip-guide-text');
    guide.hidden = false;
    if (!loaded) {
      loaded = true;
      guideText.textContent = 'Loading the guide\u2026';
      fetch('dice.txt').then(function (r) {
        if (!r.ok) throw new Error(String(r.status));
        return r.text();
      }).then(function (t) {
        guideText.textContent = t;
      }, function () {
        loaded = false;
        guideText.textContent = 'The guide cannot be loaded.';
      });
    }
  };
  // Closes the guide; a focus that was in it goes back where it was before (the panel).
  var focusBefore = null;
  document.addEventListener('focusin', function (ev) {
    if (!byId('pip-guide').contains(ev.target)) focusBefore = ev.target;
  });
  function closeGuide() {
    var guide = byId('pip-guide'), inside = guide.contains(document.activeElement);
    guide.hidden = true;
    if (inside && focusBefore && focusBefore.isConnected) focusBefore.focus();
  }
  // Esc closes the guide while it is open, before it can reach pipdesk (whose Esc ends it);
  // a message box over the panel takes its Esc first.
  window.addEventListener('keydown', function (ev) {
    var guide = byId('pip-guide');
    if (ev.key !== 'Escape' || !guide || guide.hidden || document.querySelector('.pip-message')) return;
    ev.preventDefault();
    ev.stopPropagation();
    closeGuide();
  }, true);
  // The window the page holds drawn is busy until the program has taken it over: a press on
  // it neither moves the focus nor reaches a control (its controls are out of the tab order
  // until then).
  function busy(ev) {
    var on = ev.target.closest ? ev.target : ev.target.parentNode;
    return !!(on && on.closest && on.closest('.pip-window[aria-busy]'));
  }
  ['mousedown', 'pointerdown', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function (ev) {
      if (!busy(ev)) return;
      ev.preventDefault();
      ev.stopPropagation();
    }, true);
  });
  // The guide's close button closes it. The link asks pipdesk, as F1 does; once pipdesk has
  // ended it opens the guide itself.
  document.addEventListener('click', function (ev) {
    var on = ev.target.closest ? ev.target : ev.target.parentNode;
    if (on.closest('#pip-guide-close')) closeGuide();
    if (!on.closest('#pip-guide-link')) return;
    ev.preventDefault();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true }));
    if (document.body.classList.contains('pip-ended')) window.pipShowGuide();
  });

  document.addEventListener('pipdesk-ended', function () {
    document.body.classList.add('pip-ended');
    var host = byId('pip-desk');
    host.textContent = '';
    var p = document.createElement('p');
    p.className = 'pip-ended-text';
    p.setAttribute('role', 'status');
    p.textContent = 'pipdesk has ended.';
    var again = document.createElement('button');
    again.type = 'button';
    again.id = 'pip-start-again';
    again.className = 'pip-button pip-push pip-again';
    again.textContent = 'Start pipdesk again';
    again.addEventListener('click', function () { location.reload(); });
    host.appendChild(p);
    host.appendChild(again);
    again.focus();
    document.title = 'pipdesk has ended';
  });

  // When pipdesk cannot start, the page says why in place of the panel (the drawn one goes
  // with it), once: the first cause found stands (a module that fails also aborts, which must
  // not hide the cause).
  var stopped = false;
  // The program has a window of its own once it has opened one: the window the page holds
  // drawn is busy until the program has taken it over.
  function started() {
    return !!document.querySelector('.pip-window:not([aria-busy])');
  }
  function cannotStart(sentence) {
    if (stopped || started()) return;
    stopped = true;
    whenParsed(function () {
      var host = byId('pip-desk');
      host.textContent = '';
      var p = document.createElement('p');
      p.className = 'pip-loading';
      p.setAttribute('role', 'alert');
      p.textContent = 'pipdesk cannot start here: ' + sentence;
      host.appendChild(p);
    });
  }
  var policyRefused = false;  // the page's Content-Security-Policy refused to compile code
  document.addEventListener('securitypolicyviolation', function (ev) {
    // The page's own inline script that asks for the module early is not the program.
    if (ev.blockedURI === 'inline') return;
    if (/wasm|eval/.test(ev.blockedURI) || /^script-src/.test(ev.effectiveDirective)) {
      policyRefused = true;
    }
  });

  // Whether the smallest module compiles (a promise): false where WebAssembly is there
  // but refused.
  function wasmCompiles() {
    return WebAssembly.compile(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])).then(
        function () { return true; }, function () { return false; });
  }

  // What is wrong with the bytes served as pipdesk.wasm, or '' if nothing is seen: its
  // sections are walked as the format lays them out (an id byte, then a LEB128 length).
  function wasmFault(b) {
    if (b.length === 0) return 'the server sends pipdesk.wasm empty.';
    var magic = [0, 97, 115, 109, 1, 0, 0, 0];
    for (var i = 0; i < 8; ++i) {
      if (i >= b.length) return 'the server sends pipdesk.wasm cut short.';
      if (b[i] !== magic[i]) return 'the server sends pipdesk.wasm damaged (it is not a WebAssembly module).';
    }
    var at = 8;
    while (at < b.length) {
      var size = 0, shift = 0, byte;
      at += 1;  // the section's id
      do {
        if (at >= b.length) return 'the server sends pipdesk.wasm cut short.';
        byte = b[at++];
        size += (byte & 127) * Math.pow(2, shift);
        shift += 7;
      } while (byte & 128);
      at += size;
      if (at > b.length) return 'the server sends pipdesk.wasm cut short.';
    }
    return '';
  }

  // Finds why the program failed to load, from the most basic cause on.
  function explain(what) {
    if (stopped || started()) return;
    if (typeof WebAssembly !== 'object') {
      cannotStart('this browser runs no WebAssembly (it may be turned off).');
      return;
    }
    wasmCompiles().then(function (compiles) {
      // The policy's refusal is told by its violation event, or in the error's own words.
      if (policyRefused || /Content.Security.Policy|wasm-unsafe-eval/i.test(what)) {
        cannotStart("the page's security policy does not allow WebAssembly (it needs 'wasm-unsafe-eval').");
      } else if (!compiles) {
        cannotStart('this browser does not let the page run WebAssembly.');
      } else {
        explainFiles(what);
      }
    });
  }

  // Finds what is wrong with the program's files on the server.
  function explainFiles(what) {
    fetch('pipdesk.wasm', { cache: 'no-store' }).then(function (r) {
      if (!r.ok) return 'the server answers ' + r.status + ' for pipdesk.wasm.';
      return r.arrayBuffer().then(function (buf) {
        var fault = wasmFault(new Uint8Array(buf));
        if (fault) return fault;
        return WebAssembly.compile(buf).then(function () { return ''; }, function () {
          return 'the server sends pipdesk.wasm damaged (it does not compile).';
        });
      });
    }, function () {
      return 'pipdesk.wasm cannot be fetched from the server.';
    }).then(function (fault) {
      cannotStart(fault || 'the program failed to load (' + what + ').');
    });
  }
  window.Module = {
    print: function (t) { console.log(t); },
    printErr: function (t) { console.error(t); },
    onAbort: function (what) {
      console.error('pipdesk: ' + what);
      explain(String(what));
    },
  };
  // The module is fetched at once and compiled while pipdesk.js still loads;
  // the program then only instantiates it.
  if (typeof WebAssembly === 'object' && location.protocol !== 'file:') {
    // The page asked for the module as it began (pipWasm), unless its security policy
    // refused that script.
    var asked = window.pipWasm || fetch('pipdesk.wasm', { credentials: 'same-origin' });
    var compiled = asked.then(function (r) {
      if (!r.ok) throw new Error('pipdesk.wasm: HTTP ' + r.status);
      // A host that does not send application/wasm cannot stream it: compile it whole.
      return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(r.clone()).catch(
        function () { return r.arrayBuffer().then(WebAssembly.compile); }) :
        r.arrayBuffer().then(WebAssembly.compile);
    });
    compiled.catch(function () {});  // reported once the program asks for the module
    // The program starts once the page's first frame, which shows the window the page holds
    // drawn, has been painted (or a tenth of a second on, where frames wait: a hidden tab).
    var painted = new Promise(function (done) {
      setTimeout(done, 100);
      requestAnimationFrame(function () {
        var channel = new MessageChannel();
        channel.port1.onmessage = done;
        channel.port2.postMessage(0);
      });
    });
    window.Module.instantiateWasm = function (imports, ready) {
      Promise.all([compiled, painted]).then(function (both) {
        var module = both[0];
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          ready(instance, module);
        });
      }).catch(function (e) { window.Module.onAbort(String(e)); });
      return {};
    };
  }
  // A page opened as a file says so at once: most browsers fetch nothing for it, and the
  // failure of a script from a file reaches no handler of the page. Where pipdesk runs
  // from a file all the same (Firefox), its window takes the place of the notice.
  if (location.protocol === 'file:') {
    cannotStart('the page was opened as a file. Open it from a web server.');
  } else if (typeof WebAssembly !== 'object') {
    explain('no WebAssembly');
  }
  // The module's own fetch fails as a rejected promise, not through onAbort.
  window.addEventListener('unhandledrejection', function (ev) {
    console.error('pipdesk: ' + ev.reason);
    if (!document.body.classList.contains('pip-ended')) explain(String(ev.reason));
  });
  // A script of the page that fails to load (pipdesk.js missing, say) says so.
  function scriptFailed(name) {
    fetch(name, { cache: 'no-store' }).then(function (r) {
      return r.ok ? name + ' could not be run.' : 'the server answers ' + r.status + ' for ' + name + '.';
    }, function () {
      return name + ' cannot be fetched from the server.';
    }).then(cannotStart);
  }
  window.addEventListener('error', function (ev) {
    var s = ev.target;
    if (s && s.tagName === 'SCRIPT') scriptFailed(s.getAttribute('src'));
  }, true);
  // The page's deferred scripts have all run or failed when its content is loaded: a
  // pipdesk.js that has not defined the program's entry failed, though a browser may have
  // told of that before this script ran (Firefox does).
  document.addEventListener('DOMContentLoaded', function () {
    if (!('_main' in window.Module)) scriptFailed('pipdesk.js');
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    // A page that a worker already runs asks for a newer site on every load, so that the
    // next load runs it (browsers may let a load pass without asking), past any HTTP cache.
    window.addEventListener('load', function () {
      var kept = !!navigator.serviceWorker.controller;
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(function (reg) {
        if (kept) return reg.update();
      }).catch(function (e) {
        console.warn('pipdesk: no offline start or update (' + e + ')');
      });
    });
  }
})();
