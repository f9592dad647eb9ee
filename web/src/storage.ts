// SPDX-License-Identifier: GPL-3.0-or-later
// The site's own storage, where the page keeps what the desktop keeps in its settings
// folder, each under the key the core names: the settings file's text, the class's
// options, the teacher's bilan and the teacher's last sheet. An empty text is no key at
// all: the core says when there is nothing to keep (no option on, no result). Storage that
// is full or forbidden (private browsing, a locked-down profile) is ignored, as the
// desktop ignores a settings folder it cannot write.
import type { PageFacts } from "./core";

function read(key: string): string | null {
    try {
        return window.localStorage.getItem(key);
    } catch {
        return null;
    }
}

function keep(key: string, text: string): void {
    try {
        if (text === "") window.localStorage.removeItem(key);
        else window.localStorage.setItem(key, text);
    } catch {
        // Nothing is kept; the game goes on.
    }
}

export class Store {
    constructor(private readonly facts: PageFacts) {}

    choice(): string | null {
        return read(this.facts.storageKey);
    }
    keepChoice(text: string): void {
        keep(this.facts.storageKey, text);
    }
    options(): string | null {
        return read(this.facts.optionsKey);
    }
    keepOptions(text: string): void {
        keep(this.facts.optionsKey, text);
    }
    bilan(): string {
        return read(this.facts.bilanKey) ?? "";
    }
    keepBilan(text: string): void {
        keep(this.facts.bilanKey, text);
    }
    sheet(): string {
        return read(this.facts.sheetKey) ?? "";
    }
    // A sheet is kept until the next one: none printed leaves the last.
    keepSheet(text: string): void {
        if (text !== "") keep(this.facts.sheetKey, text);
    }
}

// Calls save on every way out that a browser has: the tab closed, the page left or
// reloaded, the tablet put to sleep or another app opened.
export function saveWhenLeft(save: () => void): void {
    window.addEventListener("pagehide", save);
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") save();
    });
}
