// SPDX-License-Identifier: GPL-3.0-or-later
// "Lien pour la classe", the teacher's dialog: the page's address with the ticked tables
// and the options in its fragment, the same link as a QR code to scan, the options as
// check boxes, the sheet to print with its answers, and the last sheet's answers again. Pupils who open the link find those tables
// ticked and those options on.
import type { Core, Facts } from "./core";
import { showModal } from "./dialogs";
import { drawQrCode } from "./qrCode";
import { printSheet } from "./sheet";
import type {} from "../package/entry";
import { forget, readStored, store } from "./storage";

// Keeps the options on this device, beside the settings: no key at all while none is on.
export function keepOptions(core: Core, facts: Facts): void {
    if (core.anyOption()) store(facts.optionsKey, core.optionsText());
    else forget(facts.optionsKey);
}

// The options this device kept, if any.
export function restoreOptions(core: Core, facts: Facts): void {
    const kept = readStored(facts.optionsKey);
    if (kept !== null && kept.length <= facts.linkMaxSize) core.applyOptionsText(kept);
}

// The package for a school's platform, from the page's own files: the script that makes
// it (web/package), and the files it holds, beside the page.
export interface PackageAssets {
    script: string;
    files: string[];
}

// The package of the page's files with the class's choice and options, downloaded. The
// files come from the offline copy when there is one.
async function downloadPackage(core: Core, assets: PackageAssets): Promise<void> {
    if (!globalThis.NumoraScorm)
        await new Promise<void>((loaded, failed) => {
            const script = document.createElement("script");
            script.src = assets.script;
            script.onload = () => loaded();
            script.onerror = () => failed(new Error(`${assets.script} did not load`));
            document.head.append(script);
        });
    const files: Record<string, Uint8Array> = {};
    for (const name of assets.files) {
        const response = await fetch(name);
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        files[name] = new Uint8Array(await response.arrayBuffer());
    }
    const zip = globalThis.NumoraScorm!.scormPackage(
        core.scormTitle(),
        "index.html",
        `#${core.fragment()}`,
        files,
    );
    const link = document.createElement("a");
    link.href = URL.createObjectURL(
        new Blob([zip as Uint8Array<ArrayBuffer>], { type: "application/zip" }),
    );
    link.download = core.scormPackageName();
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// qrSource is where the QR code's module is, or null when the page holds it; packaging,
// what the package is made of, or null for a page that has no files of its own (the one
// file).
export function classDialog(
    core: Core,
    facts: Facts,
    qrSource: string | null,
    packaging: PackageAssets | null,
    optionsChanged: () => void,
): void {
    const dialog = document.getElementById("link") as HTMLDialogElement;
    const address = document.getElementById("link-address") as HTMLInputElement;
    const qr = document.getElementById("link-qr") as unknown as SVGSVGElement;
    const tooLong = document.getElementById("link-qr-none")!;
    // The link at once, its code as soon as it is drawn.
    const showLink = () => {
        address.value = `${location.href.split("#")[0]}#${core.fragment()}`;
        drawQrCode(qr, address.value, qrSource).then(
            (drawn) => {
                qr.classList.toggle("none", !drawn);
                tooLong.hidden = drawn;
            },
            () => qr.classList.add("none"),
        );
    };
    const boxes = facts.options.map((caption, option) => {
        const label = document.createElement("label");
        label.className = "box";
        const box = document.createElement("input");
        box.type = "checkbox";
        box.id = `option-${option}`;
        const text = document.createElement("span");
        text.textContent = caption;
        label.append(box, text);
        document.getElementById("link-options")!.append(label);
        box.addEventListener("change", () => {
            core.setOptionOn(option, box.checked);
            keepOptions(core, facts);
            showLink();
            optionsChanged();
        });
        return box;
    });
    const share = document.getElementById("share")!;
    // The package's files, fetched once as the dialog first opens: the offline copy keeps
    // those that only a teacher asks for, and a package can then be made offline.
    let fetched = false;
    share.addEventListener("click", async () => {
        if (packaging && !fetched) {
            fetched = true;
            for (const name of [packaging.script, ...packaging.files])
                fetch(name).catch(() => undefined);
        }
        boxes.forEach((box, option) => (box.checked = core.isOptionOn(option)));
        showLink();
        await showModal(dialog);
        // Back where the teacher opened it, unless a pasted link moved the page on.
        if (!share.closest<HTMLElement>(".view")!.hidden) share.focus();
    });
    document.getElementById("link-copy")!.addEventListener("click", async () => {
        address.select();
        try {
            await navigator.clipboard.writeText(address.value);
        } catch {
            document.execCommand("copy");
        }
    });
    const makePackage = document.getElementById("link-scorm")!;
    const packageProblem = document.getElementById("link-scorm-none")!;
    makePackage.hidden = packaging === null;
    makePackage.addEventListener("click", async () => {
        packageProblem.hidden = true;
        try {
            await downloadPackage(core, packaging!);
        } catch {
            packageProblem.hidden = false;
        }
    });
    document
        .getElementById("sheet-teacher")!
        .addEventListener("click", () => printSheet(core, facts.sheetKey, "teacher"));
    document
        .getElementById("sheet-answers")!
        .addEventListener("click", () => printSheet(core, facts.sheetKey, "answers"));
}
