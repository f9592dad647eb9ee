// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation between the views: settings, game, end, and the closing view that stands
// for the end of the desktop program (a page cannot close itself). The core plays the
// game; this module moves between the views, one move at a time, plays what the core did
// (core.ts, Effect) and saves the choice at OK and at "Arrêter".
import type { Core, CoreModule, Effect } from "./core";
import { keepOptions, restoreOptions } from "./classDialog";
import { nextFrame, showMessage, showVerdict } from "./dialogs";
import { EndView } from "./endView";
import { GameView } from "./gameView";
import { SettingsView } from "./settingsView";
import type { Sounds } from "./sounds";
import { readAloud } from "./speech";
import { readStored, store } from "./storage";
import { announce } from "./texts";

export interface Navigation {
    // The settings view, with the class link's choice the first time, else the stored one.
    showSettings(): Promise<void>;
    // Keeps the choice in the site's storage, as the settings file's text.
    save(): void;
    // The options as they stand, on the settings view.
    showOptions(): void;
}

export function createNavigation(
    module: CoreModule,
    core: Core,
    sounds: Sounds,
    images: { ok: string; cancel: string },
): Navigation {
    const facts = module.facts();
    const views = [...document.querySelectorAll<HTMLElement>(".view")];
    let firstShowing = true;
    let busy = false;

    // Shows a view, whose control the caller then focuses at once: Firefox tells a screen
    // reader of a focus given to a control it has not yet put in its tree once it has, so
    // the first question waits for no frame. The view that goes is unseen, cannot be
    // pressed and is out of the tab order at once, but stays in the tree a moment longer:
    // Orca 43 follows a focus taken away with its view to a control of its own choosing,
    // silently, and would then say nothing when the page gives that control the focus;
    // Firefox may tell of the view removed before the focus moved a frame earlier, and a
    // busy Orca handles the two late.
    const show = (view: HTMLElement) => {
        const leaving = views.filter((other) => other !== view && !other.hidden);
        // Back before it had gone.
        if (view.classList.contains("leaving")) leave(view, false);
        view.hidden = false;
        document.title = view.dataset.title!;
        for (const other of leaving) leave(other, true);
        setTimeout(() => {
            for (const other of leaving) {
                if (!other.classList.contains("leaving")) continue;
                leave(other, false);
                other.hidden = true;
            }
        }, 250);
    };
    const leave = (view: HTMLElement, leaving: boolean) => {
        view.classList.toggle("leaving", leaving);
        for (const control of view.querySelectorAll<HTMLElement>("button, input")) {
            if (leaving) control.tabIndex = -1;
            else control.removeAttribute("tabindex");
        }
    };
    const save = () => store(facts.storageKey, core.settingsText());

    // Plays what the core did, in order, waiting at each dialog for the pupil.
    const play = async (effects: Effect[]) => {
        for (const effect of effects) {
            switch (effect.kind) {
                case "question":
                    game.showQuestion(effect);
                    if (effect.asked) readAloud(effect.asked);
                    break;
                case "clearAnswer":
                    game.clearAnswer();
                    break;
                case "prepareSounds":
                    sounds.prepare();
                    break;
                case "exclamationSound":
                    sounds.play("exclamation");
                    break;
                case "errorSound":
                    sounds.play("error");
                    break;
                case "right":
                    await showVerdict(true);
                    break;
                case "wrong":
                    await showVerdict(false, effect.corrected);
                    break;
                case "message":
                case "error":
                    await showMessage(effect.text, effect.kind === "error");
                    break;
                case "end": {
                    end.showFinalScore(effect.finalScore);
                    const review = end.showReview(core.review());
                    show(end.element);
                    // The final score is announced a frame after the view has come: a busy
                    // Orca 48 drops an announcement made in the frame a view appears.
                    await nextFrame();
                    end.focus();
                    announce(
                        review
                            ? `${effect.finalScore.spoken}. ${review}`
                            : effect.finalScore.spoken,
                    );
                    break;
                }
            }
        }
    };
    // One move at a time: a key pressed while a dialog closes starts nothing else.
    const once =
        <A extends unknown[]>(move: (...args: A) => Promise<void>) =>
        async (...args: A) => {
            if (busy) return;
            busy = true;
            try {
                await move(...args);
            } finally {
                busy = false;
            }
        };

    // A class link's choice and options, when the address has one: the options are kept
    // on this device, and the link leaves the address.
    const takeLink = () => {
        let fragment = "";
        try {
            fragment = decodeURIComponent(location.hash);
        } catch {
            // A broken escape (a link cut short in a message) is no link at all.
        }
        // Nor is one longer than any version writes, which the core is not handed.
        const linked = fragment.length <= facts.linkMaxSize && core.applyFragment(fragment);
        if (linked) {
            keepOptions(core, facts);
            history.replaceState(null, "", location.pathname + location.search);
        }
        return linked;
    };
    const showSettings = async () => {
        const stored = readStored(facts.storageKey);
        // A class link's choice goes before the stored one, on the first showing only.
        const linked = firstShowing && takeLink();
        if (firstShowing && !linked) restoreOptions(core, facts);
        if (!linked && stored !== null) core.applySettingsText(stored);
        firstShowing = false;
        settingsView.showChoice();
        show(settingsView.element);
        settingsView.focusFirst();
    };
    // A class link opened in a tab that already shows the page: its choice is kept at
    // once, as the stored one, and the settings view shows it, as in a fresh tab (at once
    // when it is on screen). In the middle of a move (a dialog open), the view comes when
    // the pupil next sees it.
    window.addEventListener("hashchange", async () => {
        if (!takeLink()) return;
        save();
        if (busy) return;
        document.querySelector<HTMLDialogElement>("#link[open]")?.close();
        const settings = settingsView.element;
        if (settings.hidden || settings.classList.contains("leaving")) await once(showSettings)();
        else settingsView.showChoice();
    });
    // Question 1 of a game the core has started, on the game view.
    const showGame = async (effects: Effect[]) => {
        show(game.element);
        await play(effects);
    };

    const settingsView = new SettingsView(
        facts,
        core,
        images,
        once(async () => {
            save();
            const { started, effects } = core.start();
            if (started) {
                await showGame(effects);
            } else {
                await play(effects);
                settingsView.focusFirst();
            }
        }),
    );
    const game = new GameView(
        module.answerAccepts,
        once(async () => {
            const effects = core.submit(game.field.value);
            await play(effects);
            if (game.element.hidden || game.element.classList.contains("leaving")) return;
            game.field.focus();
            // Back from a dialog, the question is said again: a screen reader that lost the
            // focus with the dialog (Orca in Firefox) would otherwise only say "vide".
            if (
                effects.some((effect) =>
                    ["right", "wrong", "message", "error"].includes(effect.kind),
                )
            )
                announce(game.spoken());
        }),
    );
    const end = new EndView(
        module.choicePlace,
        once(async (choice: number) => {
            if (choice === facts.endChoices.sameTables) {
                await showGame(core.replay());
            } else if (choice === facts.endChoices.changeTables) {
                await showSettings();
            } else if (choice === facts.endChoices.stop) {
                save();
                show(document.getElementById("closed")!);
                document.getElementById("again")!.focus();
            } else {
                await showMessage({ shown: facts.noEndChoice, spoken: facts.noEndChoice });
            }
        }),
    );
    document.getElementById("again")!.addEventListener("click", showSettings);
    return { showSettings, save, showOptions: () => settingsView.showOptions() };
}
