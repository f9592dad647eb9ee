// SPDX-License-Identifier: GPL-3.0-or-later
// The modal windows: the verdicts, the message boxes and the class link. Each is a
// <dialog> shown modally with its OK focused; OK, Enter and Escape all dismiss it.
import type { Text } from "./core";

function Element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

// Shows the dialog and resolves once the pupil has dismissed it.
export function ShowModal(dialog: HTMLDialogElement): Promise<void> {
    return new Promise((resolve) => {
        const ok = dialog.querySelector<HTMLButtonElement>(".ok")!;
        // The game goes on in the same moment as the dialog closes, so that a key typed
        // right after reaches the next question (the close event comes a task later).
        const dismissed = () => {
            ok.removeEventListener("click", dismiss);
            dialog.removeEventListener("close", dismissed);
            resolve();
        };
        const dismiss = () => {
            dialog.close();
            dismissed();
        };
        ok.addEventListener("click", dismiss);
        // Escape, or a close from elsewhere.
        dialog.addEventListener("close", dismissed);
        dialog.showModal();
        ok.focus();
    });
}

// "Numora - Juste" or "Numora - Faux".
export function ShowVerdict(right: boolean): Promise<void> {
    return ShowModal(Element<HTMLDialogElement>(right ? "Form5" : "Form4"));
}

// A message box titled "Numora"; an error box carries the error icon and says its
// spoken form to a screen reader.
export function ShowMessage(text: Text, error = false): Promise<void> {
    const dialog = Element<HTMLDialogElement>("message");
    dialog.classList.toggle("error", error);
    const [shown, spoken] = Element("message-text").children as HTMLCollectionOf<HTMLElement>;
    shown.textContent = text.shown;
    spoken.textContent = text.spoken;
    return ShowModal(dialog);
}

// Whether a modal window is open over the view.
export function AnyModalOpen(): boolean {
    return document.querySelector("dialog[open]") !== null;
}
