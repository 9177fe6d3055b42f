// Keeps the page's files for use without a network: served from the cache,
// refreshed from the network when it answers.
const CACHE = "zoltera-web-v3";
const FILES = ["./", "index.html", "zoltera.css", "page.js", "zoltera.js", "zoltera.wasm",
  "assets/app_icon.svg", "assets/icon_calculate.svg", "assets/icon_reset.svg",
  "assets/photo_housing.svg", "assets/photo_hotel.svg", "assets/photo_sports.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(event.request, { ignoreSearch: true });
    const fresh = fetch(event.request).then((response) => {
      if (response.ok) cache.put(event.request, response.clone());
      return response;
    }).catch(() => cached);
    return cached || fresh;
  }));
});
