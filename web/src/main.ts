// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start and its navigation between views: settings, game, end, and the
// closing view that stands for the end of the desktop program (a page cannot close
// itself). The core plays the game; this file moves between the views, keeps the choice
// in the site's storage and plays what the core did (core.ts, Effect).
import { LoadCore, type Effect } from "./core";
import { NextFrame, ShowMessage, ShowVerdict } from "./dialogs";
import { EndView } from "./endView";
import { GameView } from "./gameView";
import { SettingsView, Announce } from "./settingsView";
import { Sounds } from "./sounds";
import { ReadStored, Store } from "./storage";
import { ShareLink } from "./share";
import { FollowScreenSize } from "./screenSize";

// Where the page's own files are: beside it, or inside it for the one-file page.
interface Assets {
    ok: string;
    cancel: string;
    exclamation: string;
    error: string;
    serviceWorker: string | null;
}

async function Start(): Promise<void> {
    FollowScreenSize();
    const assets = JSON.parse(document.getElementById("assets")!.textContent!) as Assets;
    const module = await LoadCore();
    const facts = module.facts();
    const core = new module.Core();
    const sounds = new Sounds({ exclamation: assets.exclamation, error: assets.error });
    const views = [...document.querySelectorAll<HTMLElement>(".view")];
    let firstShowing = true;
    let busy = false;

    // Shows a view and resolves once it is drawn: a control focused before then may not
    // exist yet for a screen reader (Firefox builds its tree at the next frame), and the
    // move would go unsaid. The view that goes stays in the tree, unseen, a moment longer:
    // Orca follows a focus taken away with its view to a control of its own choosing,
    // silently, and would then say nothing when the page gives that control the focus.
    const show = (view: HTMLElement) => {
        const leaving = views.filter((other) => other !== view && !other.hidden);
        view.classList.remove("leaving");
        view.hidden = false;
        document.title = view.dataset.title!;
        for (const other of leaving) other.classList.add("leaving");
        const gone = () => {
            for (const other of leaving) {
                if (!other.classList.contains("leaving")) continue;
                other.classList.remove("leaving");
                other.hidden = true;
            }
        };
        return NextFrame().then(() => {
            setTimeout(gone, 250);
        });
    };
    const save = () => Store(facts.storageKey, core.settingsText());

    // Plays what the core did, in order, waiting at each dialog for the pupil.
    const play = async (effects: Effect[]) => {
        for (const effect of effects) {
            switch (effect.kind) {
                case "question":
                    game.ShowQuestion(effect);
                    break;
                case "clearAnswer":
                    game.ClearAnswer();
                    break;
                case "prepareSounds":
                    sounds.Prepare();
                    break;
                case "exclamationSound":
                    sounds.Play("exclamation");
                    break;
                case "errorSound":
                    sounds.Play("error");
                    break;
                case "right":
                case "wrong":
                    await ShowVerdict(effect.kind === "right");
                    break;
                case "message":
                    await ShowMessage({ shown: effect.text, spoken: effect.text });
                    break;
                case "error":
                    await ShowMessage(effect, true);
                    break;
                case "end":
                    end.ShowFinalScore(effect.finalScore);
                    await show(end.element);
                    end.Focus();
                    Announce(effect.finalScore.spoken);
                    break;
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

    const showSettings = async () => {
        const stored = ReadStored(facts.storageKey);
        // A class link's choice goes before the stored one, on the first showing only.
        const linked = firstShowing && core.applyFragment(decodeURIComponent(location.hash));
        if (!linked && stored !== null) core.applySettingsText(stored);
        if (linked) history.replaceState(null, "", location.pathname + location.search);
        firstShowing = false;
        settingsView.ShowChoice();
        await show(settingsView.element);
        settingsView.FocusFirst();
    };
    // Question 1 of a game the core has started, on the game view.
    const showGame = async (effects: Effect[]) => {
        await show(game.element);
        await play(effects);
    };

    const settingsView = new SettingsView(
        facts,
        core,
        assets,
        once(async () => {
            save();
            const { started, effects } = core.start();
            if (started) {
                await showGame(effects);
            } else {
                await play(effects);
                settingsView.FocusFirst();
            }
        })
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
            if (effects.some((effect) => ["right", "wrong", "message", "error"].includes(effect.kind)))
                Announce(game.Spoken());
        })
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
                await show(document.getElementById("closed")!);
                document.getElementById("again")!.focus();
            } else {
                await ShowMessage({ shown: facts.noEndChoice, spoken: facts.noEndChoice });
            }
        })
    );
    document.getElementById("again")!.addEventListener("click", showSettings);
    ShareLink(core);

    // Every way out that a browser has: the tab closed, the page left or reloaded, the
    // tablet put to sleep or another app opened.
    window.addEventListener("pagehide", save);
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") save();
    });

    if (assets.serviceWorker && "serviceWorker" in navigator && location.protocol !== "file:")
        navigator.serviceWorker.register(assets.serviceWorker).catch(() => undefined);

    await showSettings();
    document.body.dataset.ready = "true";
}

// The one-file page runs this script from its head, before the body is there.
if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", Start);
else Start();
