// SPDX-License-Identifier: GPL-3.0-or-later
// A school's learning platform as Numora's package meets it in Moodle, on the loopback:
// the package unzipped and served under a deep path, /pluginfile.php/42/mod_scorm/content/1/,
// with Moodle's types (.js as application/x-javascript, .wasm and what Moodle does not
// know as application/octet-stream) and X-Content-Type-Options: nosniff; and a player page
// whose window.API is scorm-again's Scorm12API, which frames the manifest's launch address
// with its parameters as Moodle joins them ("?" then the parameters). The player watches
// every call and notes what Moodle would refuse, though scorm-again lets it pass: an id
// outside 0x21-0x7E, a time with one digit of hours, a value over 255 characters, an
// interaction set before the one before it, anything set after LMSFinish.
// Serve(zipBytes) resolves to { url (the player's), content (the package's folder),
// manifest (its text), close() }. The player takes ?student=NAME, ?parameters=FRAGMENT (in
// place of the manifest's) and ?refuse=1 (an API that answers "false" to every
// LMSSetValue, with error 405).
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { unzipSync } from "fflate";

// scorm-again's SCORM 1.2 API as a browser script, as it ships it.
const scormAgain = readFileSync(
    join(
        dirname(fileURLToPath(import.meta.url)),
        "../../node_modules/scorm-again/dist/scorm12.min.js",
    ),
);
const ContentPath = "/pluginfile.php/42/mod_scorm/content/1/";
const MoodleTypes = {
    ".html": "text/html",
    ".js": "application/x-javascript",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".xml": "application/xml",
};

// The player, run in the platform's page: the API, watched, then the SCO's frame.
function player() {
    const query = new URLSearchParams(location.search);
    const api = new window.Scorm12API({ autocommit: false, logLevel: 5 });
    if (query.has("student")) api.cmi.core.student_name = query.get("student");
    const watched = { calls: [], problems: [], finishes: 0 };
    window.lms = watched;
    const hours = /^\d{2,4}:\d\d:\d\d(\.\d{1,2})?$/;
    let highest = -1;
    const check = (element, value) => {
        if (watched.finishes > 0) watched.problems.push(`${element} set after LMSFinish`);
        if (value.length > 255) watched.problems.push(`${element}: ${value.length} characters`);
        if (/(session_time|latency)$/.test(element) && !hours.test(value))
            watched.problems.push(`${element}: ${value}, not HHHH:MM:SS.SS`);
        const interaction = element.match(/^cmi\.interactions\.(\d+)\.(.*)$/);
        if (interaction) {
            const n = Number(interaction[1]);
            if (n > highest + 1)
                watched.problems.push(`${element} set before interaction ${n - 1}`);
            highest = Math.max(highest, n);
            if (interaction[2] === "id" && !/^[\x21-\x7e]+$/.test(value))
                watched.problems.push(`${element}: ${value} is not printable ASCII`);
        }
    };
    window.API = {
        LMSInitialize: (empty) => {
            watched.calls.push(["LMSInitialize", empty]);
            return api.LMSInitialize(empty);
        },
        LMSFinish: (empty) => {
            watched.calls.push(["LMSFinish", empty]);
            watched.finishes += 1;
            return api.LMSFinish(empty);
        },
        LMSGetValue: (element) => api.LMSGetValue(element),
        LMSSetValue: (element, value) => {
            check(element, String(value));
            watched.calls.push(["LMSSetValue", element, String(value)]);
            if (query.get("refuse") === "1") {
                watched.refused = true;
                return "false";
            }
            return api.LMSSetValue(element, value);
        },
        LMSCommit: (empty) => {
            watched.calls.push(["LMSCommit", empty]);
            return api.LMSCommit(empty);
        },
        LMSGetLastError: () => (watched.refused ? "405" : api.LMSGetLastError()),
        LMSGetErrorString: (code) => api.LMSGetErrorString(code),
        LMSGetDiagnostic: (code) => api.LMSGetDiagnostic(code),
    };
    watched.value = (element) => api.LMSGetValue(element);
    const frame = document.createElement("iframe");
    frame.title = "Numora";
    const parameters = query.has("parameters")
        ? query.get("parameters")
        : window.manifestParameters;
    frame.src = window.launch + (parameters ? `?${parameters.replace(/^\?/, "")}` : "");
    document.body.append(frame);
}

export async function Serve(zipBytes) {
    const files = unzipSync(new Uint8Array(zipBytes));
    const manifest = new TextDecoder().decode(files["imsmanifest.xml"]);
    const launch = manifest.match(/adlcp:scormtype="sco" href="([^"]+)"/)[1];
    const parameters = (manifest.match(/<item [^>]*parameters="([^"]*)"/)?.[1] ?? "").replace(
        /&amp;/g,
        "&",
    );
    const page = `<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Moodle - Numora</title>
<style>body { margin: 0; font: 14px sans-serif } header { background: #0f6cbf; color: #fff; padding: 8px 16px }
iframe { border: 0; width: 100%; height: calc(100vh - 36px); display: block }</style></head>
<body><header>Éléa · Paquetage SCORM · Numora</header>
<script>${scormAgain}</script>
<script>window.launch = ${JSON.stringify(ContentPath + launch)}; window.manifestParameters = ${JSON.stringify(parameters)};
(${player})();</script></body></html>`;
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
        if (path === "/mod/scorm/player.php") {
            response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
            response.end(page);
            return;
        }
        const name = path.startsWith(ContentPath) ? path.slice(ContentPath.length) : null;
        if (name === null || !(name in files)) {
            response.writeHead(404, { "X-Content-Type-Options": "nosniff" }).end();
            return;
        }
        response.writeHead(200, {
            "Content-Type": MoodleTypes[extname(name)] ?? "application/octet-stream",
            "X-Content-Type-Options": "nosniff",
        });
        response.end(files[name]);
    });
    await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        url: `${origin}/mod/scorm/player.php`,
        content: `${origin}${ContentPath}`,
        files,
        manifest,
        launch,
        close: () => new Promise((done) => server.close(done)),
    };
}
