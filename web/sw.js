// The game's offline copy: every file of the page is cached at the first visit, so the page opens
// and plays with no network afterwards (the saves live in IndexedDB, which needs none). A new
// build has a new version (written in by scripts/web/finish_site.sh): its files are cached when the
// browser sees the new worker, and the old copy is dropped once it takes over.
const version = '@VERSION@';
const cacheName = 'hexpop-' + version;
const files = ['./', 'index.html', 'hexpop.js', 'hexpop.wasm', 'hexpop.data', 'audio/AC_MAIN_MUSIC.ogg',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('hexpop-') && name !== cacheName)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached copy first (the address's query, ?level=12, picks a start, not a file); what is not
// cached comes from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});
