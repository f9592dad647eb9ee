// SPDX-License-Identifier: GPL-3.0-or-later
// A static web server for build-web/ on the loopback, as a school's server would serve
// it, that counts what it served. Started by the tests on a free port.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".wav": "audio/wav",
    ".webmanifest": "application/manifest+json",
};

// Resolves to { url, served: [paths], close() }. `pages` adds pages of the caller's own,
// by path ("/floor.html": its HTML).
export function Serve(folder, pages = {}) {
    const served = [];
    const server = createServer(async (request, response) => {
        const path = new URL(request.url, "http://localhost").pathname;
        served.push(path);
        if (path in pages) {
            response.writeHead(200, {
                "Content-Type": types[".html"],
                "Cache-Control": "no-cache",
            });
            response.end(pages[path]);
            return;
        }
        const file = normalize(join(folder, path === "/" ? "index.html" : path));
        if (!file.startsWith(normalize(folder))) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, {
                "Content-Type": types[extname(file)] ?? "application/octet-stream",
                "Cache-Control": "no-cache",
            });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () =>
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                served,
                close: () => new Promise((done) => server.close(done)),
            }),
        );
    });
}
