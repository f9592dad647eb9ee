// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version for every pupil: zoomed, on a phone held sideways, in high
// contrast. On each screen of the matrix, every control of every view and dialog is
// brought into view by the wheel or a finger and pressed at its centre through a whole
// game, with axe-core's WCAG 2.2 AA rules on each view and dialog; then the text at 200 %,
// the answer field's edge and the focus ring, a game in forced colours, the home-screen
// icons, a console without error, and one view at a time on screen, and in the
// accessibility tree once the focus has moved.
// Chromium runs all of it; Firefox and WebKit run the game at 200 % and on a phone held
// sideways, and Firefox opens numora.html from disk against its own policy.
// usage: node access.mjs chromium|firefox|webkit BUILD_WEB_DIR SCREENSHOT_DIR
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { Axe as AxeRules } from "./axe.mjs";
import { OpenChromium, OpenFirefox, OpenWebKit } from "./browsers.mjs";
import { QuestionsPerGame, Read, RightAnswer, Shown, WaitFor } from "./pupil.mjs";
import { Press } from "./reach.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [engine, folder, shots] = process.argv.slice(2);
mkdirSync(shots, { recursive: true });
const open = { chromium: OpenChromium, firefox: OpenFirefox, webkit: OpenWebKit }[engine];
const server = await Serve(folder);
const browser = await open();
const steps = Steps(`${browser.name}: `);

// The screens: a zoom is a smaller viewport at a higher pixel ratio on the same screen.
const zoom200 = {
    name: "1366x768 at 200 %",
    width: 683,
    height: 384,
    scale: 2,
    screen: [1366, 768],
};
const zoom400 = {
    name: "1280x1024 at 400 %",
    width: 320,
    height: 256,
    scale: 4,
    screen: [1280, 1024],
};
const phone = (width, height) => ({
    name: `phone ${width}x${height}`,
    width,
    height,
    scale: 3,
    touch: true,
});
const sideways = phone(844, 390);
const matrix = [
    zoom200,
    zoom400,
    sideways,
    phone(667, 375),
    phone(320, 568),
    phone(390, 844),
    { name: "tablet 768x1024", width: 768, height: 1024, scale: 1, touch: true },
    { name: "tablet 1024x768", width: 1024, height: 768, scale: 1, touch: true },
    { name: "Chromebook 1366x768", width: 1366, height: 768, scale: 1 },
    { name: "screen 1920x1080", width: 1920, height: 1080, scale: 1 },
    { name: "whiteboard 3840x2160", width: 3840, height: 2160, scale: 1 },
];

// WebKitGTK's driver has one window for the whole run: its tab is kept, resized.
let webkitTab;
async function NewTab(screen, options = {}) {
    if (engine === "chromium") {
        const [width, height] = screen.screen ?? [screen.width, screen.height];
        return browser.NewTab({
            viewport: { width: screen.width, height: screen.height },
            screen: { width, height },
            deviceScaleFactor: screen.scale,
            hasTouch: !!screen.touch,
            isMobile: !!screen.touch,
            ...options,
        });
    }
    if (engine === "firefox")
        return browser.NewTab({
            width: screen.width,
            height: screen.height,
            deviceScaleFactor: screen.scale,
        });
    webkitTab ??= await browser.NewTab();
    await webkitTab.SetViewport(screen);
    return webkitTab;
}

// axe-core's rules, in Chromium.
async function Axe(tab, what) {
    if (engine === "chromium") await AxeRules(tab, what);
}

// Counts, from the page's start, the views shown at once: a view that goes is out of sight
// and out of the pointer's reach the moment the next one comes; and the controls of a
// view on its way out that Tab could still reach, seen in the moment it starts going.
const countViews = () => {
    window.mostViews = 0;
    window.reachableLeaving = [];
    const count = () => {
        const shown = document.querySelectorAll(".view:not([hidden]):not(.leaving)").length;
        window.mostViews = Math.max(window.mostViews, shown);
        for (const control of document.querySelectorAll(".leaving :is(button, input)"))
            if (control.tabIndex >= 0)
                window.reachableLeaving.push(control.id || control.textContent);
    };
    new MutationObserver(count).observe(document, {
        subtree: true,
        attributes: true,
        attributeFilter: ["hidden", "class"],
    });
};

// A whole visit on one screen: every control pressed where a pupil would press it.
async function PlayEverything(screen) {
    const touch = !!screen.touch;
    const tab = await NewTab(screen);
    const press = (selector, index = 0) => Press(tab, selector, { index, touch });
    const shot = (what) =>
        tab.Screenshot(`${shots}/${engine}-${screen.name.replaceAll(/[ %]/g, "")}-${what}.png`);
    if (tab.page?.addInitScript) await tab.page.addInitScript(countViews);
    await tab.Goto(server.url);
    await tab.Evaluate(() => localStorage.clear());
    await tab.Reload();
    await Shown(tab, "settings");
    await Axe(tab, `${screen.name}: settings`);
    await shot("settings");
    // Every box once, each of which changes, then each group's two buttons: no table is
    // left ticked.
    const boxes = await tab.Evaluate(() =>
        [...document.querySelectorAll("#settings input[type=checkbox]")].map((box) =>
            Number(box.id.slice("CheckBox".length)),
        ),
    );
    const before = (await Read(tab)).ticked;
    for (let k = 0; k < boxes.length; ++k) await press("#settings input[type=checkbox]", k);
    const toggled = boxes.filter((n) => !before.includes(n)).sort((a, b) => a - b);
    assert.deepEqual((await Read(tab)).ticked, toggled, "each box pressed changes");
    for (let k = 2; k <= 7; ++k) await press(`#BitBtn${k}`);
    if ((await Read(tab)).ticked.includes(1)) await press("#CheckBox1");
    assert.deepEqual((await Read(tab)).ticked, []);
    await press("#BitBtn1");
    await WaitFor(tab, (s) => s.dialog === "message", `${screen.name}: the message`);
    await Axe(tab, `${screen.name}: message`);
    await shot("message");
    await press("#message .ok");
    await WaitFor(tab, (s) => s.dialog === null, "the message closed");
    await press("#share");
    await WaitFor(tab, (s) => s.dialog === "link", "the class link");
    await Axe(tab, `${screen.name}: class link`);
    await shot("link");
    await press("#link-address");
    await press("#link-copy");
    await press("#link .ok");
    await WaitFor(tab, (s) => s.dialog === null, "the class link closed");
    for (const k of [2, 3, 4]) await press(`#CheckBox${k}`);
    await press("#BitBtn1");
    await Shown(tab, "game");
    await Axe(tab, `${screen.name}: game`);
    await shot("game");

    // A whole game: an empty answer first, one wrong answer, the others right.
    const submit = async (answer) => {
        if (touch) {
            for (const key of answer) await press(`#pad button[data-key="${key}"]`);
            await press('#pad button[data-key="enter"]');
        } else {
            await press("#Edit1");
            if (answer) await tab.Type(answer);
            await tab.Press("Enter");
        }
    };
    await submit("");
    await WaitFor(tab, (s) => s.dialog === "message", "the empty-answer message");
    await press("#message .ok");
    for (let k = 1; k <= QuestionsPerGame; ++k) {
        const { question } = await WaitFor(
            tab,
            (s) => s.dialog === null && s.progress?.includes(`n°${k} `),
            `question ${k}`,
        );
        const right = k !== 2;
        await submit(String(RightAnswer(question) + (right ? 0 : 1)));
        const verdict = right ? "Form5" : "Form4";
        await WaitFor(tab, (s) => s.dialog === verdict, `the verdict of question ${k}`);
        if (k <= 2) {
            await Axe(tab, `${screen.name}: ${verdict}`);
            await shot(verdict);
        }
        await press(`#${verdict} .ok`);
    }
    await Shown(tab, "end");
    await Axe(tab, `${screen.name}: end`);
    await shot("end");
    for (const k of [1, 0, 2]) await press('input[name="choice"]', k);
    await press("#BitBtn1-end");
    await Shown(tab, "closed");
    await Axe(tab, `${screen.name}: closing view`);
    await press("#again");
    await Shown(tab, "settings");
    // Nowhere wider than the screen.
    const wide = await tab.Evaluate(
        () => document.scrollingElement.scrollWidth - document.documentElement.clientWidth,
    );
    assert.ok(wide <= 0, `${screen.name}: ${wide} px wider than the screen`);
    if (tab.page?.addInitScript) {
        assert.equal(await tab.Evaluate(() => window.mostViews), 1, "one view at a time");
        assert.deepEqual(
            await tab.Evaluate(() => window.reachableLeaving),
            [],
            "a view that goes out of the tab order",
        );
    }
    if (tab.context) await tab.context.close();
    else if (tab !== webkitTab) await tab.Close();
}

// The relative luminance and the contrast of two "rgb(...)" colours.
const luminance = (rgb) => {
    const [r, g, b] = rgb
        .match(/[\d.]+/g)
        .slice(0, 3)
        .map((c) => {
            const v = Number(c) / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
    const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (l1 + 0.05) / (l2 + 0.05);
};

try {
    const screens = engine === "chromium" ? matrix : [zoom200, { ...sideways, touch: false }];
    const only = process.env.SCREEN;
    for (const screen of screens.filter((s) => !only || s.name === only))
        await steps.Run(`every control reached and pressed: ${screen.name}`, () =>
            PlayEverything(screen),
        );

    if (engine === "firefox") {
        await steps.Run("numora.html from disk breaks none of its own policy", async () => {
            const tab = await browser.NewTab();
            await tab.page.evaluateOnNewDocument(() => {
                window.violations = [];
                document.addEventListener("securitypolicyviolation", (e) =>
                    window.violations.push(`${e.violatedDirective} ${e.blockedURI}`),
                );
            });
            await tab.Goto(pathToFileURL(resolve(folder, "numora.html")).href);
            await Shown(tab, "settings");
            assert.deepEqual(await tab.Evaluate(() => window.violations), []);
            await tab.Close();
        });
    }

    if (engine === "chromium") {
        await steps.Run("at 200 % the text is at least 1.8 times its size at 100 %", async () => {
            const sizes = async (screen) => {
                const tab = await NewTab(screen);
                await tab.Goto(server.url);
                await Shown(tab, "settings");
                const measured = await tab.Evaluate(() =>
                    Object.fromEntries(
                        [
                            "#settings .box span",
                            "#settings legend",
                            "#settings-title",
                            "#share",
                            "#BitBtn2",
                        ].map((selector) => [
                            selector,
                            parseFloat(
                                getComputedStyle(document.querySelector(selector)).fontSize,
                            ) * devicePixelRatio,
                        ]),
                    ),
                );
                await tab.context.close();
                return measured;
            };
            const normal = await sizes({ width: 1366, height: 768, scale: 1 });
            const zoomed = await sizes(zoom200);
            const ratios = Object.keys(normal).map((selector) => [
                selector,
                zoomed[selector] / normal[selector],
            ]);
            console.log(
                `Measured: text at 200 % against 100 %: ${ratios.map(([s, r]) => `${s} ×${r.toFixed(2)}`).join(", ")}`,
            );
            for (const [selector, ratio] of ratios)
                assert.ok(ratio >= 1.8, `${selector}: ×${ratio}`);
        });

        await steps.Run(
            "the answer field's edge and every focus ring stand out at 3:1",
            async () => {
                const tab = await NewTab({ width: 1366, height: 768, scale: 1 });
                await tab.Goto(server.url);
                await Shown(tab, "settings");
                await tab.Evaluate(() => {
                    for (const k of [2, 3, 4]) document.getElementById(`CheckBox${k}`).click();
                });
                // Every control reached by Tab shows a ring of at least 2 px that stands out
                // against the window, and is not hidden by anything.
                const rings = [];
                for (let k = 0; k < 40; ++k) {
                    await tab.Press("Tab");
                    const ring = await tab.Evaluate(() => {
                        const element = document.activeElement;
                        if (!element || element === document.body) return null;
                        const style = getComputedStyle(element);
                        const box = element.getBoundingClientRect();
                        const hit = document.elementFromPoint(
                            box.left + box.width / 2,
                            box.top + box.height / 2,
                        );
                        return {
                            id: element.id || element.textContent.trim(),
                            style: style.outlineStyle,
                            width: parseFloat(style.outlineWidth),
                            colour: style.outlineColor,
                            window: getComputedStyle(
                                element.closest(".window, dialog") ?? document.body,
                            ).backgroundColor,
                            seen:
                                element.contains(hit) ||
                                [...(element.labels ?? [])].some((l) => l.contains(hit)),
                        };
                    });
                    if (!ring || rings.some((r) => r.id === ring.id)) break;
                    rings.push(ring);
                }
                assert.ok(rings.length >= 10, `${rings.length} controls reached by Tab`);
                for (const ring of rings) {
                    assert.ok(
                        ring.style !== "none" && ring.width >= 2,
                        `${ring.id}: ${ring.style} ${ring.width}px`,
                    );
                    assert.ok(
                        contrast(ring.colour, ring.window) >= 3,
                        `${ring.id}: ring ${ring.colour} on ${ring.window}`,
                    );
                    assert.ok(ring.seen, `${ring.id} is hidden by something`);
                }
                await tab.Evaluate(() => document.getElementById("BitBtn1").focus());
                await tab.Press("Enter");
                await Shown(tab, "game");
                const edge = () =>
                    tab.Evaluate(() => {
                        const style = getComputedStyle(document.getElementById("Edit1"));
                        return {
                            colours: [
                                style.borderTopColor,
                                style.borderRightColor,
                                style.borderBottomColor,
                                style.borderLeftColor,
                            ],
                            width: parseFloat(style.borderTopWidth),
                            window: getComputedStyle(document.getElementById("game"))
                                .backgroundColor,
                            outline: [
                                style.outlineStyle,
                                parseFloat(style.outlineWidth),
                                style.outlineColor,
                            ],
                        };
                    });
                const focused = await edge();
                await tab.Evaluate(() => document.getElementById("Edit1").blur());
                const idle = await edge();
                const measured = [];
                for (const [what, state] of [
                    ["idle", idle],
                    ["focused", focused],
                ]) {
                    const least = Math.min(
                        ...state.colours.map((colour) => contrast(colour, state.window)),
                    );
                    measured.push(`${what} ${least.toFixed(2)}:1`);
                    assert.ok(least >= 3, `the field's edge ${what}: ${least}:1`);
                    assert.ok(state.width >= 2, `the field's edge ${what}: ${state.width} px`);
                }
                assert.equal(focused.outline[0], "solid");
                assert.ok(
                    contrast(focused.outline[2], focused.window) >= 3,
                    "the field's focus ring",
                );
                console.log(
                    `Measured: the answer field's edge against the window: ${measured.join(", ")}`,
                );
                await tab.context.close();
            },
        );

        await steps.Run("forced colours: a whole game drawn in the system's colours", async () => {
            const tab = await NewTab({ width: 1366, height: 768, scale: 1 });
            await tab.page.emulateMedia({ forcedColors: "active" });
            await tab.Goto(server.url);
            await Shown(tab, "settings");
            // Each control's edge, in the colours the system forces, against what is behind it
            // (the class link's button looks like a link: underlined, in the link colour).
            const edges = () =>
                tab.Evaluate(() =>
                    [
                        ...document.querySelectorAll(
                            "button:not(.plain), input:not([type=checkbox]):not([type=radio]), dialog[open], .window:not([hidden])",
                        ),
                    ]
                        .filter((e) => e.getClientRects().length && !e.closest("[hidden]"))
                        .map((e) => {
                            const style = getComputedStyle(e);
                            return {
                                id: e.id || e.className || e.textContent.trim(),
                                width: parseFloat(style.borderTopWidth),
                                edge: style.borderTopColor,
                                behind: getComputedStyle(
                                    e.parentElement.closest(".window, dialog") ?? document.body,
                                ).backgroundColor,
                            };
                        }),
                );
            const check = async (what) => {
                await tab.Screenshot(`${shots}/forced-colours-${what}.png`);
                for (const edge of await edges()) {
                    assert.ok(edge.width >= 1, `${what}: ${edge.id} has no edge`);
                    assert.ok(
                        contrast(edge.edge, edge.behind) >= 3,
                        `${what}: ${edge.id}'s edge ${edge.edge} on ${edge.behind}`,
                    );
                }
            };
            await check("settings");
            await tab.Evaluate(() => {
                for (const k of [2, 3, 4]) document.getElementById(`CheckBox${k}`).click();
            });
            await tab.Press("Enter");
            await Shown(tab, "game");
            await check("game");
            for (let k = 1; k <= QuestionsPerGame; ++k) {
                const { question } = await WaitFor(
                    tab,
                    (s) => s.dialog === null && s.progress?.includes(`n°${k} `),
                    `question ${k}`,
                );
                await tab.Type(String(RightAnswer(question) + (k === 1 ? 1 : 0)));
                await tab.Press("Enter");
                await WaitFor(tab, (s) => s.dialog !== null, `the verdict of question ${k}`);
                if (k <= 2) await check(`verdict-${k}`);
                await tab.Press("Enter");
            }
            await Shown(tab, "end");
            await check("end");
            await tab.context.close();
        });

        await steps.Run(
            "home-screen icons: PNGs of the sizes declared, one maskable, 180 px for an iPad",
            async () => {
                const tab = await NewTab({ width: 1366, height: 768, scale: 1 });
                await tab.Goto(server.url);
                await Shown(tab, "settings");
                const icons = await tab.Evaluate(async () => {
                    const size = async (href) => {
                        const bytes = new DataView(await (await fetch(href)).arrayBuffer());
                        const png =
                            bytes.getUint32(0) === 0x89504e47 && bytes.getUint32(12) === 0x49484452;
                        return png ? `${bytes.getUint32(16)}x${bytes.getUint32(20)}` : "not a PNG";
                    };
                    const link = document.querySelector('link[rel="manifest"]');
                    const manifest = await (await fetch(link.href)).json();
                    const declared = [];
                    for (const icon of manifest.icons.filter((i) => i.type === "image/png"))
                        declared.push({
                            sizes: icon.sizes,
                            purpose: icon.purpose,
                            read: await size(new URL(icon.src, link.href)),
                        });
                    return {
                        declared,
                        apple: await size(
                            document.querySelector('link[rel="apple-touch-icon"]').href,
                        ),
                        appleTitle: document.querySelector(
                            'meta[name="apple-mobile-web-app-title"]',
                        )?.content,
                        themeColour: document.querySelector('meta[name="theme-color"]')?.content,
                    };
                });
                for (const icon of icons.declared) assert.equal(icon.read, icon.sizes);
                assert.deepEqual(icons.declared.map((i) => i.sizes).sort(), [
                    "192x192",
                    "512x512",
                    "512x512",
                ]);
                assert.ok(
                    icons.declared.some((i) => i.purpose === "maskable"),
                    "a maskable icon",
                );
                assert.equal(icons.apple, "180x180");
                assert.ok(icons.appleTitle && icons.themeColour);
                await tab.context.close();
            },
        );

        await steps.Run(
            "no console error or warning, served or from disk, and one view in the tree",
            async () => {
                for (const url of [
                    server.url,
                    pathToFileURL(resolve(folder, "numora.html")).href,
                ]) {
                    const tab = await NewTab({ width: 1366, height: 768, scale: 1 });
                    const said = [];
                    tab.page.on("console", (message) => {
                        if (["error", "warning"].includes(message.type()))
                            said.push(`${message.type()}: ${message.text()}`);
                    });
                    tab.page.on("pageerror", (error) => said.push(`error: ${error.message}`));
                    await tab.Goto(url);
                    await Shown(tab, "settings");
                    await tab.Evaluate(() => {
                        for (const k of [2, 3, 4]) document.getElementById(`CheckBox${k}`).click();
                    });
                    await tab.Press("Enter");
                    const { question } = await Shown(tab, "game");
                    // In the accessibility tree, once the settings view has gone (a moment after
                    // the game view has the focus): the game view's controls alone.
                    await tab.Evaluate(
                        () =>
                            new Promise((gone) => {
                                const look = () =>
                                    document.querySelector(".leaving")
                                        ? requestAnimationFrame(look)
                                        : gone();
                                look();
                            }),
                    );
                    const cdp = await tab.context.newCDPSession(tab.page);
                    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                    const named = (role, name) =>
                        nodes.filter(
                            (n) => !n.ignored && n.role?.value === role && n.name?.value === name,
                        );
                    assert.deepEqual(
                        [named("button", "OK").length, named("checkbox", "Son").length],
                        [0, 0],
                        "the settings view in the game's tree",
                    );
                    await tab.Type(String(RightAnswer(question)));
                    await tab.Press("Enter");
                    await WaitFor(tab, (s) => s.dialog === "Form5", "the verdict");
                    await tab.Press("Enter");
                    await WaitFor(
                        tab,
                        (s) => s.dialog === null && s.progress?.includes("n°2 "),
                        "question 2",
                    );
                    assert.deepEqual(said, [], url);
                    await tab.context.close();
                }
            },
        );
    }
} finally {
    await browser.Close();
    await server.close();
}
steps.Close();
