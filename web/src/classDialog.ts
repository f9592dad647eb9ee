// SPDX-License-Identifier: GPL-3.0-or-later
// "Lien pour la classe", the teacher's dialog: the page's address with the ticked tables
// and the options in its fragment, the same link as a QR code to scan, the options as
// check boxes, the sheet to print with its answers, the last sheet's answers again, and
// the package for a school's platform. Pupils who open the link find those tables ticked
// and those options on. A view: what the teacher does is handed to the class controller
// (classController.ts).
import type { SheetPrinting } from "./core";
import { download } from "./download";
import { showModal } from "./dialogs";
import { drawQrCode } from "./qrCode";

export class ClassDialog {
    private readonly dialog = document.getElementById("link") as HTMLDialogElement;
    private readonly address = document.getElementById("link-address") as HTMLInputElement;
    private readonly qr = document.getElementById("link-qr") as unknown as SVGSVGElement;
    private readonly share = document.getElementById("share")!;
    private readonly makePackage = document.getElementById("link-scorm")!;
    private readonly boxes: HTMLInputElement[];

    // The options' captions, by number; qrSource is where the QR code's module is, or null
    // when the page holds it; without a package (the one-file page), no button for one.
    constructor(
        captions: string[],
        private readonly qrSource: string | null,
        offersPackage: boolean,
    ) {
        this.boxes = captions.map((caption, option) => {
            const label = document.createElement("label");
            label.className = "box";
            const box = document.createElement("input");
            box.type = "checkbox";
            box.id = `option-${option}`;
            const text = document.createElement("span");
            text.textContent = caption;
            label.append(box, text);
            document.getElementById("link-options")!.append(label);
            return box;
        });
        this.makePackage.hidden = !offersPackage;
        document.getElementById("link-copy")!.addEventListener("click", () => this.copy());
    }

    // "Lien pour la classe": the handler shows the link, then the dialog waits for OK; the
    // focus goes back where the teacher opened it, unless a pasted link moved the page on.
    bindOpen(handler: () => void): void {
        this.share.addEventListener("click", async () => {
            handler();
            await showModal(this.dialog);
            if (!this.share.closest<HTMLElement>(".view")!.hidden) this.share.focus();
        });
    }

    bindOption(handler: (option: number, on: boolean) => void): void {
        this.boxes.forEach((box, option) =>
            box.addEventListener("change", () => handler(option, box.checked)),
        );
    }

    bindPrint(handler: (printing: SheetPrinting) => void): void {
        document
            .getElementById("sheet-teacher")!
            .addEventListener("click", () => handler("teacher"));
        document
            .getElementById("sheet-answers")!
            .addEventListener("click", () => handler("answers"));
    }

    // "Pour l'ENT (SCORM)": the handler makes the package, or says it could not.
    bindPackage(handler: () => Promise<{ file: Blob; name: string } | null>): void {
        const problem = document.getElementById("link-scorm-none")!;
        this.makePackage.addEventListener("click", async () => {
            problem.hidden = true;
            const made = await handler();
            if (made) download(made.file, made.name);
            else problem.hidden = false;
        });
    }

    // The options' boxes as the options stand, by number.
    showOptions(isOn: (option: number) => boolean): void {
        this.boxes.forEach((box, option) => (box.checked = isOn(option)));
    }

    // The link at once, its code as soon as it is drawn.
    showLink(link: string): void {
        this.address.value = link;
        const tooLong = document.getElementById("link-qr-none")!;
        drawQrCode(this.qr, link, this.qrSource).then(
            (drawn) => {
                this.qr.classList.toggle("none", !drawn);
                tooLong.hidden = drawn;
            },
            () => this.qr.classList.add("none"),
        );
    }

    close(): void {
        if (this.dialog.open) this.dialog.close();
    }

    private async copy(): Promise<void> {
        this.address.select();
        try {
            await navigator.clipboard.writeText(this.address.value);
        } catch {
            document.execCommand("copy");
        }
    }
}
