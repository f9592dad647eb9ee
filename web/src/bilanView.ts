// SPDX-License-Identifier: GPL-3.0-or-later
// The bilan view, on the teacher's device: how many results and their average, how long
// the bilan is kept, the days it counts, a part per pupil (its games, the questions it
// missed most), a grid per operation of the questions missed (a row per table, a cell per
// question, shaded by how many missed it), then each result in the order it was shown,
// each to take out; and the bilan to print, to export or to clear. Everything in it is
// text the core gave, set as text.
import type { BilanShown, Text } from "./core";
import { askModal } from "./dialogs";
import { splitText } from "./texts";

// The cells' shades: none for a question no one missed, then four steps up to the most
// missed.
const Shades = 4;

export class BilanView {
    readonly element = document.getElementById("bilan")!;
    private readonly summary = document.getElementById("bilan-summary")!;
    private readonly days = document.getElementById("bilan-days")!;
    private removeHandler: (id: number) => void = () => undefined;
    private daysHandler: (days: number) => void = () => undefined;

    bindPrint(handler: () => void): void {
        document.getElementById("bilan-print")!.addEventListener("click", handler);
    }

    bindExport(handler: () => void): void {
        document.getElementById("bilan-export")!.addEventListener("click", handler);
    }

    bindClear(handler: () => void): void {
        document.getElementById("bilan-clear")!.addEventListener("click", handler);
    }

    bindBack(handler: () => void): void {
        document.getElementById("bilan-back")!.addEventListener("click", handler);
    }

    // "Retirer" on a result, with its game's id.
    bindRemove(handler: (id: number) => void): void {
        this.removeHandler = handler;
    }

    // Another choice of days, by its place.
    bindDays(handler: (days: number) => void): void {
        this.daysHandler = handler;
    }

    // The bilan of the days chosen, with a word on the code just shown when there is one
    // to say.
    show(bilan: BilanShown, message: string): void {
        this.summary.textContent = bilan.summary;
        document.getElementById("bilan-kept")!.textContent = bilan.keptUntil;
        const said = document.getElementById("bilan-message")!;
        said.textContent = message;
        said.hidden = message === "";
        this.showDays(bilan.days, bilan.chosen);
        document.getElementById("bilan-pupils")!.replaceChildren(...bilan.pupils.map(pupilPart));
        this.showGrids(bilan);
        document.getElementById("bilan-results")!.replaceChildren(
            ...bilan.results.map((result) => {
                const item = document.createElement("li");
                const when = splitText("time", result.when);
                (when as HTMLTimeElement).dateTime = result.time;
                const name = document.createElement("span");
                name.className = "bilan-pupil-name";
                name.textContent = result.name;
                const score = splitText("span", result.score);
                score.className = "bilan-score";
                const tables = document.createElement("span");
                tables.className = "bilan-tables";
                tables.textContent = result.tables;
                const remove = document.createElement("button");
                remove.type = "button";
                remove.textContent = bilan.removeCaption;
                remove.setAttribute("aria-label", result.removeName);
                remove.addEventListener("click", () => this.removeHandler(result.id));
                item.append(when, " ", name, " ", score, tables, remove);
                if (result.mistakes.length > 0) {
                    const mistakes = document.createElement("ul");
                    mistakes.append(...result.mistakes.map((miss) => splitText("li", miss)));
                    item.append(mistakes);
                }
                return item;
            }),
        );
        document.getElementById("bilan-clear")!.hidden = bilan.kept === 0;
        document.getElementById("bilan-print")!.hidden = bilan.count === 0;
        document.getElementById("bilan-export")!.hidden = bilan.count === 0;
    }

    // Every pupil's part open, as the bilan is printed.
    // The confirmation, asked first where nothing brings back what is taken out.
    ask(question: string, yes: string): Promise<boolean> {
        document.getElementById("bilan-confirm-text")!.textContent = question;
        document.getElementById("bilan-confirm-yes")!.textContent = yes;
        return askModal(document.getElementById("bilan-confirm") as HTMLDialogElement);
    }

    // Printed whole: every part open, the bilan alone on the paper.
    print(): void {
        this.openAll();
        document.body.classList.add("print-bilan");
        window.addEventListener("afterprint", () => document.body.classList.remove("print-bilan"), {
            once: true,
        });
        window.print();
    }

    private openAll(): void {
        for (const part of this.element.querySelectorAll("details")) part.open = true;
    }

    focus(): void {
        this.summary.focus();
    }

    // The choices of days, made once, then the one chosen checked.
    private showDays(captions: string[], chosen: number): void {
        if (this.days.querySelector("input") === null) {
            captions.forEach((caption, index) => {
                const label = document.createElement("label");
                const input = document.createElement("input");
                input.type = "radio";
                input.name = "bilan-days";
                input.value = String(index);
                input.addEventListener("change", () => this.daysHandler(index));
                label.append(input, caption);
                this.days.append(label);
            });
        }
        this.days.querySelectorAll("input").forEach((input, index) => {
            input.checked = index === chosen;
        });
    }

    private showGrids(bilan: BilanShown): void {
        const most = Math.max(
            0,
            ...bilan.grids.flatMap((grid) =>
                grid.rows.flatMap((row) => row.cells.map((c) => c.missed)),
            ),
        );
        document.getElementById("bilan-grids")!.replaceChildren(
            ...bilan.grids.map((grid) => {
                const table = document.createElement("table");
                table.className = "bilan-grid";
                const caption = document.createElement("caption");
                caption.textContent = grid.caption;
                const head = document.createElement("tr");
                head.append(document.createElement("td"));
                for (const column of grid.columns) head.append(header(column, "col"));
                const body = document.createElement("tbody");
                for (const row of grid.rows) {
                    const line = document.createElement("tr");
                    line.append(header(row.heading, "row"));
                    for (const cell of row.cells) {
                        const shown = splitText("td", cell.count);
                        const shade = most === 0 ? 0 : Math.ceil((cell.missed / most) * Shades);
                        shown.className = `shade-${shade}`;
                        line.append(shown);
                    }
                    body.append(line);
                }
                const thead = document.createElement("thead");
                thead.append(head);
                table.append(caption, thead, body);
                return table;
            }),
        );
    }
}

// A pupil's part: its name and games in the summary, then each game and the questions it
// missed most.
function pupilPart(pupil: BilanShown["pupils"][number]): HTMLElement {
    const part = document.createElement("details");
    part.className = "bilan-pupil";
    const summary = document.createElement("summary");
    const name = document.createElement("span");
    name.className = "bilan-pupil-name";
    name.textContent = pupil.name;
    const games = document.createElement("span");
    games.textContent = pupil.summary;
    summary.append(name, " ", games);
    const played = document.createElement("ul");
    played.className = "bilan-pupil-games";
    played.append(
        ...pupil.games.map((game) => {
            const item = document.createElement("li");
            const score = splitText("span", game.score);
            score.className = "bilan-score";
            item.append(splitText("span", game.when), " : ", score);
            return item;
        }),
    );
    part.append(summary, played);
    if (pupil.missed.length > 0) {
        const missed = document.createElement("ul");
        missed.className = "bilan-pupil-missed";
        missed.append(...pupil.missed.map((miss) => splitText("li", miss)));
        part.append(missed);
    }
    return part;
}

function header(text: Text, scope: "col" | "row"): HTMLElement {
    const cell = splitText("th", text);
    cell.setAttribute("scope", scope);
    return cell;
}
