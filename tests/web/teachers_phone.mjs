// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's phone for a proof across the two front ends: serves the browser version
// of this build on the loopback and prints its address; then, for each end code's address
// written on its input (one line each, read from the desktop's end window), opens it in a
// fresh Chromium as a phone opens a scanned code, and prints what the bilan's part "Par
// élève" shows of each pupil, one line "NAME\tSUMMARY\tGAMES" each, then "--". Each code
// opens in a tab of its own of one profile, so that the bilan gathers them.
// usage: node teachers_phone.mjs BUILD_WEB_DIR
import { createInterface } from "node:readline";
import { OpenChromium } from "./browsers.mjs";
import { Serve } from "./server.mjs";

const [folder] = process.argv.slice(2);
const server = await Serve(folder);
const phone = await OpenChromium();
console.log(server.url);

const pupilsShown = (tab) =>
    tab.Evaluate(() =>
        [...document.querySelectorAll(".bilan-pupil")].map((part) =>
            [
                part.querySelector(".bilan-pupil-name").textContent,
                part.querySelector("summary").textContent,
                part.querySelectorAll(".bilan-pupil-games li").length,
            ].join("\t"),
        ),
    );

let opened = 0;
for await (const line of createInterface({ input: process.stdin })) {
    const tab = await phone.NewTab();
    await tab.Goto(line.trim());
    ++opened;
    const until = Date.now() + 10000;
    let shown = [];
    while (Date.now() < until) {
        shown = await pupilsShown(tab);
        const games = shown.reduce((sum, row) => sum + Number(row.split("\t")[2]), 0);
        if (games >= opened) break;
        await new Promise((done) => setTimeout(done, 50));
    }
    console.log(shown.join("\n"));
    console.log("--");
}
await phone.Close();
await server.close();
