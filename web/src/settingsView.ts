// SPDX-License-Identifier: GPL-3.0-or-later
// The settings view: the 24 table boxes in their three groups with "Tout cocher" and
// "Tout décocher" under each, "Son" and OK. The boxes, their names and numbers come
// from the core; each tick goes to the core's choice at once. Under them, the teacher's
// dialog, and a word of the options on.
import type { Core, Facts } from "./core";
import { printSheet } from "./sheet";
import { announce } from "./texts";

export class SettingsView {
    readonly element = document.getElementById("settings")!;
    private readonly boxes = new Map<number, HTMLInputElement>();

    constructor(
        private readonly facts: Facts,
        private readonly core: Core,
        images: { ok: string; cancel: string },
        onStart: () => void,
    ) {
        const groups = document.getElementById("groups")!;
        facts.groups.forEach((group) => {
            const fieldset = document.createElement("fieldset");
            const legend = document.createElement("legend");
            legend.textContent = group.name;
            fieldset.append(legend);
            const tables = document.createElement("div");
            tables.className = "tables";
            for (const box of group.boxes) {
                const input = document.createElement("input");
                input.type = "checkbox";
                input.id = `CheckBox${box.toggle}`;
                input.setAttribute("aria-label", box.name);
                const label = document.createElement("label");
                label.className = "box";
                const caption = document.createElement("span");
                caption.textContent = String(box.table);
                label.append(input, caption);
                tables.append(label);
                this.boxes.set(box.toggle, input);
            }
            const buttons = document.createElement("div");
            buttons.className = "group-buttons";
            for (const ticks of [true, false]) {
                const button = document.createElement("button");
                button.type = "button";
                button.id = `BitBtn${ticks ? group.tickButton : group.untickButton}`;
                button.setAttribute("aria-label", ticks ? group.tickName : group.untickName);
                const picture = document.createElement("img");
                picture.src = ticks ? images.ok : images.cancel;
                picture.alt = "";
                button.append(picture, ticks ? facts.tickAllCaption : facts.untickAllCaption);
                button.addEventListener("click", () => {
                    for (const box of group.boxes) this.tick(box.toggle, ticks);
                    announce(ticks ? group.tickedHelp : group.untickedHelp);
                });
                buttons.append(button);
            }
            fieldset.append(tables, buttons);
            groups.append(fieldset);
        });
        this.boxes.set(
            facts.soundToggle,
            document.getElementById(`CheckBox${facts.soundToggle}`) as HTMLInputElement,
        );
        for (const [toggle, input] of this.boxes)
            input.addEventListener("change", () => core.setTicked(toggle, input.checked));
        document.getElementById("start-help")!.textContent = facts.startHelp;
        document.getElementById("BitBtn1")!.addEventListener("click", onStart);
        document
            .getElementById("sheet-pupil")!
            .addEventListener("click", () => printSheet(this.core));
        // Enter anywhere but on another button starts a game, as on the desktop.
        this.element.addEventListener("keydown", (event) => {
            const onButton = (event.target as HTMLElement).closest("button");
            if (event.key === "Enter" && (!onButton || onButton.id === "BitBtn1")) {
                event.preventDefault();
                onStart();
            }
        });
    }

    // The boxes as the core's choice stands, and a discreet word of the options a class
    // link turned on, with the sheet to print when it is offered.
    showChoice(): void {
        for (const [toggle, input] of this.boxes) input.checked = this.core.isTicked(toggle);
        this.showOptions();
    }

    showOptions(): void {
        const note = document.getElementById("options-note")!;
        note.textContent = this.core.optionsNote();
        note.hidden = note.textContent === "";
        document.getElementById("sheet-pupil")!.hidden = !this.core.sheetOffered();
    }

    focusFirst(): void {
        this.boxes.get(this.facts.groups[0].boxes[0].toggle)!.focus();
    }

    private tick(toggle: number, ticked: boolean): void {
        this.boxes.get(toggle)!.checked = ticked;
        this.core.setTicked(toggle, ticked);
    }
}
