// The page's service worker: every file the page loads is kept as it was last fetched, so
// that the page opens again without a network. The network comes first, so that a newer page
// on the server is taken as soon as it is there.
"use strict";
const store = "kelvor-page";
const files = ["./", "index.html", "page.css", "translations.js", "chart.js", "kelvor.js", "kelvor.wasm", "page.js"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(store).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true })),
  );
});
