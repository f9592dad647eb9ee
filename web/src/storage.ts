// SPDX-License-Identifier: GPL-3.0-or-later
// The site's own storage, where the page keeps the settings file's text. Storage that
// is full or forbidden (private browsing, a locked-down profile) is ignored, as the
// desktop ignores a settings folder it cannot write.

export function readStored(key: string): string | null {
    try {
        return window.localStorage.getItem(key);
    } catch {
        return null;
    }
}

export function store(key: string, text: string): void {
    try {
        window.localStorage.setItem(key, text);
    } catch {
        // Nothing is kept; the game goes on.
    }
}

export function forget(key: string): void {
    try {
        window.localStorage.removeItem(key);
    } catch {
        // Nothing was kept.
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
