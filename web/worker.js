// The page's service worker: it keeps one whole build of the page (its
// HTML, code, every pack of its assets, manifest and icons) after the first
// visit and serves it when the network is gone. `build` and `files` (each
// file's name, with the build in the address of the code and the packs, and
// its SHA-256) are written above this by stamp-build.js.
//
// A build is kept only whole: every file is fetched and checked against its
// sum, or the install fails and the build kept before stays. The page asks
// for the worker once it has fetched every pack itself, and the worker's
// fetches confirm with the server what the browser holds already (the
// server answers "not modified" for a file it has sent), so a first visit
// fetches each byte once. A new build's
// worker takes over once its copy is complete and drops the others. Opening
// the page asks the network first, so a visit online gets the newest page,
// and the page names its code and data with its own build: whichever copy
// the page came from, its files come from the same build.

const cacheName = `morvane-${build}`;

async function sha256(body) {
  const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', body));
  return Array.from(sum, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function keepBuild() {
  const cache = await caches.open(cacheName);
  try {
    for (const [name, sum] of Object.entries(files)) {
      const response = await fetch(name, { cache: 'no-cache' });
      if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
      if ((await sha256(await response.clone().arrayBuffer())) !== sum)
        throw new Error(`${name} is not the one of build ${build}: the page changed while it was kept`);
      await cache.put(name, response);
    }
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepBuild().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('morvane-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page itself from the network while there is one; the kept copy without.
async function openPage(request) {
  try {
    return await fetch(request);
  } catch (error) {
    const kept = await (await caches.open(cacheName)).match('index.html');
    if (kept) return kept;
    throw error;
  }
}

// Its files from the kept copy; what it does not hold (another build's) from the network.
async function pageFile(request) {
  const kept = await (await caches.open(cacheName)).match(request);
  return kept || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === 'navigate' ? openPage(request) : pageFile(request));
});
