// The page around pipdesk: the in-page guide, the notice once pipdesk has ended, and the
// service worker that lets the page start with no network after its first load.
(function () {
  'use strict';
  var guide = document.getElementById('pip-guide');
  var guideText = document.getElementById('pip-guide-text');
  var loaded = false;

  // Shows the guide beside the panel; the program's help command (F1) calls this.
  window.pipShowGuide = function () {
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
  document.getElementById('pip-guide-close').addEventListener('click', function () {
    guide.hidden = true;
  });
  // The link asks pipdesk, as F1 does; once pipdesk has ended it opens the guide itself.
  document.getElementById('pip-guide-link').addEventListener('click', function (ev) {
    ev.preventDefault();
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true }));
    if (document.body.classList.contains('pip-ended')) window.pipShowGuide();
  });

  document.addEventListener('pipdesk-ended', function () {
    document.body.classList.add('pip-ended');
    var host = document.getElementById('pip-desk');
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

  // A module that cannot load (a page opened as a file, a browser without WebAssembly) says so
  // in place of the panel instead of leaving "Starting pipdesk" standing.
  function cannotStart(why) {
    var host = document.getElementById('pip-desk');
    if (document.querySelector('.pip-window')) return;
    host.textContent = '';
    var p = document.createElement('p');
    p.className = 'pip-loading';
    p.setAttribute('role', 'alert');
    p.textContent = 'pipdesk cannot start here (' + why + '). Open the page from a web server.';
    host.appendChild(p);
  }
  window.Module = {
    print: function (t) { console.log(t); },
    printErr: function (t) { console.error(t); },
    onAbort: function (what) {
      console.error('pipdesk: ' + what);
      cannotStart('the program could not be loaded');
    },
  };
  // The module is fetched (index.html preloads it) and compiled while pipdesk.js still loads;
  // the program then only instantiates it.
  if (typeof WebAssembly === 'object' && location.protocol !== 'file:') {
    var compiled = fetch('pipdesk.wasm', { credentials: 'same-origin' }).then(function (r) {
      if (!r.ok) throw new Error('pipdesk.wasm: HTTP ' + r.status);
      // A host that does not send application/wasm cannot stream it: compile it whole.
      return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(r.clone()).catch(
        function () { return r.arrayBuffer().then(WebAssembly.compile); }) :
        r.arrayBuffer().then(WebAssembly.compile);
    });
    compiled.catch(function () {});  // reported once the program asks for the module
    window.Module.instantiateWasm = function (imports, ready) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          ready(instance, module);
        });
      }).catch(function (e) { window.Module.onAbort(String(e)); });
      return {};
    };
  }
  if (typeof WebAssembly !== 'object') cannotStart('no WebAssembly');
  if (location.protocol === 'file:') cannotStart('the page was opened as a file');
  // The module's own fetch fails as a rejected promise, not through onAbort.
  window.addEventListener('unhandledrejection', function (ev) {
    console.error('pipdesk: ' + ev.reason);
    if (!document.body.classList.contains('pip-ended')) cannotStart('the program could not be loaded');
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('pipdesk: no offline start (' + e + ')');
      });
    });
  }
})();
