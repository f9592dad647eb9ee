// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet to print: the pupils' (a game's questions from the ticked tables, with room
// for each answer), the teacher's (the same, then a page of their answers), or the
// answers of the teacher's last sheet again, which this device keeps under a key of its
// own. The core draws the questions, names the tables and says which pages each holds;
// the print style (style.css) shows the sheet alone, on A4 in portrait.
import type { Core, SheetPrinting } from "./core";
import { showMessage } from "./dialogs";
import type { Store } from "./storage";

export async function printSheet(core: Core, store: Store, printing: SheetPrinting): Promise<void> {
    const sheet = core.sheet(printing, store.sheet());
    if ("message" in sheet) {
        await showMessage({ shown: sheet.message, spoken: sheet.message });
        return;
    }
    store.keepSheet(sheet.kept);
    const page = document.getElementById("sheet")!;
    for (const tables of page.querySelectorAll(".sheet-tables")) tables.textContent = sheet.tables;
    for (const part of page.querySelectorAll<HTMLElement>(".sheet-page")) {
        part.hidden = !sheet.pages.includes(part.dataset.page as "questions" | "answers");
    }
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
