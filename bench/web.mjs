// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's figures, in headless Chromium on the loopback:
//   size      every file the page loads in a whole game, raw and gzipped
//   answerable  navigation to the first question answerable (its field focused), the
//             stored choice accepted with Enter as soon as the page is ready
//   verdict   navigation to the first verdict shown, the answer typed at once
// each the median of RUNS fresh loads, for the served page and for numora.html from disk.
// usage: node bench/web.mjs BUILD_WEB_DIR
import { gzipSync } from "node:zlib";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { RightAnswer, SettingsText, StorageKey } from "../tests/web/pupil.mjs";
import { Serve } from "../tests/web/server.mjs";

const [folder] = process.argv.slice(2);
const runs = Number(process.env.RUNS ?? 20);
const server = await Serve(folder);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium" });
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// The moments the page reaches, in its own clock (milliseconds from navigation).
const watch = () => {
    window.moments = {};
    const note = (name) => (window.moments[name] ??= performance.now());
    new MutationObserver(() => {
        if (document.body?.dataset.ready) note("ready");
        if (document.querySelector("dialog[open]")) note("verdict");
    }).observe(document, { subtree: true, childList: true, attributes: true });
    document.addEventListener("focusin", (event) => {
        if (event.target.id === "Edit1" && document.getElementById("Label1").textContent) note("answerable");
    });
};

async function Load(url) {
    const context = await browser.newContext();
    await context.addInitScript(
        ([key, text]) => localStorage.setItem(key, text),
        [StorageKey, SettingsText([2, 3, 4])]
    );
    const page = await context.newPage();
    await page.addInitScript(watch);
    await page.goto(url);
    await page.waitForSelector("body[data-ready]");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.moments.answerable);
    const question = await page.textContent("#Label1");
    await page.keyboard.type(String(RightAnswer(question)));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.moments.verdict);
    const moments = await page.evaluate(() => window.moments);
    await context.close();
    return moments;
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
async function Times(what, url) {
    const all = [];
    for (let i = 0; i < runs; ++i) all.push(await Load(url));
    for (const moment of ["ready", "answerable", "verdict"])
        console.log(`Measured: ${what}: navigation to ${moment}: ${median(all.map((m) => m[moment])).toFixed(0)} ms (median of ${runs})`);
}

// Sizes: what one whole visit asks of the server.
server.served.length = 0;
await Load(server.url);
const loaded = [...new Set(server.served)].map((path) => (path === "/" ? "/index.html" : path));
let raw = 0;
let gzipped = 0;
for (const path of loaded) {
    const bytes = readFileSync(resolve(folder, `.${path}`));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`Measured: ${path}: ${kb(bytes.length)}, ${kb(packed)} gzipped`);
}
console.log(`Measured: everything the page loads: ${kb(raw)}, ${kb(gzipped)} gzipped`);
const single = readFileSync(resolve(folder, "numora.html"));
console.log(`Measured: numora.html: ${kb(single.length)}, ${kb(gzipSync(single, { level: 9 }).length)} gzipped`);

await Times("served page", server.url);
await Times("numora.html", pathToFileURL(resolve(folder, "numora.html")).href);
await browser.close();
await server.close();
