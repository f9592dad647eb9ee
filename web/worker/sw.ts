// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: every file of the page kept in the browser's cache at the first
// visit, so that the page then loads with no network; the files that only the teacher's
// devices ask for (the modules of the QR codes, of the bilan and of the package for a
// school's platform), kept once they have. A new build brings a new
// cache name (a hash of its files), and the old cache is dropped.
export {};
declare const self: ServiceWorkerGlobalScope;
// Set when the page is built.
declare const PAGE_FILES: string[];
declare const ON_DEMAND_FILES: string[];
declare const CACHE_NAME: string;

const onDemand = ON_DEMAND_FILES.map((name) => new URL(name, self.location.href).pathname);
// The page is kept as "./"; asked for by its file's name (the package for a school's
// platform takes it so), it is the same.
const pageByName = new URL("index.html", self.location.href).pathname;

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
    const path = new URL(request.url).pathname;
    const keep = onDemand.includes(path);
    event.respondWith(
        caches.match(path === pageByName ? "./" : request, { ignoreSearch: true }).then(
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
