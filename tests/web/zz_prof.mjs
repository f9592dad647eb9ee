import { chromium } from "playwright-core";
import { Serve } from "./server.mjs";
import { SettingsText, StorageKey } from "./pupil.mjs";
const server = await Serve("/work/main/build-web", { "/floor.html": "<!doctype html><input id=answer autofocus><script>document.getElementById('answer').focus()</script>" });
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium" });
const rate = Number(process.argv[2] ?? 1);
for (let run = 0; run < 5; ++run) {
  const context = await browser.newContext();
  await context.addInitScript(([k, t]) => localStorage.setItem(k, t), [StorageKey, SettingsText([2, 3, 4])]);
  const page = await context.newPage();
  if (rate > 1) { const cdp = await context.newCDPSession(page); await cdp.send("Emulation.setCPUThrottlingRate", { rate }); }
  await page.addInitScript(() => {
    window.m = {};
    const note = (n) => (window.m[n] ??= Math.round(performance.now()));
    document.addEventListener("DOMContentLoaded", () => note("dcl"));
    const wait = () => { if (window.NumoraCore && !window.m.coreScript) { note("coreScript"); const orig = window.NumoraCore; window.NumoraCore = (...a) => orig(...a).then((x) => (note("coreReady"), x)); } else if (!window.NumoraCore) setTimeout(wait, 0); };
    wait();
    new MutationObserver(() => { if (document.body?.dataset.ready) note("ready"); if (document.querySelector("dialog[open]")) note("verdict"); }).observe(document, { subtree: true, childList: true, attributes: true });
    document.addEventListener("keydown", () => note("enterKey"), true);
    document.addEventListener("focusin", (e) => { if (e.target.id === "Edit1") note("answerable"); if (e.target.id === "answer") note("floor"); });
  });
  await page.goto(server.url + "floor.html"); await page.waitForFunction(() => window.m.floor);
  const floor = await page.evaluate(() => window.m.floor);
  await page.goto(server.url);
  await page.waitForSelector("body[data-ready]");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.m.answerable);
  const res = await page.evaluate(() => performance.getEntriesByType("resource").map((r) => `${r.name.split("/").pop()} ${Math.round(r.startTime)}-${Math.round(r.responseEnd)}`));
  console.log("floor", floor, JSON.stringify(await page.evaluate(() => window.m)), res.join(" | "));
  await context.close();
}
await browser.close(); await server.close();
