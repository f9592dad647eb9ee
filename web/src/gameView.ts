// SPDX-License-Identifier: GPL-3.0-or-later
// The game view: the question in large type with the answer field beside it, the
// progress and the score. The field takes only what the core's key filter lets through,
// however it comes (typed, pasted, dropped, the number pad). Where the main pointer is
// a finger, a number pad of the page's own stands in for the tablet's keyboard, which
// has no minus sign.
import type { Effect } from "./core";
import { putShown, putSplit } from "./texts";

type QuestionEffect = Extract<Effect, { kind: "question" }>;

export class GameView {
    readonly element = document.getElementById("game")!;
    private readonly field = document.getElementById("Edit1") as HTMLInputElement;
    private readonly pad = document.getElementById("pad")!;
    private readonly coarse = window.matchMedia("(pointer: coarse)");
    // What the field may hold: the core's key filter, once bound.
    private accepts: (text: string) => boolean = () => false;
    private onEnter = () => {};

    constructor() {
        this.field.addEventListener("beforeinput", (event) => {
            const added = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
            if (event.inputType.startsWith("insert") && added !== "" && !this.accepts(added))
                event.preventDefault();
        });
        // Whatever got past the filter above (an input method's composition) is undone.
        let last = "";
        this.field.addEventListener("input", () => {
            if (this.accepts(this.field.value) || this.field.value === "") last = this.field.value;
            else this.field.value = last;
        });
        this.field.addEventListener("keydown", (event) => {
            if (event.key !== "Enter" || event.isComposing) return;
            // The Enter that opens a verdict must not also press the verdict's OK.
            event.preventDefault();
            this.onEnter();
        });
        // A press on the question or the free area puts the cursor back in the field.
        document.getElementById("Label1")!.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            this.field.focus();
        });
        this.element.querySelector(".client")!.addEventListener("pointerdown", (event) => {
            if (event.target === event.currentTarget) {
                event.preventDefault();
                this.field.focus();
            }
        });
        this.pad.addEventListener("click", (event) => {
            const key = (event.target as HTMLElement).closest("button")?.dataset.key;
            if (key) this.padKey(key);
        });
        // Keep the field's focus when a key of the pad is pressed.
        this.pad.addEventListener("pointerdown", (event) => event.preventDefault());
        this.coarse.addEventListener("change", () => this.showPad());
        this.showPad();
    }

    bindAnswerFilter(accepts: (text: string) => boolean): void {
        this.accepts = accepts;
    }

    // Enter in the field or on the pad.
    bindEnter(handler: () => void): void {
        this.onEnter = handler;
    }

    // The answer as typed.
    typed(): string {
        return this.field.value;
    }

    focusAnswer(): void {
        this.field.focus();
    }

    showQuestion(effect: QuestionEffect): void {
        putShown(document.getElementById("Label1")!, effect.question);
        putSplit(document.getElementById("Label2")!, effect.progress);
        putSplit(document.getElementById("Label4")!, effect.score);
        this.field.setAttribute("aria-label", effect.answerName);
    }

    // The question and where the game stands, as a screen reader says them.
    spoken(): string {
        return this.field.getAttribute("aria-label")!;
    }

    clearAnswer(): void {
        this.field.value = "";
        this.field.dispatchEvent(new Event("input"));
        this.field.focus();
    }

    private showPad(): void {
        const shown = this.coarse.matches;
        this.pad.hidden = !shown;
        this.element.classList.toggle("with-pad", shown);
        // No system keyboard over the view while the pad is there.
        this.field.inputMode = shown ? "none" : "numeric";
    }

    private padKey(key: string): void {
        const field = this.field;
        field.focus();
        if (key === "enter") {
            this.onEnter();
            return;
        }
        const start = field.selectionStart ?? field.value.length;
        const end = field.selectionEnd ?? start;
        let value: string;
        let caret: number;
        if (key === "erase") {
            const from = start === end ? Math.max(0, start - 1) : start;
            value = field.value.slice(0, from) + field.value.slice(end);
            caret = from;
        } else {
            value = field.value.slice(0, start) + key + field.value.slice(end);
            caret = start + 1;
            if (value.length > field.maxLength || !this.accepts(key)) return;
        }
        field.value = value;
        field.setSelectionRange(caret, caret);
        field.dispatchEvent(new Event("input"));
    }
}
