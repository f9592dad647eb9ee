// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's bilan on the teacher's device: a result's address added to it, the days
// it counts, a result taken out, the bilan printed, exported for a spreadsheet or cleared,
// each asked first where nothing brings it back. The core's TeacherBilan owns the kept
// text and every rule; this only keeps it in the site's storage and shows it.
import type { BilanView } from "./bilanView";
import {
    handed,
    type BilanModule,
    type BilanShown,
    type CoreModule,
    type PageFacts,
    type TeacherBilan,
} from "./core";
import { download } from "./download";
import { loadModule } from "./modules";
import type { Store } from "./storage";

export class BilanController {
    // The days shown, by their place; -1 until the teacher chooses, for those the core
    // opens the bilan with.
    private days = -1;
    private bilan: TeacherBilan | null = null;
    // The bilan's module, once loaded.
    private teacher: BilanModule | null = null;
    // The text the bilan was made from, or last kept.
    private keptText: string | null = null;
    // The bilan as last shown, which its buttons act on.
    private shown: BilanShown | null = null;
    // What the bilan took out of a past school year as it was read, to say once.
    private removedOld = "";

    // `source` is where the bilan's module is, or null when the page holds it; `guard`
    // makes a move the only one at a time, as the page's other moves; `show` puts the
    // bilan's view on screen, and `back` leaves it.
    constructor(
        private readonly module: CoreModule,
        private readonly source: string | null,
        private readonly facts: PageFacts,
        private readonly store: Store,
        private readonly view: BilanView,
        guard: <A extends unknown[]>(
            move: (...args: A) => Promise<void>,
        ) => (...args: A) => Promise<void>,
        private readonly showView: () => void,
        back: () => Promise<void>,
    ) {
        view.bindDays((days) => {
            this.days = days;
            this.show("", false);
        });
        view.bindRemove(guard((id: number) => this.remove(id)));
        view.bindPrint(() => this.print());
        view.bindExport(() => this.export());
        view.bindClear(guard(() => this.clear()));
        view.bindBack(guard(back));
    }

    // Whether the address brings a game's result; one longer than any version writes is
    // none, and the core is not handed it.
    isResultLink(): boolean {
        return handed(location.hash, this.facts) && this.module.isBilanLink(location.hash);
    }

    // Whether this device keeps a bilan.
    isKept(): boolean {
        return this.store.bilan() !== "";
    }

    // The result in the address added to the bilan, once; the address is left as the
    // page's own. Returns what to say of it.
    async takeResult(): Promise<string> {
        await this.load();
        const bilan = this.opened();
        const added = bilan.add(location.hash, localStamp());
        if (added.outcome === "added") this.keep();
        history.replaceState(null, "", location.pathname + location.search);
        return added.message;
    }

    // The bilan on screen, with a word on the code just shown; the focus on its summary.
    async open(message: string): Promise<void> {
        await this.load();
        this.show(message, true);
    }

    private async load(): Promise<void> {
        this.teacher ??= await loadModule<BilanModule>("NumoraBilan", this.source);
    }

    private show(message: string, focus: boolean): void {
        const bilan = this.opened();
        const said = [message, this.removedOld].filter((t) => t !== "").join(" ");
        this.removedOld = "";
        // On screen first: the view that goes leaves the tab order before the bilan's
        // hundreds of controls are drawn, not after.
        if (focus) this.showView();
        this.shown = bilan.view(this.days, localStamp());
        this.view.show(this.shown, said);
        if (focus) this.view.focus();
    }

    // The bilan as kept now: made again from the storage when its text is not the one
    // this page last read or kept, so that a bilan cleared or added to in another tab is
    // the one shown. What the core took out as it read it (a past school year) is kept so
    // at once.
    private opened(): TeacherBilan {
        const stored = this.store.bilan();
        if (this.bilan !== null && stored === this.keptText) return this.bilan;
        this.bilan?.delete();
        this.bilan = new this.teacher!.TeacherBilan(stored, localStamp());
        this.keptText = stored;
        this.removedOld = this.bilan.removedOldMessage();
        if (this.bilan.changed()) this.keep();
        return this.bilan;
    }

    private keep(): void {
        const text = this.bilan!.text();
        this.keptText = text;
        this.store.keepBilan(text);
    }

    // "Retirer" asks first, then takes out that result only.
    private async remove(id: number): Promise<void> {
        const shown = this.shown!;
        const result = shown.results.find((r) => r.id === id);
        if (!result) return;
        if (await this.ask(result.removeQuestion, shown.removeCaption)) {
            this.bilan!.remove(id);
            this.keep();
        }
        this.show("", true);
    }

    // "Effacer le bilan" asks first.
    private async clear(): Promise<void> {
        const shown = this.shown!;
        if (await this.ask(shown.clearQuestion, shown.clearCaption)) {
            this.bilan!.clear();
            this.keep();
        }
        this.show("", true);
    }

    private ask(question: string, yes: string): Promise<boolean> {
        return this.view.ask(question, yes);
    }

    private print(): void {
        this.view.print();
    }

    // The results of the days shown, as a file for a spreadsheet, downloaded.
    private export(): void {
        const file = new Blob([this.bilan!.csv(this.days, localStamp())], {
            type: "text/csv;charset=utf-8",
        });
        download(file, this.shown!.fileName);
    }
}

// The device's time now, as the core reads it: its local date and time, and its offset
// from UTC, "2027-01-04T14:05:09+01:00".
function localStamp(when = new Date()): string {
    const two = (n: number) => String(n).padStart(2, "0");
    const offset = -when.getTimezoneOffset();
    const sign = offset < 0 ? "-" : "+";
    const zone = `${sign}${two(Math.floor(Math.abs(offset) / 60))}:${two(Math.abs(offset) % 60)}`;
    return (
        `${when.getFullYear()}-${two(when.getMonth() + 1)}-${two(when.getDate())}` +
        `T${two(when.getHours())}:${two(when.getMinutes())}:${two(when.getSeconds())}${zone}`
    );
}
