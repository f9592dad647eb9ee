// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts on the page: shown, shown beside what a screen reader says in their
// place, or said without moving the focus.
import type { Text } from "./core";

// The shown half alone, where the spoken half is said by another element (the question,
// whose words name the answer field).
export function putShown(element: HTMLElement, text: Text): void {
    element.textContent = text.shown;
}

// A text shown to the eye and, beside it, what a screen reader says in its place.
export function putSplit(element: HTMLElement, text: Text): void {
    const [shown, spoken] = element.children as HTMLCollectionOf<HTMLElement>;
    shown.textContent = text.shown;
    spoken.textContent = text.spoken;
}

// Said by a screen reader without moving the focus.
export function announce(text: string): void {
    const region = document.getElementById("announce")!;
    region.textContent = "";
    window.setTimeout(() => (region.textContent = text), 50);
}
