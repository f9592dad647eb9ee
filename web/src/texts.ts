// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts on the page: shown, shown beside what a screen reader says in their
// place, or said without moving the focus.
import type { Text } from "./core";

// The shown half alone, where the spoken half is said by another element (the question,
// whose words name the answer field).
export function putShown(element: HTMLElement, text: Text): void {
    element.textContent = text.shown;
}

// A text shown to the eye and, beside it, what a screen reader says in its place, in an
// element that holds the two: <span aria-hidden="true"> then <span class="sr-only">.
export function putSplit(element: HTMLElement, text: Text): void {
    const [shown, spoken] = element.children as HTMLCollectionOf<HTMLElement>;
    shown.textContent = text.shown;
    spoken.textContent = text.spoken;
}

// A new element of that shape, holding the text.
export function splitText(tag: string, text: Text): HTMLElement {
    const element = document.createElement(tag);
    const shown = document.createElement("span");
    shown.setAttribute("aria-hidden", "true");
    const spoken = document.createElement("span");
    spoken.className = "sr-only";
    element.append(shown, spoken);
    putSplit(element, text);
    return element;
}

// Said by a screen reader without moving the focus.
export function announce(text: string): void {
    const region = document.getElementById("announce")!;
    region.textContent = "";
    window.setTimeout(() => (region.textContent = text), 50);
}
