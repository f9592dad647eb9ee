// SPDX-License-Identifier: GPL-3.0-or-later
// The end view: the final score, the game's mistakes when the class reviews them, and the
// three choices. The first choice is selected
// the first time; the selection then stays as the pupil left it. With the teacher's
// bilan, the pupil's name is asked, then the game's result drawn as a QR code; the name is
// kept nowhere (the field keeps no history) and is gone when the next game starts.
import type { Core, Text } from "./core";
import { drawQrCode } from "./qrCode";
import { putSplit, splitText } from "./texts";

export class EndView {
    readonly element = document.getElementById("end")!;
    // Counts the codes asked for and cleared, so that a late one is known.
    private resultShown = 0;
    private readonly name = document.getElementById("pupil-name-field") as HTMLInputElement;
    private readonly nameMessage = document.getElementById("pupil-name-message")!;
    private readonly choices = [
        ...this.element.querySelectorAll<HTMLInputElement>('input[name="choice"]'),
    ];

    // Each choice's place among the others, as its description: kept out of sight and
    // out of its name.
    describeChoices(choicePlace: (index: number, count: number) => string): void {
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
    }

    // OK, or Enter on the choices, with the selected choice's number (the core's
    // facts.endChoices), or -1.
    bindOk(handler: (choice: number) => void): void {
        document
            .getElementById("BitBtn1-end")!
            .addEventListener("click", () => handler(this.selected()));
        this.element.addEventListener("keydown", (event) => {
            if (
                event.key === "Enter" &&
                (event.target as HTMLElement).matches('input[type="radio"]')
            ) {
                event.preventDefault();
                handler(this.selected());
            }
        });
    }

    // "Montrer mon code", or Enter in the name's field, with the name as typed.
    bindShowCode(handler: (name: string) => void): void {
        document
            .getElementById("pupil-name-show")!
            .addEventListener("click", () => handler(this.name.value));
        this.name.addEventListener("keydown", (event) => {
            if (event.key !== "Enter") return;
            event.preventDefault();
            handler(this.name.value);
        });
    }

    showFinalScore(score: Text): void {
        putSplit(document.getElementById("Label2-end")!, score);
    }

    // The game's mistakes with their right answers, when the core reviews them; returns
    // what a screen reader says of them, after the score.
    showReview(review: ReturnType<Core["review"]>): string {
        const part = document.getElementById("review")!;
        part.hidden = review === null;
        if (review === null) return "";
        document.getElementById("review-heading")!.textContent = review.heading;
        const list = document.getElementById("review-list")!;
        list.hidden = review.corrected.length === 0;
        list.tabIndex = review.corrected.length === 0 ? -1 : 0;
        list.replaceChildren(...review.corrected.map((corrected) => splitText("li", corrected)));
        return review.spoken;
    }

    // The field for the pupil's name, empty or with the name the school's platform gives;
    // or, where no phone can reach the page (a file), a word that says so.
    askName(reachable: boolean, given = ""): void {
        this.clearResultCode();
        this.name.value = given;
        document.getElementById("pupil-name")!.hidden = !reachable;
        document.getElementById("bilan-file")!.hidden = reachable;
    }

    // Why the name typed gives no code; the code drawn before it is gone.
    showNameMessage(message: string): void {
        this.clearCode();
        this.nameMessage.textContent = message;
    }

    // The game's result as a QR code of the address, for the teacher's phone. An address
    // too long for such a code (beyond 100 characters with the longest result) shows none,
    // and a word for the teacher that says so.
    // A code drawn once the pupil has moved on is not kept; one drawn is brought into sight.
    // The code is of the core's largest version at most (13: 69 modules a side and the
    // quiet zone), drawn at 4 CSS pixels a module, so that a phone reads it from a tablet
    // held at arm's length.
    async showResultCode(address: string, qrSource: string | null, largest: number): Promise<void> {
        const shown = ++this.resultShown;
        this.nameMessage.textContent = "";
        const qr = document.getElementById("bilan-qr") as unknown as SVGSVGElement;
        const drawn = await drawQrCode(qr, address, qrSource, largest);
        if (shown !== this.resultShown) {
            this.clearCode();
            return;
        }
        const code = document.getElementById("bilan-code")!;
        code.hidden = !drawn;
        document.getElementById("bilan-too-long")!.hidden = drawn;
        // On a small screen, the code comes into sight under the name typed.
        if (drawn) code.scrollIntoView({ block: "nearest" });
    }

    // Nothing of the last game's result is left on the pupil's device: its code, and the
    // name typed.
    clearResultCode(): void {
        this.clearCode();
        this.name.value = "";
        this.nameMessage.textContent = "";
        document.getElementById("pupil-name")!.hidden = true;
        document.getElementById("bilan-file")!.hidden = true;
    }

    private clearCode(): void {
        ++this.resultShown;
        const qr = document.getElementById("bilan-qr")!;
        qr.replaceChildren();
        delete qr.dataset.text;
        document.getElementById("bilan-code")!.hidden = true;
        document.getElementById("bilan-too-long")!.hidden = true;
    }

    private selected(): number {
        const selected = this.choices.find((choice) => choice.checked);
        return selected ? Number(selected.value) : -1;
    }

    focus(): void {
        (this.choices.find((choice) => choice.checked) ?? this.choices[0]).focus();
    }
}
