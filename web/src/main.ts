// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the views, which the page is served with (the settings view paints
// before any script has run), the core, the controller that joins them (controller.ts),
// the teacher's dialog, the choice saved on every way out, and the offline copy. What the
// pupil did before the core was ready is done then (replay.ts).
import { BilanView } from "./bilanView";
import { ClassController, type PackageAssets } from "./classController";
import { ClassDialog } from "./classDialog";
import { ClosedView } from "./closedView";
import { Controller } from "./controller";
import { loadCore } from "./core";
import { EndView } from "./endView";
import { GameView } from "./gameView";
import { replayEarly } from "./replay";
import { findScormApi, ScormSession } from "./scorm";
import { followScreenSize } from "./screenSize";
import { SettingsView } from "./settingsView";
import { Sounds } from "./sounds";
import { saveWhenLeft, Store } from "./storage";
import { ViewSwitch } from "./viewSwitch";

// Where the page's own files are: beside it, or inside it for the one-file page.
interface Assets {
    serviceWorker: string | null;
    // The QR code's module, the teacher's bilan's and the verdict sounds', or null when the
    // page holds them.
    qr: string | null;
    bilan: string | null;
    sounds: string | null;
    // What the package for a school's platform is made of, or null (the one file).
    scormPackage: PackageAssets | null;
}

async function start(): Promise<void> {
    followScreenSize();
    const assets = JSON.parse(document.getElementById("assets")!.textContent!) as Assets;
    const views = {
        screen: new ViewSwitch(),
        settings: new SettingsView(),
        game: new GameView(),
        end: new EndView(),
        closed: new ClosedView(),
        bilan: new BilanView(),
    };
    const module = await loadCore();
    const core = new module.Core();
    const sounds = new Sounds(assets.sounds);
    // Inside a school's platform, the session there; found before the first game.
    const api = findScormApi();
    const scorm = api ? ScormSession.start(api) : null;
    const facts = module.facts();
    const store = new Store(facts);
    const dialog = new ClassDialog(facts.options, assets.qr, assets.scormPackage !== null);
    const classes = new ClassController(core, facts, store, dialog, assets.scormPackage, () =>
        controller.showOptions(),
    );
    const controller = new Controller(
        module,
        core,
        store,
        classes,
        sounds,
        views,
        assets.qr,
        assets.bilan,
        scorm,
    );
    saveWhenLeft(() => controller.save());
    if (scorm)
        window.addEventListener("pagehide", (event) => {
            if (!event.persisted) scorm.finish();
        });

    if (assets.serviceWorker && "serviceWorker" in navigator && location.protocol !== "file:")
        navigator.serviceWorker.register(assets.serviceWorker).catch(() => undefined);

    await controller.showFirst();
    replayEarly();
    document.body.dataset.ready = "true";
}

// The one-file page runs this script from its head, before the body is there.
if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
else start();
