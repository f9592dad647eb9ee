// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: every file of the page kept in the browser's cache at the first
// visit, so that the page then loads with no network. A new build brings a new cache
// name (a hash of its files), and the old cache is dropped.
export {};
declare const self: ServiceWorkerGlobalScope;
// Set when the page is built.
declare const PAGE_FILES: string[];
declare const CACHE_NAME: string;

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
    event.respondWith(
        caches.match(request, { ignoreSearch: true }).then(
            (cached) =>
                cached ??
                fetch(request).catch(async () => {
                    const page = request.mode === "navigate" ? await caches.match("./") : undefined;
                    return page ?? Response.error();
                }),
        ),
    );
});
