// The game's service worker: keeps every file of one version of the site in
// a cache named after that version, and answers from it before the network,
// so that the game starts offline and a second visit downloads nothing but
// this file's check. A new version (this file changes with every build, see
// scripts/web-site) is cached in the background while the old one plays; the
// page switches to it at its next start, never in the middle of a level.
//
// It also gives every answer the cross-origin isolation headers the game's
// threads need, so the site runs from a static host that cannot send them.
const VERSION = /*LX_VERSION*/'dev';
const FILES = /*LX_FILES*/[];
const CACHE = 'lexiweave-' + VERSION;
const PREFIX = 'lexiweave-';

self.addEventListener('install', (event) => {
  // cache: 'no-cache' asks the server whether each file changed (an
  // unchanged one is a 304 from the browser's cache, not a download).
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith(PREFIX) && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

// The page asks for the waiting version at its start (web/index.html).
self.addEventListener('message', (event) => {
  if (event.data === 'lx-take-over') self.skipWaiting();
});

function isolated(response) {
  if (!response || response.type === 'opaque' || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

// The site file a request names, or null for anything else (a downloaded
// question file, another origin), which goes to the network untouched.
function siteFile(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  if (request.mode === 'navigate') return 'index.html';
  const name = url.pathname.slice(scope.pathname.length);
  return FILES.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = siteFile(event.request);
  if (!name) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(name);
    if (kept) return isolated(kept);
    // Not cached yet (the first visit, while this version installs).
    return isolated(await fetch(event.request));
  })());
});
