// SPDX-License-Identifier: GPL-3.0-or-later
// The game's core, compiled to WebAssembly from the desktop program's C++ (web/core/).
// Every rule, number and text of the game comes from here.
import { instantiating } from "./modules";

import type {
    BilanAdded,
    BilanShown,
    Effect,
    LinkRead,
    Offered,
    PageFacts,
    PrintedSheet,
    Refusal,
    ResultCode,
    Review,
    SheetPrinting,
    Started,
} from "numora-boundary";

// The objects the core hands the page and the words it takes, as the build writes them
// from their one declaration (web/core/Boundary.h): an effect is what the game did, in
// order; the page plays each, waiting for the pupil to dismiss each dialog before it goes
// on.
export type {
    BilanShown,
    Effect,
    PageFacts,
    SheetPrinting,
    Text,
    VerdictSoundName,
} from "numora-boundary";

export interface Core {
    isTicked(toggle: number): boolean;
    setTicked(toggle: number, ticked: boolean): void;
    applySettingsText(text: string): void;
    settingsText(): string;
    fragment(): string;
    // Whether the link's choice was taken, and what the options' line says of it ("" but
    // where its options could not be read, and stayed as they were).
    applyFragment(fragment: string): LinkRead;
    // The teacher's options, by their number in PageFacts.options.
    isOptionOn(option: number): boolean;
    setOptionOn(option: number, on: boolean): void;
    // What this device keeps of the options: "" while none is on.
    keptOptionsText(): string;
    applyOptionsText(text: string): boolean;
    optionsNote(): string;
    // What the options offer on the pupil's views: the sheet to print, the end's code for
    // the teacher.
    offered(): Offered;
    // The fragment of the address that carries the game's result, with the game's id and
    // the name the pupil typed; or, for a name that is none, what to tell the pupil.
    resultFragment(id: number, name: string): ResultCode;
    // The game just ended as the school's platform records it, [element, value] in order.
    scormValues(
        game: number,
        firstInteraction: number,
        latencies: number[],
        sessionMs: number,
    ): [string, string][];
    // The package for the school's platform: its title and its file's name.
    scormTitle(): string;
    scormPackageName(): string;
    // The game's mistakes with their right answers, when they are reviewed, and all of
    // it as a screen reader says it.
    review(): Review | null;
    // A printing of the sheet: the pupils' (its questions), the teacher's (its questions,
    // then its answers), or the answers of the teacher's last sheet, from the text kept
    // of it; the pages it holds, and the text to keep in place of the last ("" for none);
    // or why there is nothing to print.
    sheet(printing: SheetPrinting, kept: string): PrintedSheet | Refusal;
    start(): Started;
    submit(answer: string): Effect[];
    replay(): Effect[];
}

// The bilan kept on the teacher's device, owned by the core; `now` is the device's time, as
// a stamp with its offset. What is older than the school year is taken out as it is made.
export interface TeacherBilan {
    text(): string;
    changed(): boolean;
    removedOldMessage(): string;
    add(fragment: string, now: string): BilanAdded;
    remove(id: number): boolean;
    clear(): void;
    // The days by their place in BilanShown.days; -1 for those the bilan opens with.
    view(days: number, now: string): BilanShown;
    csv(days: number, now: string): Uint8Array<ArrayBuffer>;
    delete(): void;
}

export interface CoreModule {
    facts(): PageFacts;
    answerAccepts(text: string): boolean;
    choicePlace(index: number, count: number): string;
    // The first name in the platform's "Dupont, Léa", or "".
    scormFirstName(studentName: string): string;
    // An address's fragment that carries a game's result, "#bilan=…".
    isBilanLink(fragment: string): boolean;
    Core: new () => Core;
}

// Whether a text from outside (an address's fragment, a kept options text) may be handed
// to the core: one longer than any version writes is none, and would not fit in the
// core's memory.
export const handed = (text: string, facts: PageFacts) => text.length <= facts.linkMaxSize;

// The teacher's bilan, a module of its own (web/core/Bilan.cpp), loaded when the teacher's
// device opens the bilan.
export interface BilanModule {
    TeacherBilan: new (kept: string, now: string) => TeacherBilan;
}

interface CoreOptions {
    // Instantiates the core's WebAssembly with these imports, then hands it over.
    instantiateWasm?(
        imports: WebAssembly.Imports,
        done: (instance: WebAssembly.Instance) => void,
    ): object;
}

declare global {
    // Defined by numora-core.js, which the page loads before this script.
    function NumoraCore(options?: CoreOptions): Promise<CoreModule>;
}

// The core, from its WebAssembly as the served page compiled it while it painted
// (early.ts), or as its loader fetches and compiles it.
export async function loadCore(): Promise<CoreModule> {
    const compiled = await window.numoraCore?.catch(() => undefined);
    return compiled ? NumoraCore(instantiating(Promise.resolve(compiled))) : NumoraCore();
}
