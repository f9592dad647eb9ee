// SPDX-License-Identifier: GPL-3.0-or-later
// The modal windows: the verdicts, the message boxes and the class link. Each is a
// <dialog> shown modally with its OK focused; OK, Enter and Escape all dismiss it.
import type { Text } from "./core";
import { putSplit } from "./texts";

function byId<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

// Shows the dialog and resolves once the pupil has dismissed it. A screen reader says
// the dialog as its OK takes the focus: its title, then its description, the verdict or
// the message. Nothing more is announced: Orca 48 queues an announcement behind what it
// is saying and would say it late, after the next question, where a pupil would take the
// last verdict for the next answer's.
export async function showModal(dialog: HTMLDialogElement): Promise<void> {
    // The focus leaves the view, and a screen reader hears of it, before the dialog
    // takes the view out of its tree: Orca follows a focus that vanishes with its view to
    // a control of its own choosing, silently, and would then not say the dialog.
    (document.activeElement as HTMLElement | null)?.blur();
    await nextFrame();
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

// Resolves once the page has drawn a frame, or soon when it draws none (out of sight).
export function nextFrame(): Promise<void> {
    return new Promise((drawn) => {
        requestAnimationFrame(() => setTimeout(drawn));
        setTimeout(drawn, 100);
    });
}

// "Numora - Juste" or "Numora - Faux"; a wrong verdict shows the question with its right
// answer when the core gives it, and says it after the word.
export function showVerdict(right: boolean, corrected?: Text): Promise<void> {
    const dialog = byId<HTMLDialogElement>(right ? "Form5" : "Form4");
    if (!right) {
        const part = byId("wrong-corrected");
        part.hidden = !corrected;
        if (corrected) putSplit(part, corrected);
        dialog.setAttribute(
            "aria-describedby",
            corrected ? "wrong-word wrong-corrected" : "wrong-word",
        );
    }
    return showModal(dialog);
}

// A message box titled "Numora"; an error box carries the error icon and says its
// spoken form to a screen reader.
export function showMessage(text: Text, error = false): Promise<void> {
    const dialog = byId<HTMLDialogElement>("message");
    dialog.classList.toggle("error", error);
    putSplit(byId("message-text"), text);
    return showModal(dialog);
}

// A question with two answers: true once the dialog's [data-yes] button is pressed; false
// for its OK, which declines, for Escape, or for a close from elsewhere.
export async function askModal(dialog: HTMLDialogElement): Promise<boolean> {
    const yes = dialog.querySelector<HTMLButtonElement>("[data-yes]")!;
    let agreed = false;
    const agree = () => {
        agreed = true;
        dialog.close();
    };
    yes.addEventListener("click", agree);
    try {
        await showModal(dialog);
    } finally {
        yes.removeEventListener("click", agree);
    }
    return agreed;
}
