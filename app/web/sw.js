// pipdesk's service worker: keeps the site's files, so that the page starts with no network
// after its first load, and brings each new site to a returning visitor. web_site.sh writes
// in every file it put into the site with a revision of its content (the start of its
// SHA-256), e.g. {url: 'dice.txt', rev: '3f9c0a6e2b7d41c8'}; a file whose revision is kept
// from an earlier site is not fetched again.
'use strict';
var FILES = @FILES@;
var SITE = 'pipdesk-@SITE@';

// Where the kept copy of a file stands in the cache: its address with its revision.
function keyOf(f) {
  return new URL(f.url + '?pip-rev=' + f.rev, self.registration.scope).href;
}

// The file from the cache of an earlier site when its revision is the same; else from the
// server, past the browser's HTTP cache, which may still hold the old file as fresh.
function keep(cache, f) {
  var key = keyOf(f);
  return caches.match(key).then(function (kept) {
    if (kept) return cache.put(key, kept);
    return fetch(f.url, { cache: 'reload' }).then(function (r) {
      if (!r.ok) throw new Error(f.url + ': HTTP ' + r.status);
      return cache.put(key, r);
    });
  });
}

self.addEventListener('install', function (ev) {
  ev.waitUntil(caches.open(SITE).then(function (cache) {
    return Promise.all(FILES.map(function (f) { return keep(cache, f); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (ev) {
  ev.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k !== SITE; })
                           .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// The site's files by their path; the site's own folder is its index.html.
var BY_PATH = {};
FILES.forEach(function (f) {
  BY_PATH[new URL(f.url, self.registration.scope).pathname] = f;
  if (f.url === 'index.html') BY_PATH[new URL(self.registration.scope).pathname] = f;
});

// The kept copy of a file of the site; anything else from the network as usual.
self.addEventListener('fetch', function (ev) {
  if (ev.request.method !== 'GET') return;
  var url = new URL(ev.request.url);
  var f = url.origin === self.location.origin && BY_PATH[url.pathname];
  if (!f) return;
  ev.respondWith(caches.open(SITE).then(function (c) { return c.match(keyOf(f)); })
                     .then(function (hit) { return hit || fetch(ev.request); }));
});
