// SPDX-License-Identifier: GPL-3.0-or-later
// What the page must do once proven, in Chromium: the number pad on a tablet with a
// negative answer typed on it, every view fitting the class's screens, the sounds,
// a real paste, nothing asked of any other origin, the page offline through its service
// worker (the QR code's module kept only once the teacher's dialog asks for it, the
// verdict sounds' once a game with sound does),
// numora.html from disk, axe-core on every view and dialog, and the names a
// screen reader gets, which are the desktop's.
// usage: node once.mjs BUILD_WEB_DIR SCREENSHOT_DIR
import assert from "node:assert/strict";
import { readFileSync, mkdirSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { OpenChromium } from "./browsers.mjs";
import {
    Facts,
    QuestionsPerGame,
    Read,
    RightAnswer,
    SettingsText,
    Shown,
    StorageKey,
    StoredText,
    Titles,
    ToggleOf,
    WaitFor,
} from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [folder, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
const server = await Serve(folder);
const browser = await OpenChromium();
const steps = Steps("Chromium: ");

const ready = (tab) => Shown(tab, "settings");
// Waits until the page's service worker has taken the page over.
const controlled = (tab) =>
    tab.Evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((done) =>
                navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }),
            );
    });
const tick = (tab, toggles) =>
    tab.Evaluate((list) => {
        for (const k of list) document.getElementById(`CheckBox${k}`).click();
    }, toggles);
// Plays to the end from the keyboard, right answers only; returns the questions.
async function PlayToEnd(tab) {
    const questions = [];
    for (let k = 1; k <= QuestionsPerGame; ++k) {
        const { question } = await WaitFor(
            tab,
            (s) => s.dialog === null && s.progress?.includes(`n°${k} `),
            `question ${k}`,
        );
        questions.push(question);
        await tab.Type(String(RightAnswer(question)));
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.dialog === "Form5", `the verdict of question ${k}`);
        await tab.Press("Enter");
    }
    await Shown(tab, "end");
    return questions;
}
// Controls smaller than a finger: [what, width, height] of each visible one under `min`.
const smallTargets = (tab, min) =>
    tab.Evaluate((least) => {
        const small = [];
        for (const element of document.querySelectorAll("button, label, input")) {
            const box = element.getBoundingClientRect();
            if (
                box.width === 0 ||
                element.closest("[hidden]") ||
                element.type === "checkbox" ||
                element.type === "radio"
            )
                continue;
            if (box.width < least || box.height < least)
                small.push([
                    element.id || element.textContent.trim(),
                    Math.round(box.width),
                    Math.round(box.height),
                ]);
        }
        return small;
    }, min);
const scrolls = (tab) =>
    tab.Evaluate(() => {
        const page = document.scrollingElement;
        const view = document.querySelector(".view:not([hidden]):not(.leaving)");
        return (
            page.scrollHeight > innerHeight ||
            page.scrollWidth > innerWidth ||
            view.scrollHeight > view.clientHeight + 1
        );
    });

// Keeps a text as the stored choice, from a file of the site that is not its page, which
// would save its own choice as it is left.
async function Store(tab, text) {
    await tab.Goto(new URL("numora.svg", server.url).href);
    await tab.Evaluate(([key, value]) => localStorage.setItem(key, value), [StorageKey, text]);
}

// Opens the page with its core held back until the returned function is called: the
// settings view as the page is served, before its script can play anything.
async function OpenWithoutCore(tab) {
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await tab.page.route("**/numora-core.wasm", async (route) => {
        await held;
        await route.continue();
    });
    await tab.page.goto(server.url, { waitUntil: "domcontentloaded" });
    return release;
}

try {
    await steps.Run(
        "before the core: the stored choice painted, read as the core reads it",
        async () => {
            const tab = await browser.NewTab({ serviceWorkers: "block" });
            const stored = {
                "as the page writes it": [SettingsText([1, 5, 6, 7]), [1, 5, 6, 7]],
                "line feeds alone": [SettingsText([2, 29]).replaceAll("\r\n", "\n"), [2, 29]],
                "five lines": ["0\r\n1\r\n0\r\n1\r\n1\r\n", [2, 4, 5]],
                "empty lines and other characters": ["1\r\n\r\nx\r\n1x\r\n \r\n", [1, 4]],
                nothing: ["", []],
            };
            for (const [what, [text, ticked]] of Object.entries(stored)) {
                await Store(tab, text);
                const release = await OpenWithoutCore(tab);
                const before = await Read(tab);
                assert.equal(before.ready, false, what);
                assert.equal(before.view, "settings", what);
                assert.deepEqual(before.ticked, ticked, `${what}: painted`);
                release();
                assert.deepEqual((await ready(tab)).ticked, ticked, `${what}: once the core came`);
            }
            await tab.Close();
        },
    );

    await steps.Run("before the core: ticks and presses kept, and done once it comes", async () => {
        const tab = await browser.NewTab({ serviceWorkers: "block" });
        await Store(tab, SettingsText([1, 5]));
        const release = await OpenWithoutCore(tab);
        assert.equal((await Read(tab)).focus, "CheckBox2", "the first box has the focus at once");
        // A box, a group's "Tout cocher", a box unticked, then OK.
        await tab.Click("#CheckBox8");
        await tab.Click("#BitBtn4");
        await tab.Click("#CheckBox5");
        await tab.Click("#BitBtn1");
        const before = await Read(tab);
        assert.equal(before.ready, false);
        // The boxes tick as any box does; the group's button and OK wait for the core.
        assert.deepEqual(before.ticked, [1, 8]);
        release();
        const { question } = await Shown(tab, "game", "the game, started by the early OK");
        const chosen = [8, 12, 13, 14, 15, 16, 17, 18, 19];
        assert.ok(chosen.includes(ToggleOf(question)), question);
        assert.equal(await StoredText(tab), SettingsText([1, ...chosen]));
        await tab.Close();
    });

    await steps.Run("a tablet: the number pad, a negative answer typed with a finger", async () => {
        const tab = await browser.NewTab({
            viewport: { width: 768, height: 1024 },
            hasTouch: true,
            isMobile: true,
        });
        await tab.Goto(server.url);
        await ready(tab);
        for (const toggle of [22, 23, 24]) await tab.page.tap(`#CheckBox${toggle}`);
        assert.deepEqual((await Read(tab)).ticked, [22, 23, 24]);
        assert.deepEqual(await smallTargets(tab, 44), []);
        await tab.Screenshot(`${shots}/tablet-settings.png`);
        await tab.page.tap("#BitBtn1");
        await Shown(tab, "game");
        const pad = await tab.Evaluate(() => ({
            shown: !document.getElementById("pad").hidden,
            inputMode: document.getElementById("Edit1").inputMode,
            keys: [...document.querySelectorAll("#pad button")].map((b) => {
                const box = b.getBoundingClientRect();
                return [b.dataset.key, box.width, box.height];
            }),
        }));
        assert.ok(pad.shown, "the pad is shown");
        assert.equal(pad.inputMode, "none", "no system keyboard over the view");
        assert.equal(pad.keys.length, 13);
        for (const [key, width, height] of pad.keys)
            assert.ok(width >= 48 && height >= 48, `key ${key}: ${width}x${height}`);
        assert.deepEqual(await smallTargets(tab, 44), []);
        // Questions until one with a negative answer, typed on the pad.
        for (let k = 1; ; ++k) {
            const { question } = await WaitFor(
                tab,
                (s) => s.dialog === null && s.progress?.includes(`n°${k} `),
                `question ${k}`,
            );
            const right = RightAnswer(question);
            if (k === 1) await tab.Screenshot(`${shots}/tablet-game.png`);
            for (const key of String(right)) await tab.page.tap(`#pad button[data-key="${key}"]`);
            assert.equal((await Read(tab)).answer, String(right));
            await tab.page.tap('#pad button[data-key="enter"]');
            const verdict = await WaitFor(tab, (s) => s.dialog !== null, "the verdict");
            assert.equal(verdict.dialog, "Form5", `${question} ${right} typed on the pad`);
            if (right < 0) {
                await tab.Screenshot(`${shots}/tablet-verdict.png`);
                break;
            }
            await tab.page.tap("#Form5 .ok");
        }
        // The erase key takes back the last character.
        await tab.page.tap("#Form5 .ok");
        await WaitFor(tab, (s) => s.dialog === null, "the next question");
        for (const key of ["7", "-", "erase"]) await tab.page.tap(`#pad button[data-key="${key}"]`);
        assert.equal((await Read(tab)).answer, "7");
        await tab.context.close();
    });

    await steps.Run("every view fits the class's screens without scrolling", async () => {
        for (const [width, height, touch] of [
            [768, 1024, true],
            [1024, 768, true],
            [1366, 768, false],
            [1920, 1080, false],
            [3840, 2160, false],
        ]) {
            const tab = await browser.NewTab({
                viewport: { width, height },
                hasTouch: touch,
                isMobile: touch,
            });
            await tab.Goto(server.url);
            await ready(tab);
            const size = `${width}x${height}`;
            assert.ok(!(await scrolls(tab)), `settings at ${size}`);
            await tick(tab, [2, 3, 4]);
            await tab.Screenshot(`${shots}/${size}-settings.png`);
            await tab.Click("#BitBtn1");
            await Shown(tab, "game");
            assert.ok(!(await scrolls(tab)), `game at ${size}`);
            await tab.Screenshot(`${shots}/${size}-game.png`);
            await tab.Type("1");
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog !== null, "the verdict");
            await tab.Screenshot(`${shots}/${size}-verdict.png`);
            await tab.Press("Enter");
            await tab.Evaluate(() => (document.getElementById("Edit1").value = ""));
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === "message", "the message");
            await tab.Screenshot(`${shots}/${size}-message.png`);
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === null, "the message closed");
            // Straight to the end: 19 answers more.
            for (let k = 2; k <= QuestionsPerGame; ++k) {
                await WaitFor(
                    tab,
                    (s) => s.dialog === null && s.progress.includes(`n°${k} `),
                    `question ${k}`,
                );
                await tab.Type("1");
                await tab.Press("Enter");
                await WaitFor(tab, (s) => s.dialog !== null, "a verdict");
                await tab.Press("Enter");
            }
            await Shown(tab, "end");
            assert.ok(!(await scrolls(tab)), `end at ${size}`);
            await tab.Screenshot(`${shots}/${size}-end.png`);
            await tab.context.close();
        }
    });

    await steps.Run(
        "the verdict sounds, the moment Enter is pressed, before the dialog",
        async () => {
            const tab = await browser.NewTab({});
            await tab.page.addInitScript(() => {
                window.soundsPlayed = [];
                const start = AudioBufferSourceNode.prototype.start;
                AudioBufferSourceNode.prototype.start = function (...args) {
                    window.soundsPlayed.push({
                        seconds: Math.round(this.buffer.duration * 100) / 100,
                        dialogOpen: document.querySelector("dialog[open]") !== null,
                    });
                    return start.apply(this, args);
                };
            });
            await tab.Goto(server.url);
            await ready(tab);
            // The very first start, with sound and one table: the error sound, as soon as
            // the core has made the sounds, about when the message opens.
            await tick(tab, [1, 2]);
            await tab.Click("#BitBtn1");
            await WaitFor(tab, (s) => s.dialog !== null, "the message of too few tables");
            await tab.page.waitForFunction(() => window.soundsPlayed.length === 1);
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === null, "the message closed");
            await tick(tab, [3, 4]);
            await tab.Click("#BitBtn1");
            const { question } = await Shown(tab, "game");
            await tab.Type(String(RightAnswer(question)));
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === "Form5", "the right verdict");
            await tab.Press("Enter");
            const next = await WaitFor(
                tab,
                (s) => s.dialog === null && s.progress?.includes("n°2 "),
                "question 2",
            );
            await tab.Type(String(RightAnswer(next.question) + 1));
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === "Form4", "the wrong verdict");
            const [first, ...verdicts] = await tab.Evaluate(() => window.soundsPlayed);
            // The exclamation sound lasts 0.31 s, the error sound 0.40 s
            // (quiz/VerdictSounds.h).
            assert.equal(first.seconds, 0.4);
            assert.deepEqual(verdicts, [
                { seconds: 0.31, dialogOpen: false },
                { seconds: 0.4, dialogOpen: false },
            ]);
            await tab.context.close();
        },
    );

    await steps.Run("a real paste (Ctrl+V) meets the key filter", async () => {
        const tab = await browser.NewTab({ permissions: ["clipboard-read", "clipboard-write"] });
        await tab.Goto(server.url);
        await ready(tab);
        await tick(tab, [2, 3, 4]);
        await tab.Click("#BitBtn1");
        await Shown(tab, "game");
        const paste = async (text) => {
            await tab.Evaluate((t) => navigator.clipboard.writeText(t), text);
            await tab.Press("Control+V");
            return (await Read(tab)).answer;
        };
        assert.equal(await paste("a+b"), "");
        assert.equal(await paste("-42"), "-42");
        await tab.context.close();
    });

    await steps.Run("a whole game asks nothing of any other origin", async () => {
        const tab = await browser.NewTab({});
        const asked = [];
        tab.page.on("request", (request) => asked.push(request.url()));
        await tab.Goto(server.url);
        await ready(tab);
        await tick(tab, [1, 7, 8, 9]);
        await tab.Click("#BitBtn1");
        await PlayToEnd(tab);
        const elsewhere = asked.filter(
            (url) => !url.startsWith(server.url) && !url.startsWith("data:"),
        );
        assert.deepEqual(elsewhere, []);
        assert.ok(
            asked.some((url) => url.endsWith("numora-core.wasm")),
            "the core came from the page's own server",
        );
        await tab.context.close();
    });

    await steps.Run(
        "offline: after one visit, the page loads from its service worker",
        async () => {
            const tab = await browser.NewTab({});
            await tab.Goto(server.url);
            await ready(tab);
            await controlled(tab);
            await tab.context.setOffline(true);
            const before = server.served.length;
            await tab.Reload();
            await ready(tab);
            // The page by its file name too, which the worker keeps once, as the folder's.
            await tab.Goto(`${server.url}index.html`);
            await ready(tab);
            assert.equal(server.served.length, before, "nothing asked of the server");
            await tick(tab, [12, 13, 14]);
            await tab.Click("#BitBtn1");
            await PlayToEnd(tab);
            await tab.context.close();
        },
    );

    await steps.Run(
        "the QR code's module: never fetched for a pupil, kept offline once the dialog opened",
        async () => {
            const tab = await browser.NewTab({});
            const start = server.served.length;
            await tab.Goto(server.url);
            await ready(tab);
            await controlled(tab);
            const qrFetched = () =>
                server.served.slice(start).filter((path) => path.includes("numora-qr"));
            assert.deepEqual(qrFetched(), [], "the pupil's visit, its offline copy included");
            const drawn = async () => {
                await tab.Click("#share");
                await WaitFor(tab, (s) => s.dialog === "link" && s.qrCode === s.link, "the code");
                await tab.Click("#link .ok");
            };
            await drawn();
            // The dialog fetches it for its code, and for the offline copy of what a package
            // for a school's platform holds.
            assert.deepEqual([...new Set(qrFetched())].sort(), [
                "/numora-qr.js",
                "/numora-qr.wasm",
            ]);
            await tab.context.setOffline(true);
            const before = server.served.length;
            await tab.Reload();
            await ready(tab);
            await drawn();
            assert.equal(server.served.length, before, "nothing asked of the server");
            await tab.context.close();
        },
    );

    await steps.Run(
        "the verdict sounds' module: fetched with the first game with sound, kept offline",
        async () => {
            const tab = await browser.NewTab({});
            await tab.page.addInitScript(() => {
                window.soundsPlayed = 0;
                const start = AudioBufferSourceNode.prototype.start;
                AudioBufferSourceNode.prototype.start = function (...args) {
                    window.soundsPlayed += 1;
                    return start.apply(this, args);
                };
            });
            const start = server.served.length;
            const soundsFetched = () =>
                [...new Set(server.served.slice(start))]
                    .filter((path) => path.includes("numora-sounds"))
                    .sort();
            const rightVerdict = async () => {
                const { question } = await Shown(tab, "game");
                await tab.Type(String(RightAnswer(question)));
                await tab.Press("Enter");
                await WaitFor(tab, (s) => s.dialog === "Form5", "the right verdict");
            };
            await tab.Goto(server.url);
            await ready(tab);
            await controlled(tab);
            await tick(tab, [2, 3, 4]);
            await tab.Click("#BitBtn1");
            await rightVerdict();
            assert.deepEqual(
                soundsFetched(),
                [],
                "a game without sound, the offline copy included",
            );
            // The same tables, kept, with "Son" ticked.
            await tab.Reload();
            await ready(tab);
            await tick(tab, [1]);
            await tab.Click("#BitBtn1");
            await rightVerdict();
            await tab.page.waitForFunction(() => window.soundsPlayed === 1);
            assert.deepEqual(soundsFetched(), ["/numora-sounds.js", "/numora-sounds.wasm"]);
            await tab.context.setOffline(true);
            const before = server.served.length;
            await tab.Reload();
            await ready(tab);
            await tab.Click("#BitBtn1");
            await rightVerdict();
            await tab.page.waitForFunction(() => window.soundsPlayed === 1);
            assert.equal(server.served.length, before, "nothing asked of the server");
            await tab.context.close();
        },
    );

    await steps.Run(
        "installable: a French manifest, standalone, with the program's icon",
        async () => {
            const tab = await browser.NewTab({});
            await tab.Goto(server.url);
            await ready(tab);
            const manifest = await tab.Evaluate(async () => {
                const link = document.querySelector('link[rel="manifest"]');
                const answer = await fetch(link.href);
                const icon = JSON.parse(await answer.clone().text()).icons[0];
                const picture = await fetch(new URL(icon.src, link.href));
                return { ...(await answer.json()), iconType: picture.headers.get("Content-Type") };
            });
            assert.equal(manifest.lang, "fr");
            assert.equal(manifest.display, "standalone");
            assert.equal(manifest.name, Facts.ProgramName);
            assert.equal(manifest.iconType, "image/svg+xml");
            await tab.context.close();
        },
    );

    await steps.Run(
        "storage that is forbidden is ignored: the game plays, nothing is kept",
        async () => {
            const tab = await browser.NewTab({});
            await tab.page.addInitScript(() => {
                Storage.prototype.getItem = () => {
                    throw new DOMException("forbidden", "SecurityError");
                };
                Storage.prototype.setItem = () => {
                    throw new DOMException("full", "QuotaExceededError");
                };
            });
            await tab.Goto(server.url);
            assert.deepEqual((await ready(tab)).ticked, []);
            await tick(tab, [2, 3, 4]);
            await tab.Click("#BitBtn1");
            await Shown(tab, "game");
            await PlayToEnd(tab);
            await tab.context.close();
        },
    );

    await steps.Run("numora.html opened from disk plays a game and keeps its choice", async () => {
        const tab = await browser.NewTab({});
        const file = pathToFileURL(resolve(folder, "numora.html")).href;
        await tab.Goto(file);
        await ready(tab);
        await tick(tab, [1, 5, 6, 7]);
        await tab.Click("#BitBtn1");
        await PlayToEnd(tab);
        await tab.Reload();
        assert.deepEqual((await ready(tab)).ticked, [1, 5, 6, 7]);
        assert.equal(await StoredText(tab), SettingsText([1, 5, 6, 7]));
        await tab.context.close();
    });

    await steps.Run("axe-core finds nothing on any view or dialog", async () => {
        const require = createRequire(import.meta.url);
        const axe = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
        const tab = await browser.NewTab({});
        await tab.Goto(server.url);
        await ready(tab);
        const check = async (what) => {
            await tab.page.evaluate(axe);
            // Two of axe-core's best practices, not WCAG rules, are set aside: the page is an
            // application on its body, so that a screen reader stays in its focus mode
            // (web/index.html), and its main region lies within that application.
            const { violations } = await tab.Evaluate(() =>
                window.axe.run(document, {
                    rules: {
                        "aria-allowed-role": { enabled: false },
                        "landmark-main-is-top-level": { enabled: false },
                    },
                }),
            );
            assert.deepEqual(
                violations.map((v) => `${what}: ${v.id} ${v.nodes.map((n) => n.target).join(" ")}`),
                [],
                what,
            );
        };
        await check("settings");
        await tab.Click("#share");
        await WaitFor(tab, (s) => s.dialog === "link" && s.focusIsDialogOk, "the link dialog");
        await check("class link");
        await tab.Press("Escape");
        await WaitFor(tab, (s) => s.dialog === null, "the link dialog closed");
        await tab.Click("#BitBtn1");
        await WaitFor(tab, (s) => s.dialog === "message", "the message");
        await check("message");
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.dialog === null, "the message closed");
        await tick(tab, [2, 3, 4]);
        await tab.Click("#BitBtn1");
        const { question } = await Shown(tab, "game");
        await check("game");
        await tab.Type("1-");
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.dialog === "message", "the error box");
        await check("error box");
        await tab.Press("Enter");
        await tab.Press("Backspace");
        await tab.Press("Backspace");
        await tab.Type(String(RightAnswer(question)));
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.dialog === "Form5", "the right verdict");
        await check("right verdict");
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.dialog === null && s.progress?.includes("n°2 "), "question 2");
        await tab.Type("99");
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.dialog === "Form4", "the wrong verdict");
        await check("wrong verdict");
        await tab.Press("Enter");
        for (let k = 3; k <= QuestionsPerGame; ++k) {
            await WaitFor(
                tab,
                (s) => s.dialog === null && s.progress?.includes(`n°${k} `),
                `question ${k}`,
            );
            await tab.Type("1");
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog !== null, "a verdict");
            await tab.Press("Enter");
        }
        await Shown(tab, "end");
        await check("end");
        await tab.Press("ArrowDown");
        await tab.Press("ArrowDown");
        await tab.Press("Enter");
        await Shown(tab, "closed");
        await check("closing view");
        await tab.context.close();
    });

    await steps.Run(
        "a screen reader gets the desktop's names: the question, a verdict, the score",
        async () => {
            const tab = await browser.NewTab({});
            await tab.Goto(server.url);
            await ready(tab);
            const cdp = await tab.context.newCDPSession(tab.page);
            // What the accessibility tree says of the focused control, or of the open dialog.
            const focused = async () => {
                const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                const node = nodes.find(
                    (n) =>
                        n.role.value !== "RootWebArea" &&
                        n.properties?.some((p) => p.name === "focused" && p.value.value),
                );
                return {
                    role: node.role.value,
                    name: node.name.value,
                    description: node.description?.value ?? "",
                };
            };
            const dialog = async () => {
                const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                const node = nodes.find((n) => n.role.value === "alertdialog" && !n.ignored);
                return { name: node.name.value, description: node.description?.value ?? "" };
            };
            assert.deepEqual(await focused(), {
                role: "checkbox",
                name: "Table de multiplication de 2",
                description: "",
            });
            await tick(tab, [2, 3, 4]);
            await tab.Evaluate(() => document.getElementById("BitBtn3").focus());
            assert.deepEqual(await focused(), {
                role: "button",
                name: "Tout décocher les tables de multiplication",
                description: "",
            });
            await tab.Evaluate(() => document.getElementById("BitBtn1").focus());
            assert.deepEqual(await focused(), {
                role: "button",
                name: "OK",
                description: "Commencer une partie de vingt questions",
            });
            await tab.Press("Enter");
            const { question } = await Shown(tab, "game");
            const [a, b] = [question[0], question[2]];
            assert.deepEqual(await focused(), {
                role: "textbox",
                name: `Combien font ${a} fois ${b} ? Question 1 sur ${QuestionsPerGame}. Tu as 0 point. Écris le résultat puis appuie sur Entrée.`,
                description: "",
            });
            await tab.Type(String(RightAnswer(question)));
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === "Form5", "the right verdict");
            assert.deepEqual(await dialog(), { name: Titles.right, description: "Juste !" });
            await tab.Press("Enter");
            const next = await WaitFor(
                tab,
                (s) => s.dialog === null && s.progress?.includes("n°2 "),
                "question 2",
            );
            const [c, d] = [next.question[0], next.question[2]];
            assert.deepEqual(await focused(), {
                role: "textbox",
                name: `Combien font ${c} fois ${d} ? Question 2 sur ${QuestionsPerGame}. Tu as 1 point.`,
                description: "",
            });
            await tab.Type(String(RightAnswer(next.question) + 1));
            await tab.Press("Enter");
            await WaitFor(tab, (s) => s.dialog === "Form4", "the wrong verdict");
            assert.deepEqual(await dialog(), { name: Titles.wrong, description: "Faux !" });
            await tab.Press("Enter");
            for (let k = 3; k <= QuestionsPerGame; ++k) {
                const { question: q } = await WaitFor(
                    tab,
                    (s) => s.dialog === null && s.progress?.includes(`n°${k} `),
                    `question ${k}`,
                );
                await tab.Type(String(RightAnswer(q)));
                await tab.Press("Enter");
                await WaitFor(tab, (s) => s.dialog !== null, "a verdict");
                await tab.Press("Enter");
            }
            await Shown(tab, "end");
            assert.deepEqual(await focused(), {
                role: "radio",
                name: "Recommencer avec les mêmes paramètres",
                description: "1 sur 3",
            });
            const { nodes } = await cdp.send("Accessibility.getFullAXTree");
            const group = nodes.find(
                (n) => n.role.value === "group" && n.name?.value?.includes("Que veux-tu faire"),
            );
            assert.equal(
                group.description?.value,
                `Ton score final est de ${QuestionsPerGame - 1} sur ${QuestionsPerGame}`,
            );
            await tab.context.close();
        },
    );
} finally {
    await browser.Close();
    await server.close();
}
steps.Close();
