// SPDX-License-Identifier: GPL-3.0-or-later
// The end view: the final score and the three choices. The first choice is selected
// the first time; the selection then stays as the pupil left it.
import type { Text } from "./core";
import { putSplit } from "./texts";

export class EndView {
    readonly element = document.getElementById("end")!;
    private readonly choices = [
        ...this.element.querySelectorAll<HTMLInputElement>('input[name="choice"]'),
    ];

    constructor(
        choicePlace: (index: number, count: number) => string,
        onOk: (choice: number) => void,
    ) {
        // Each choice's place among the others, as its description: kept out of sight
        // and out of its name.
        const places = document.createElement("div");
        places.hidden = true;
        this.choices.forEach((choice, index) => {
            const place = document.createElement("span");
            place.id = `choice-place-${index}`;
            place.textContent = choicePlace(index, this.choices.length);
            places.append(place);
            choice.setAttribute("aria-describedby", place.id);
        });
        this.element.append(places);
        document
            .getElementById("BitBtn1-end")!
            .addEventListener("click", () => onOk(this.selected()));
        // Enter on the choices acts as OK.
        this.element.addEventListener("keydown", (event) => {
            if (
                event.key === "Enter" &&
                (event.target as HTMLElement).matches('input[type="radio"]')
            ) {
                event.preventDefault();
                onOk(this.selected());
            }
        });
    }

    showFinalScore(score: Text): void {
        putSplit(document.getElementById("Label2-end")!, score);
    }

    // The selected choice's number (the core's facts.endChoices), or -1.
    selected(): number {
        const selected = this.choices.find((choice) => choice.checked);
        return selected ? Number(selected.value) : -1;
    }

    focus(): void {
        (this.choices.find((choice) => choice.checked) ?? this.choices[0]).focus();
    }
}
