// pipdesk's service worker: keeps the site's files, so that the page starts with no network
// after its first load. A new site comes with a new cache name (web_site.sh writes it).
'use strict';
var CACHE = 'pipdesk-@SITE_VERSION@';
var FILES = ['./', 'index.html', 'page.js', 'pipdesk.css', 'pipdesk.js', 'pipdesk.wasm',
             'dice.txt', 'manifest.webmanifest', 'icons/pipdesk-48.png', 'icons/pipdesk-256.png',
             'icons/pipdesk.svg'];

self.addEventListener('install', function (ev) {
  ev.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(FILES); })
                   .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (ev) {
  ev.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== CACHE; })
                           .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept copy first, the network for anything else.
self.addEventListener('fetch', function (ev) {
  if (ev.request.method !== 'GET') return;
  ev.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(ev.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(ev.request);
    });
  }));
});
