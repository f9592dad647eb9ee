// SPDX-License-Identifier: GPL-3.0-or-later
// What the pupil did before the page's script and its core were ready (early.ts), done
// again in order once they are: a tick given back to its box and told to the page, a
// press of a button pressed again, a key sent again to where it went. Nothing is kept
// after.
export function replayEarly(): void {
    const early = window.numoraEarly ?? [];
    window.numoraEarly = undefined;
    for (const { event, checked } of early) {
        const target = event.target as HTMLElement;
        if (event.type === "change" && target instanceof HTMLInputElement) {
            target.checked = checked;
            target.dispatchEvent(new Event("change", { bubbles: true }));
        } else if (event.type === "click" && !(target instanceof HTMLInputElement)) {
            // A click on a box or its label is the tick above.
            target.closest<HTMLButtonElement>("button")?.click();
        } else if (event instanceof KeyboardEvent && event.key === "Enter") {
            target.dispatchEvent(
                new KeyboardEvent("keydown", { key: "Enter", bubbles: true, cancelable: true }),
            );
        }
    }
}
