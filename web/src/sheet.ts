// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet to print: a game's questions from the ticked tables with room for each
// answer, then a page of the answers. The core draws the questions and names the tables;
// the print style (style.css) shows the sheet alone, on A4 in portrait.
import type { Core } from "./core";
import { showMessage } from "./dialogs";

export async function printSheet(core: Core): Promise<void> {
    const sheet = core.sheet();
    if ("message" in sheet) {
        await showMessage({ shown: sheet.message, spoken: sheet.message });
        return;
    }
    const page = document.getElementById("sheet")!;
    for (const tables of page.querySelectorAll(".sheet-tables")) tables.textContent = sheet.tables;
    const items = (texts: string[]) =>
        texts.map((text) => {
            const item = document.createElement("li");
            item.textContent = text;
            return item;
        });
    page.querySelector(".sheet-questions")!.replaceChildren(...items(sheet.questions));
    page.querySelector(".sheet-answers")!.replaceChildren(
        ...items(sheet.answers.map((answer) => answer.shown)),
    );
    window.print();
}
