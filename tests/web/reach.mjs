// SPDX-License-Identifier: GPL-3.0-or-later
// A control reached as a pupil reaches it: brought into view by the mouse's wheel or a
// finger's swipe (never by a script's scrollIntoView), then pressed at its centre, where
// it must be the control that the press lands on.
import assert from "node:assert/strict";

// Where the control is, whether its centre is in view and not covered, and where a wheel
// or a swipe would scroll what holds it (the open dialog, or the page).
const Locate = (tab, target) =>
    tab.Evaluate(({ selector, index }) => {
        const element = document.querySelectorAll(selector)[index];
        if (!element) return null;
        const box = element.getBoundingClientRect();
        const x = box.left + box.width / 2;
        const y = box.top + box.height / 2;
        const inView = x >= 0 && y >= 0 && x <= innerWidth && y <= innerHeight && box.width > 0;
        const hit = inView ? document.elementFromPoint(x, y) : null;
        // The press lands on the control, on what it holds, or on its own label.
        const lands =
            !!hit &&
            (element.contains(hit) ||
                (element.labels && [...element.labels].some((l) => l.contains(hit))));
        // Where a finger swipes: at the edge of the open dialog or of the page, on no
        // control, so that the swipe presses nothing.
        const holder = document.querySelector("dialog[open]")?.getBoundingClientRect();
        const scrollAt = holder
            ? { x: holder.left + 3, y: holder.top + holder.height / 2 }
            : { x: 3, y: innerHeight / 2 };
        return {
            x,
            y,
            width: box.width,
            height: box.height,
            inView,
            lands,
            scrollAt,
            viewHeight: innerHeight,
        };
    }, target);

// Scrolls by the wheel, or by a finger's swipe when `touch` (Chromium's touch events),
// then waits for the scroll to settle (the wheel scrolls smoothly).
async function Scroll(tab, at, deltaY, touch) {
    const before = await tab.Evaluate(() =>
        [scrollX, scrollY, document.querySelector("dialog[open]")?.scrollTop ?? 0].join(),
    );
    if (touch) {
        tab.cdp ??= await tab.context.newCDPSession(tab.page);
        const x = Math.round(at.x);
        const from = Math.round(at.y + Math.max(0, deltaY) / 2);
        const steps = 10;
        await tab.cdp.send("Input.dispatchTouchEvent", {
            type: "touchStart",
            touchPoints: [{ x, y: from }],
        });
        for (let k = 1; k <= steps; ++k) {
            const y = Math.round(from - (deltaY * k) / steps);
            await tab.cdp.send("Input.dispatchTouchEvent", {
                type: "touchMove",
                touchPoints: [{ x, y }],
            });
        }
        await tab.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    } else {
        await tab.Wheel(at.x, at.y, Math.round(deltaY));
    }
    await tab.Evaluate(
        (before) =>
            new Promise((settled) => {
                const where = () =>
                    [
                        scrollX,
                        scrollY,
                        document.querySelector("dialog[open]")?.scrollTop ?? 0,
                    ].join();
                let last = before;
                let still = -8;
                const until = Date.now() + 1500;
                const look = () => {
                    const now = where();
                    // Up to 8 frames for the scroll to start, then 4 without a move.
                    still = now === last ? still + 1 : Math.max(0, still);
                    last = now;
                    if (still >= 4 || Date.now() > until) settled();
                    else requestAnimationFrame(look);
                };
                requestAnimationFrame(look);
            }),
        before,
    );
}

// Brings the control (the index-th match of the selector) into view and presses it,
// with the mouse or a finger. Returns the size of the control, in CSS pixels.
export async function Press(tab, selector, { index = 0, touch = false } = {}) {
    const target = { selector, index };
    for (let attempt = 0; attempt < 40; ++attempt) {
        const place = await Locate(tab, target);
        assert.ok(place, `${selector} [${index}] exists`);
        // Pressed once it has stopped moving.
        const still =
            place.inView &&
            place.lands &&
            JSON.stringify(await Locate(tab, target)) === JSON.stringify(place);
        if (still) {
            if (touch) await tab.page.touchscreen.tap(place.x, place.y);
            else await tab.ClickAt(place.x, place.y);
            return { width: place.width, height: place.height };
        }
        // Towards the control, by at most most of the view at a time.
        const step = Math.max(
            40,
            Math.min(Math.abs(place.y - place.viewHeight / 2), place.viewHeight * 0.6),
        );
        await Scroll(tab, place.scrollAt, place.y > place.viewHeight / 2 ? step : -step, touch);
    }
    const place = await Locate(tab, target);
    assert.fail(
        `${selector} [${index}] was not brought into reach by ${touch ? "a finger" : "the wheel"}: ${JSON.stringify(place)}`,
    );
}
