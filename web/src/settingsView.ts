// SPDX-License-Identifier: GPL-3.0-or-later
// The settings view: the 24 table boxes in their three groups with "Tout cocher" and
// "Tout décocher" under each, "Son" and OK, as the page is served (build.mjs writes them
// from the core's texts and numbers). Under them, the teacher's dialog, the sheet when the
// class offers it, and a word of the options on.
import { announce } from "./texts";

export class SettingsView {
    readonly element = document.getElementById("settings")!;
    // The boxes by toggle number, "Son" among them.
    private readonly boxes = new Map<number, HTMLInputElement>(
        [...this.element.querySelectorAll<HTMLInputElement>("input[type=checkbox]")].map((box) => [
            toggleOf(box),
            box,
        ]),
    );
    private readonly start = document.getElementById("BitBtn1")!;

    // A box ticked or unticked, by the pupil or by a group's button (which then says what
    // it did).
    bindTick(handler: (toggle: number, ticked: boolean) => void): void {
        for (const [toggle, box] of this.boxes)
            box.addEventListener("change", () => handler(toggle, box.checked));
        for (const group of this.element.querySelectorAll("fieldset")) {
            for (const button of group.querySelectorAll<HTMLButtonElement>("button[data-done]")) {
                const ticks = button.dataset.ticks === "true";
                button.addEventListener("click", () => {
                    for (const box of group.querySelectorAll<HTMLInputElement>("input")) {
                        box.checked = ticks;
                        handler(toggleOf(box), ticks);
                    }
                    announce(button.dataset.done!);
                });
            }
        }
    }

    // OK, or Enter anywhere but on another button, as on the desktop.
    bindStart(handler: () => void): void {
        this.start.addEventListener("click", handler);
        this.element.addEventListener("keydown", (event) => {
            const onButton = (event.target as HTMLElement).closest("button");
            if (event.key === "Enter" && (!onButton || onButton === this.start)) {
                event.preventDefault();
                handler();
            }
        });
    }

    bindPrintSheet(handler: () => void): void {
        document.getElementById("sheet-pupil")!.addEventListener("click", handler);
    }

    // The way to the class bilan kept on this device, shown when there is one.
    bindOpenBilan(handler: () => void): void {
        document.getElementById("bilan-open")!.addEventListener("click", handler);
    }

    showBilanKept(kept: boolean): void {
        document.getElementById("bilan-open")!.hidden = !kept;
    }

    showChoice(isTicked: (toggle: number) => boolean): void {
        for (const [toggle, box] of this.boxes) box.checked = isTicked(toggle);
    }

    // A discreet word of the options a class link turned on, and the sheet to print when
    // it is offered.
    showOptions(note: string, sheetOffered: boolean): void {
        const shown = document.getElementById("options-note")!;
        shown.textContent = note;
        shown.hidden = note === "";
        document.getElementById("sheet-pupil")!.hidden = !sheetOffered;
    }

    // The first table's box, unless the pupil is already at a control of the view.
    focusFirst(): void {
        if (!this.element.contains(document.activeElement))
            this.element.querySelector<HTMLInputElement>("fieldset input")!.focus();
    }
}

// A box's toggle number, in its id: "CheckBox17" is 17.
function toggleOf(box: HTMLInputElement): number {
    return Number(box.id.slice("CheckBox".length));
}
