// SPDX-License-Identifier: GPL-3.0-or-later
// The page's flow: the core plays the game; the controller moves between the views, one
// move at a time, plays what the core did (core.ts, Effect), takes a class link's choice
// and options, and saves the choice at OK and at "Arrêter".
import { BilanController } from "./bilanController";
import type { BilanView } from "./bilanView";
import type { ClassController } from "./classController";
import { handed, type Core, type CoreModule, type Effect, type PageFacts } from "./core";
import type { ClosedView } from "./closedView";
import { nextFrame, showMessage, showVerdict } from "./dialogs";
import type { EndView } from "./endView";
import type { GameView } from "./gameView";
import type { SettingsView } from "./settingsView";
import { printSheet } from "./sheet";
import type { Sounds } from "./sounds";
import type { ScormSession } from "./scorm";
import { readAloud } from "./speech";
import type { Store } from "./storage";
import { announce } from "./texts";
import { isGoing, type ViewSwitch } from "./viewSwitch";

interface Views {
    screen: ViewSwitch;
    settings: SettingsView;
    game: GameView;
    end: EndView;
    closed: ClosedView;
    bilan: BilanView;
}

export class Controller {
    private readonly facts: PageFacts;
    private firstShowing = true;
    private busy = false;
    // What the options' line says of the last class link, until the next one.
    private linkNote = "";
    // The id of the game just ended, drawn once for all the codes drawn of it.
    private resultId = 0;
    private readonly bilan: BilanController;
    // Each question's time, from its showing to its answer, in the game going on; and
    // when the question on screen came.
    private latencies: number[] = [];
    private questionShown = 0;

    // qrSource and bilanSource are where the QR code's module and the bilan's are, or null
    // when the page holds them.
    constructor(
        private readonly module: CoreModule,
        private readonly core: Core,
        private readonly store: Store,
        private readonly classes: ClassController,
        private readonly sounds: Sounds,
        private readonly views: Views,
        private readonly qrSource: string | null,
        bilanSource: string | null,
        // The school's platform the page plays inside, or null.
        private readonly scorm: ScormSession | null = null,
    ) {
        this.facts = module.facts();
        const { settings, game, end, closed, bilan } = views;
        settings.bindTick((toggle, ticked) => core.setTicked(toggle, ticked));
        settings.bindStart(this.once(() => this.start()));
        settings.bindPrintSheet(() => printSheet(core, store, "pupil"));
        game.bindAnswerFilter(module.answerAccepts);
        game.bindEnter(this.once(() => this.submit()));
        end.describeChoices(module.choicePlace);
        end.bindOk(this.once((choice: number) => this.chooseAtEnd(choice)));
        end.bindShowCode((name) => this.showResultCode(name));
        closed.bindAgain(() => this.showSettings());
        this.bilan = new BilanController(
            module,
            bilanSource,
            this.facts,
            store,
            bilan,
            (move) => this.once(move),
            () => views.screen.show(bilan.element),
            () => this.showSettings(),
        );
        settings.bindOpenBilan(this.once(() => this.bilan.open("")));
        window.addEventListener("hashchange", () => this.linkOpened());
    }

    // The first view: the bilan, for an address that brings a game's result to the
    // teacher's device; else the settings.
    async showFirst(): Promise<void> {
        if (this.bilan.isResultLink()) await this.bilan.open(await this.bilan.takeResult());
        else await this.showSettings();
    }

    // Keeps the choice in the site's storage, as the settings file's text.
    save(): void {
        this.store.keepChoice(this.core.settingsText());
    }

    // The settings view, with the class link's choice the first time, else the stored one.
    async showSettings(): Promise<void> {
        const stored = this.store.choice();
        // A class link's choice goes before the stored one, on the first showing only; its
        // options before those kept, which stay where its options cannot be read.
        if (this.firstShowing) this.classes.restoreOptions();
        const linked = this.firstShowing && this.takeLink();
        if (!linked && stored !== null) this.core.applySettingsText(stored);
        this.firstShowing = false;
        const settings = this.views.settings;
        settings.showChoice((toggle) => this.core.isTicked(toggle));
        this.showOptions();
        settings.showBilanKept(this.bilan.isKept());
        this.views.screen.show(settings.element);
        settings.focusFirst();
    }

    // The options as they stand, on the settings view, after what the last link's options
    // could not say.
    showOptions(): void {
        const note = [this.linkNote, this.core.optionsNote()].filter((t) => t !== "").join(" ");
        this.views.settings.showOptions(note, this.core.offered().sheet);
    }

    // One move at a time: a key pressed while a dialog closes starts nothing else.
    private once<A extends unknown[]>(move: (...args: A) => Promise<void>) {
        return async (...args: A) => {
            if (this.busy) return;
            this.busy = true;
            try {
                await move(...args);
            } finally {
                this.busy = false;
            }
        };
    }

    private async start(): Promise<void> {
        this.save();
        const { started, effects } = this.core.start();
        if (started) {
            await this.showGame(effects);
        } else {
            await this.play(effects);
            this.views.settings.focusFirst();
        }
    }

    private async submit(): Promise<void> {
        const game = this.views.game;
        const effects = this.core.submit(game.typed());
        await this.play(effects);
        if (isGoing(game.element)) return;
        game.focusAnswer();
        // Back from a dialog, the question is said again: a screen reader that lost the
        // focus with the dialog (Orca in Firefox) would otherwise only say "vide".
        if (effects.some((effect) => ["right", "wrong", "message", "error"].includes(effect.kind)))
            announce(game.spoken());
    }

    private async chooseAtEnd(choice: number): Promise<void> {
        const choices = this.facts.endChoices;
        if (choice === choices.sameTables) {
            await this.showGame(this.core.replay());
        } else if (choice === choices.changeTables) {
            await this.showSettings();
        } else if (choice === choices.stop) {
            this.save();
            this.scorm?.finish();
            this.views.screen.show(this.views.closed.element);
            this.views.closed.focus();
        } else {
            const text = this.facts.noEndChoice;
            await showMessage({ shown: text, spoken: text });
        }
    }

    // Question 1 of a game the core has started, on the game view.
    private async showGame(effects: Effect[]): Promise<void> {
        this.views.end.clearResultCode();
        this.latencies = [];
        this.views.screen.show(this.views.game.element);
        await this.play(effects);
    }

    // Plays what the core did, in order, waiting at each dialog for the pupil.
    private async play(effects: Effect[]): Promise<void> {
        const { game, end } = this.views;
        for (const effect of effects) {
            switch (effect.kind) {
                case "question":
                    this.questionShown = performance.now();
                    game.showQuestion(effect);
                    if (effect.asked) readAloud(effect.asked);
                    break;
                case "clearAnswer":
                    game.clearAnswer();
                    break;
                case "prepareSounds":
                    this.sounds.prepare();
                    break;
                case "exclamationSound":
                    this.sounds.play("exclamation");
                    break;
                case "errorSound":
                    this.sounds.play("error");
                    break;
                case "right":
                    this.latencies.push(performance.now() - this.questionShown);
                    await showVerdict(true);
                    break;
                case "wrong":
                    this.latencies.push(performance.now() - this.questionShown);
                    await showVerdict(false, effect.corrected);
                    break;
                case "message":
                case "error":
                    await showMessage(effect.text, effect.kind === "error");
                    break;
                case "end": {
                    this.scorm?.gameEnded((game, first, sessionMs) =>
                        this.core.scormValues(game, first, this.latencies, sessionMs),
                    );
                    end.showFinalScore(effect.finalScore);
                    const review = end.showReview(this.core.review());
                    this.views.screen.show(end.element);
                    // The final score is announced a frame after the view has come: a busy
                    // Orca 48 drops an announcement made in the frame a view appears.
                    await nextFrame();
                    end.focus();
                    announce(
                        review
                            ? `${effect.finalScore.spoken}. ${review}`
                            : effect.finalScore.spoken,
                    );
                    if (this.core.offered().bilan) this.askName();
                    break;
                }
            }
        }
    }

    // The field for the pupil's name, before the code; none for a page opened from a file,
    // which a phone cannot reach. Each game's result has an id of its own, drawn by the
    // browser's secure random numbers, so that two pupils' games never count as one.
    private askName(): void {
        [this.resultId] = crypto.getRandomValues(new Uint32Array(1));
        const given = this.scorm ? this.module.scormFirstName(this.scorm.studentName()) : "";
        this.views.end.askName(location.protocol !== "file:", given);
    }

    // The game's result with the name typed, as a QR code of the page's address for the
    // teacher's phone; or what to tell the pupil of a name that is none.
    private async showResultCode(name: string): Promise<void> {
        const { fragment, message } = this.core.resultFragment(this.resultId, name);
        const end = this.views.end;
        if (message !== "") end.showNameMessage(message);
        else
            await end.showResultCode(
                `${location.href.split("#")[0]}#${fragment}`,
                this.qrSource,
                this.facts.largestResultVersion,
            );
    }

    // A class link's choice and options, when the address has one: the options are kept
    // on this device, and the link leaves the address.
    private takeLink(): boolean {
        let fragment = "";
        try {
            fragment = decodeURIComponent(location.hash);
        } catch {
            // A broken escape (a link cut short in a message) is no link at all.
        }
        const read = handed(fragment, this.facts)
            ? this.core.applyFragment(fragment)
            : { linked: false, note: "" };
        if (read.linked) {
            this.classes.keepOptions();
            history.replaceState(null, "", location.pathname + location.search);
            this.linkNote = read.note;
        }
        return read.linked;
    }

    // A class link opened in a tab that already shows the page: its choice is kept at
    // once, as the stored one, and the settings view shows it, as in a fresh tab (at once
    // when it is on screen). In the middle of a move (a dialog open), the view comes when
    // the pupil next sees it.
    private async linkOpened(): Promise<void> {
        if (this.bilan.isResultLink()) {
            const message = await this.bilan.takeResult();
            if (!this.busy) await this.once(() => this.bilan.open(message))();
            return;
        }
        if (!this.takeLink()) return;
        this.save();
        if (this.busy) return;
        this.classes.close();
        const settings = this.views.settings;
        if (isGoing(settings.element)) {
            await this.once(() => this.showSettings())();
        } else {
            settings.showChoice((toggle) => this.core.isTicked(toggle));
            this.showOptions();
        }
    }
}
