// SPDX-License-Identifier: GPL-3.0-or-later
// The site's own storage, where the page keeps the settings file's text. Storage that
// is full or forbidden (private browsing, a locked-down profile) is ignored, as the
// desktop ignores a settings folder it cannot write.

export function ReadStored(key: string): string | null {
    try {
        return window.localStorage.getItem(key);
    } catch {
        return null;
    }
}

export function Store(key: string, text: string): void {
    try {
        window.localStorage.setItem(key, text);
    } catch {
        // Nothing is kept; the game goes on.
    }
}
