// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's side of the class: the options, kept on this device as the core says; the
// class link as the options and tables stand; the teacher's sheets; and the package for a
// school's platform, made of the page's own files (the offline copy's once the dialog has
// opened online).
import type { ClassDialog } from "./classDialog";
import { handed, type Core, type PageFacts } from "./core";
import type {} from "../package/entry";
import { loadScript } from "./modules";
import { printSheet } from "./sheet";
import type { Store } from "./storage";

// The package for a school's platform, from the page's own files: the script that makes
// it (web/package), and the files it holds, beside the page.
export interface PackageAssets {
    script: string;
    files: string[];
}

export class ClassController {
    // Whether the package's files have been fetched, for the offline copy to keep.
    private fetched = false;

    constructor(
        private readonly core: Core,
        private readonly facts: PageFacts,
        private readonly store: Store,
        private readonly view: ClassDialog,
        private readonly packaging: PackageAssets | null,
        optionsChanged: () => void,
    ) {
        view.bindOpen(() => this.open());
        view.bindOption((option, on) => {
            core.setOptionOn(option, on);
            this.keepOptions();
            view.showLink(this.link());
            optionsChanged();
        });
        view.bindPrint((printing) => printSheet(core, store, printing));
        view.bindPackage(() => this.makePackage());
    }

    // The options this device kept, if any.
    restoreOptions(): void {
        const kept = this.store.options();
        if (kept !== null && handed(kept, this.facts)) this.core.applyOptionsText(kept);
    }

    // The options on this device as they stand: no key at all while none is on.
    keepOptions(): void {
        this.store.keepOptions(this.core.keptOptionsText());
    }

    // The dialog closed, when a class link opened in the tab moves the page on.
    close(): void {
        this.view.close();
    }

    private link(): string {
        return `${location.href.split("#")[0]}#${this.core.fragment()}`;
    }

    private open(): void {
        const packaging = this.packaging;
        if (packaging && !this.fetched) {
            this.fetched = true;
            for (const name of [packaging.script, ...packaging.files])
                fetch(name).catch(() => undefined);
        }
        this.view.showOptions((option) => this.core.isOptionOn(option));
        this.view.showLink(this.link());
    }

    // The package of the page's files with the class's choice and options; none when a
    // file could not be had.
    private async makePackage(): Promise<{ file: Blob; name: string } | null> {
        const packaging = this.packaging!;
        try {
            await loadScript(packaging.script);
            const files: Record<string, Uint8Array> = {};
            for (const name of packaging.files) {
                const response = await fetch(name);
                if (!response.ok) return null;
                files[name] = new Uint8Array(await response.arrayBuffer());
            }
            const zip = globalThis.NumoraScorm!.scormPackage(
                this.core.scormTitle(),
                "index.html",
                `#${this.core.fragment()}`,
                files,
            );
            return {
                file: new Blob([zip as Uint8Array<ArrayBuffer>], { type: "application/zip" }),
                name: this.core.scormPackageName(),
            };
        } catch {
            return null;
        }
    }
}
