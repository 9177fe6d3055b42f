// Keeps one version of the page for use without a network. The build
// (scripts/web_site.mjs) writes VERSION and FILES: every file of the page
// but this one and index.html carries the hash of its content in its name,
// so a version is its index.html and the files it names, all kept in one
// cache, each checked against its name (index.html against the version)
// before it is kept. A new version is fetched whole in the background and
// waits until the page asks for it ("activar"); the old caches are dropped
// when it takes over.
const VERSION = "dev";
const FILES = [];
const CACHE = `zoltera-${VERSION}`;
const SCOPE = new URL("./", self.location).pathname;
const HASHED = /\.([0-9a-f]{12})\.[a-z0-9]+$/;

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");

// Whether a response is this version's file of that name.
async function ofThisVersion(url, response) {
  if (!response.ok) return false;
  const bytes = await response.clone().arrayBuffer();
  const named = HASHED.exec(new URL(url).pathname);
  if (named) return hex(await crypto.subtle.digest("SHA-256", bytes)).startsWith(named[1]);
  return new TextDecoder().decode(bytes).includes(`<meta name="zoltera-version" content="${VERSION}">`);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(["./", ...FILES].map(async (file) => {
        // The page asked of the server again; the others are immutable.
        const request = new Request(file, { cache: file === "./" ? "no-cache" : "default" });
        const response = await fetch(request);
        if (!(await ofThisVersion(request.url, response))) throw new Error(`${file}: not of version ${VERSION}`);
        await cache.put(request, response);
      }));
    } catch (e) {
      // Half a version is no version: tried again on a later visit.
      await caches.delete(CACHE);
      throw e;
    }
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "activar") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("zoltera-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  let key;
  if (request.mode === "navigate") {
    if (url.pathname !== SCOPE && url.pathname !== `${SCOPE}index.html`) return;
    key = new URL("./", self.location).href;
  } else if (FILES.includes(url.pathname.slice(SCOPE.length))) {
    key = url.href.split("?")[0];
  } else {
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key))
    .then((kept) => kept || fetch(request)));
});
