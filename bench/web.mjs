// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's figures, in headless Chromium on the loopback:
//   size      every file the page loads in a whole game, raw and gzipped
//   floor     navigation to the field focused of a floor page, one static page with a
//             question and a field focused on load, from the same server; to that
//             field drawn, at the frame that follows; and its first contentful paint
//   painted   navigation to the page's first contentful paint: the settings view with
//             the stored choice, beside the floor's
//   ready     navigation to the settings view ready
//   answerable  navigation to the first question answerable (its field focused), the
//             stored choice accepted with Enter as soon as the page is ready; less the
//             time the benchmark itself takes to press Enter once the page is ready, which
//             is the pupil's, not the page's
//   drawn     the same, to the frame that draws that question, beside the floor's drawn
//   verdict   navigation to the first verdict shown, the answer typed at once
// each the median of RUNS fresh loads, for the served page and for numora.html from disk,
// at full speed and with the CPU slowed 4 times, as on a school's cheapest tablet.
//   bilan     on the teacher's phone, with a school year of a class kept (600 results of
//             25 pupils, from bench/bilan_year), a result's address opened: the code
//             added and the bilan drawn again, to its frame; the median of RUNS.
// usage: node bench/web.mjs BUILD_WEB_DIR BILAN_YEAR_TOOL
import { execFileSync } from "node:child_process";
import { gzipSync } from "node:zlib";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { Facts, RightAnswer, SettingsText, StorageKey } from "../tests/web/pupil.mjs";
import { Serve } from "../tests/web/server.mjs";

const [folder, bilanYear] = process.argv.slice(2);
const runs = Number(process.env.RUNS ?? 20);
const floor = `<!doctype html><html lang="fr"><meta charset="utf-8"><title>Plancher</title>
<p>Combien font 7 fois 8 ?</p><input id="answer" autofocus>
<script>document.getElementById("answer").focus()</script></html>`;
const server = await Serve(folder, { "/floor.html": floor });
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium" });
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// The moments the page reaches, in its own clock (milliseconds from navigation).
const watch = () => {
    window.moments = {};
    const note = (name, at = performance.now()) => (window.moments[name] ??= at);
    new PerformanceObserver((entries) => {
        for (const entry of entries.getEntries())
            if (entry.name === "first-contentful-paint") note("painted", entry.startTime);
    }).observe({ type: "paint", buffered: true });
    new MutationObserver(() => {
        if (document.body?.dataset.ready) note("ready");
        if (document.querySelector("dialog[open]")) note("verdict");
    }).observe(document, { subtree: true, childList: true, attributes: true });
    document.addEventListener("keydown", (event) => event.key === "Enter" && note("enter"), true);
    // A field focused is drawn, with its question, at the frame that follows.
    const drawn = (name) => requestAnimationFrame(() => setTimeout(() => note(name)));
    document.addEventListener("focusin", (event) => {
        if (event.target.id === "answer" && !window.moments.floor) {
            note("floor");
            drawn("floorDrawn");
        }
        if (
            event.target.id === "Edit1" &&
            document.getElementById("Label1").textContent &&
            !window.moments.answerable
        ) {
            note("answerable");
            drawn("drawn");
        }
    });
};

// A fresh profile and tab that notes the moments, its CPU slowed by this rate (1: full
// speed); `before` runs in the profile first.
async function Open(rate, before) {
    const context = await browser.newContext();
    if (before) await context.addInitScript(...before);
    const page = await context.newPage();
    await page.addInitScript(watch);
    if (rate > 1)
        await (await context.newCDPSession(page)).send("Emulation.setCPUThrottlingRate", { rate });
    return { context, page };
}

async function LoadFloor(rate) {
    const { context, page } = await Open(rate);
    await page.goto(`${server.url}floor.html`);
    await page.waitForFunction(() => window.moments.floorDrawn && window.moments.painted);
    const moments = await page.evaluate(() => window.moments);
    await context.close();
    return moments;
}

async function Load(url, rate = 1) {
    const { context, page } = await Open(rate, [
        ([key, text]) => localStorage.setItem(key, text),
        [StorageKey, SettingsText([2, 3, 4])],
    ]);
    await page.goto(url);
    await page.waitForSelector("body[data-ready]");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.moments.drawn);
    const question = await page.textContent("#Label1");
    await page.keyboard.type(String(RightAnswer(question)));
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.moments.verdict);
    const moments = await page.evaluate(() => window.moments);
    await context.close();
    return moments;
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
async function Times(what, url, rate) {
    const speed = rate === 1 ? "full speed" : `CPU slowed ${rate}x`;
    const floors = [];
    const all = [];
    for (let i = 0; i < runs; ++i) {
        floors.push(await LoadFloor(rate));
        all.push(await Load(url, rate));
    }
    // The pupil's own time, from the page ready to Enter pressed, is not the page's.
    const pupil = (m) => m.enter - m.ready;
    const own = {
        painted: (m) => m.painted,
        ready: (m) => m.ready,
        answerable: (m) => m.answerable - pupil(m),
        drawn: (m) => m.drawn - pupil(m),
        verdict: (m) => m.verdict,
    };
    const floor = {
        focused: median(floors.map((m) => m.floor)),
        drawn: median(floors.map((m) => m.floorDrawn)),
        painted: median(floors.map((m) => m.painted)),
    };
    const floorMoments = {
        focused: "its field focused",
        drawn: "its field drawn",
        painted: "its first paint",
    };
    for (const [state, value] of Object.entries(floor))
        console.log(
            `Measured: ${speed}: floor page: navigation to ${floorMoments[state]}: ${value.toFixed(0)} ms (median of ${runs})`,
        );
    // Each moment beside the floor's like one: the first paint beside its first paint, the
    // question drawn beside its field drawn, the others beside its field focused.
    const besideOf = { painted: "painted", drawn: "drawn" };
    for (const moment of ["painted", "ready", "answerable", "drawn", "verdict"]) {
        const value = median(all.map(own[moment]));
        const beside = besideOf[moment] ?? "focused";
        console.log(
            `Measured: ${speed}: ${what}: navigation to ${moment}: ${value.toFixed(0)} ms, ` +
                `${(value / floor[beside]).toFixed(1)} times ${floorMoments[beside]} on the floor page (median of ${runs})`,
        );
    }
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
console.log(
    `Measured: numora.html: ${kb(single.length)}, ${kb(gzipSync(single, { level: 9 }).length)} gzipped`,
);

for (const rate of [1, 4]) {
    await Times("served page", server.url, rate);
    await Times("numora.html", pathToFileURL(resolve(folder, "numora.html")).href, rate);
}
// A school year of a class on the teacher's phone, and one more result's address opened.
const today = new Date();
const two = (n) => String(n).padStart(2, "0");
const year = execFileSync(bilanYear, [
    `${today.getFullYear()}-${two(today.getMonth() + 1)}-${two(today.getDate())}`,
])
    .toString()
    .trimEnd()
    .split("\n");
const code = year.pop();
const kept = `${year.join("\n")}\n`;
for (const rate of [1, 4]) {
    const times = [];
    for (let run = 0; run < runs; ++run) {
        const { context, page } = await Open(rate, [
            ({ key, text }) => localStorage.getItem(key) ?? localStorage.setItem(key, text),
            { key: `${Facts.SettingsFolderName}/bilan`, text: kept },
        ]);
        await page.goto(server.url);
        await page.waitForFunction(() => document.body.dataset.ready === "true");
        times.push(
            await page.evaluate(
                (hash) =>
                    new Promise((done) => {
                        const summary = document.getElementById("bilan-summary");
                        const start = performance.now();
                        new MutationObserver(() =>
                            requestAnimationFrame(() => done(performance.now() - start)),
                        ).observe(summary, { childList: true, characterData: true, subtree: true });
                        location.hash = hash;
                    }),
                `#bilan=${code}`,
            ),
        );
        await context.close();
    }
    const speed = rate === 1 ? "full speed" : `CPU slowed ${rate} times`;
    console.log(
        `Measured: ${speed}: a result added to a school year's bilan (${year.length} results) and the bilan drawn: ${median(times).toFixed(0)} ms (median of ${runs})`,
    );
}
await browser.close();
await server.close();
