// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: every file of the page kept in the browser's cache at the first
// visit, so that the page then loads with no network; the files that only the teacher's
// dialog asks for (the QR code's module), kept once it has. A new build brings a new
// cache name (a hash of its files), and the old cache is dropped.
export {};
declare const self: ServiceWorkerGlobalScope;
// Set when the page is built.
declare const PAGE_FILES: string[];
declare const ON_DEMAND_FILES: string[];
declare const CACHE_NAME: string;

const onDemand = ON_DEMAND_FILES.map((name) => new URL(name, self.location.href).pathname);

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(CACHE_NAME)
            .then((cache) => cache.addAll(PAGE_FILES))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names.filter((name) => name !== CACHE_NAME).map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    const keep = onDemand.includes(new URL(request.url).pathname);
    event.respondWith(
        caches.match(request, { ignoreSearch: true }).then(
            (cached) =>
                cached ??
                fetch(request).then(
                    (response) => {
                        if (keep && response.ok) {
                            const copy = response.clone();
                            event.waitUntil(
                                caches.open(CACHE_NAME).then((cache) => cache.put(request, copy)),
                            );
                        }
                        return response;
                    },
                    async () => {
                        const page =
                            request.mode === "navigate" ? await caches.match("./") : undefined;
                        return page ?? Response.error();
                    },
                ),
        ),
    );
});
