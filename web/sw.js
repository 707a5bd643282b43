// The page's service worker: it keeps the page's files, so that after one visit the game loads and plays with the
// network gone. Each build names its own cache, so a new build replaces every file and the old cache is dropped.

// Filled in by the build: the page's files and a version that changes whenever any of them does.
const pageFiles = [];
const version = 'unbuilt';

const cachePrefix = 'velmirath-';
const cacheName = `${cachePrefix}${version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await cache.addAll(['./', 'velmirath.html', ...pageFiles].map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page's own files and the one-file game come from the cache; anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(event.request, { ignoreSearch: true });
    return kept ?? fetch(event.request);
  })());
});
