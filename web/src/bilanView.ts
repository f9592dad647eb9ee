// SPDX-License-Identifier: GPL-3.0-or-later
// The bilan view, on the teacher's device: how many results and their average, a grid
// per operation of the questions missed (a row per table, a cell per question, shaded by
// how many missed it), then each result in the order it was shown, and the bilan to
// print or to clear. Everything in it is text the core gave, set as text.
import type { Bilan, Text } from "./core";
import { splitText } from "./texts";

// The cells' shades: none for a question no one missed, then four steps up to the most
// missed.
const Shades = 4;

export class BilanView {
    readonly element = document.getElementById("bilan")!;
    private readonly summary = document.getElementById("bilan-summary")!;

    bindPrint(handler: () => void): void {
        document.getElementById("bilan-print")!.addEventListener("click", handler);
    }

    bindClear(handler: () => void): void {
        document.getElementById("bilan-clear")!.addEventListener("click", handler);
    }

    bindBack(handler: () => void): void {
        document.getElementById("bilan-back")!.addEventListener("click", handler);
    }

    // The bilan, with a word on the code just shown when there is one to say.
    show(bilan: Bilan, message: string): void {
        this.summary.textContent = bilan.summary;
        const said = document.getElementById("bilan-message")!;
        said.textContent = message;
        said.hidden = message === "";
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
        document.getElementById("bilan-results")!.replaceChildren(
            ...bilan.results.map((result) => {
                const item = document.createElement("li");
                const when = document.createElement("time");
                when.dateTime = result.time;
                when.textContent = timeShown(result.time);
                const score = splitText("span", result.score);
                score.className = "bilan-score";
                const tables = document.createElement("span");
                tables.textContent = result.tables;
                item.append(when, score, tables);
                if (result.mistakes.length > 0) {
                    const mistakes = document.createElement("ul");
                    mistakes.append(...result.mistakes.map((miss) => splitText("li", miss)));
                    item.append(mistakes);
                }
                return item;
            }),
        );
        document.getElementById("bilan-clear")!.hidden = bilan.count === 0;
        document.getElementById("bilan-print")!.hidden = bilan.count === 0;
    }

    focus(): void {
        this.summary.focus();
    }
}

function header(text: Text, scope: "col" | "row"): HTMLElement {
    const cell = splitText("th", text);
    cell.setAttribute("scope", scope);
    return cell;
}

// The page's stamp of when a result was shown, as the teacher's device writes a date and
// a time; a stamp it cannot read, as it is.
function timeShown(stamp: string): string {
    const when = new Date(stamp);
    if (Number.isNaN(when.getTime())) return stamp;
    return when.toLocaleString("fr-FR", { dateStyle: "short", timeStyle: "short" });
}
