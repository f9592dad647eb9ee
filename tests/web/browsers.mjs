// SPDX-License-Identifier: GPL-3.0-or-later
// The three engines a class meets, from Debian's packages, behind one small interface
// that the proofs use: Chromium through Playwright, Firefox ESR through Puppeteer over
// WebDriver BiDi, WebKitGTK (Safari's engine) through its WebDriver.
//
// A browser: { name, version, NewTab(options), Close() }.
// A tab: { Goto(url), Evaluate(fn, arg), Press(key), Type(text), Click(selector),
//          ClickAt(x, y), Wheel(x, y, deltaY), Screenshot(path), Close() }; the
//          points are in CSS pixels of the viewport.
// Evaluate runs fn(arg) in the page and returns its result (awaited).
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";

export async function OpenChromium() {
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium" });
    // One profile for the tabs, as in a pupil's browser; a tab with options of its own
    // (a tablet emulated, say) gets a profile of its own.
    const profile = await browser.newContext();
    return {
        name: "Chromium",
        version: browser.version(),
        async NewTab(contextOptions) {
            const context = contextOptions ? await browser.newContext(contextOptions) : profile;
            const page = await context.newPage();
            return { ...PageTab(page, (dy) => page.mouse.wheel(0, dy)), page, context };
        },
        Close: () => browser.close(),
    };
}

// A tab of Playwright or Puppeteer, whose pages speak alike but for the wheel.
function PageTab(page, wheel) {
    page.on("pageerror", (error) => console.error(`page error: ${error.message}`));
    return {
        Goto: (url) => page.goto(url),
        Reload: () => page.reload(),
        Evaluate: (fn, arg) => page.evaluate(fn, arg),
        Press: (key) => page.keyboard.press(key),
        Type: (text) => page.keyboard.type(text),
        Click: (selector) => page.click(selector),
        ClickAt: (x, y) => page.mouse.click(x, y),
        Wheel: async (x, y, deltaY) => {
            await page.mouse.move(x, y);
            await wheel(deltaY);
        },
        Screenshot: (path) => page.screenshot({ path }),
        Close: () => page.close({ runBeforeUnload: true }),
    };
}

export async function OpenFirefox() {
    const browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: "/usr/bin/firefox-esr",
        protocol: "webDriverBiDi",
        headless: true,
    });
    return {
        name: "Firefox",
        version: await browser.version(),
        // A tab of this viewport, in CSS pixels, at this device pixel ratio (a zoom).
        async NewTab(viewport) {
            const page = await browser.newPage();
            if (viewport) await page.setViewport(viewport);
            return { ...PageTab(page, (deltaY) => page.mouse.wheel({ deltaY })), page };
        },
        Close: () => browser.close(),
    };
}

// WebDriver's codes for the keys the proofs press.
const webdriverKeys = {
    Enter: "\uE007",
    Tab: "\uE004",
    Space: "\uE00D",
    Backspace: "\uE003",
    Escape: "\uE00C",
    ArrowDown: "\uE015",
    ArrowUp: "\uE013",
    PageUp: "\uE00E",
    PageDown: "\uE00F",
};

function FreePort() {
    return new Promise((resolve) => {
        const server = createServer();
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// WebKitGTK's own driver and browser; needs an X display (DISPLAY).
export async function OpenWebKit() {
    const port = await FreePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, path, body) => {
        const response = await fetch(base + path, {
            method,
            headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
            throw new Error(
                `WebDriver ${method} ${path}: ${answer.value?.error} ${answer.value?.message}`,
            );
        return answer.value;
    };
    let session;
    for (let attempt = 0; !session; ++attempt) {
        try {
            session = await call("POST", "/session", {
                capabilities: {
                    alwaysMatch: {
                        browserName: "MiniBrowser",
                        "webkitgtk:browserOptions": {
                            binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                            args: ["--automation"],
                        },
                    },
                },
            });
        } catch (error) {
            if (attempt > 100) throw error;
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }
    const id = session.sessionId;
    const at = (path) => `/session/${id}${path}`;
    const perform = async (source) => {
        await call("POST", at("/actions"), { actions: [source] });
        await call("DELETE", at("/actions"));
    };
    const keys = (sequence) => {
        const actions = [];
        for (const key of sequence)
            actions.push({ type: "keyDown", value: key }, { type: "keyUp", value: key });
        return perform({ type: "key", id: "keyboard", actions });
    };
    let windows = [await call("GET", at("/window"))];
    const tab = (handle) => ({
        Goto: async (url) => {
            await call("POST", at("/window"), { handle });
            await call("POST", at("/url"), { url });
        },
        Reload: () => call("POST", at("/refresh"), {}),
        Evaluate: (fn, arg) =>
            call("POST", at("/execute/async"), {
                script: `const done = arguments[arguments.length - 1];
                    Promise.resolve((${fn})(arguments[0])).then(done, (e) => done({ evaluateError: String(e) }));`,
                args: [arg ?? null],
            }),
        Press: (key) => keys([webdriverKeys[key] ?? key]),
        ClickAt: (x, y) =>
            perform({
                type: "pointer",
                id: "mouse",
                parameters: { pointerType: "mouse" },
                actions: [
                    { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
                    { type: "pointerDown", button: 0 },
                    { type: "pointerUp", button: 0 },
                ],
            }),
        // WebKitGTK's driver takes wheel actions but scrolls nothing: the keyboard scrolls.
        Wheel: (x, y, deltaY) => keys([webdriverKeys[deltaY > 0 ? "PageDown" : "PageUp"]]),
        // The window made as large as needed for a viewport of this size.
        async SetViewport({ width, height }) {
            const inner = await call("POST", at("/execute/sync"), {
                script: "return [innerWidth, innerHeight, outerWidth, outerHeight]",
                args: [],
            });
            await call("POST", at("/window/rect"), {
                width: width + inner[2] - inner[0],
                height: height + inner[3] - inner[1],
            });
        },
        Type: (text) => keys([...text]),
        Click: async (selector) => {
            const element = await call("POST", at("/element"), {
                using: "css selector",
                value: selector,
            });
            await call("POST", at(`/element/${Object.values(element)[0]}/click`), {});
        },
        Screenshot: async (path) => {
            const { writeFile } = await import("node:fs/promises");
            await writeFile(path, Buffer.from(await call("GET", at("/screenshot")), "base64"));
        },
        Close: async () => {
            await call("POST", at("/window"), { handle });
            windows = await call("DELETE", at("/window"));
            if (windows.length) await call("POST", at("/window"), { handle: windows[0] });
        },
    });
    let first = true;
    return {
        name: "WebKitGTK",
        version: session.capabilities.browserVersion,
        async NewTab() {
            if (first) {
                first = false;
                return tab(windows[0]);
            }
            const { handle } = await call("POST", at("/window/new"), { type: "tab" });
            return tab(handle);
        },
        async Close() {
            await call("DELETE", at("")).catch(() => undefined);
            driver.kill();
        },
    };
}
