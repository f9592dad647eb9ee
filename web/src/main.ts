// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the core, the sounds, the views and their navigation (navigation.ts),
// the teacher's dialog, the choice saved on every way out, and the offline copy.
import { classDialog } from "./classDialog";
import { loadCore } from "./core";
import { createNavigation } from "./navigation";
import { followScreenSize } from "./screenSize";
import { Sounds } from "./sounds";
import { saveWhenLeft } from "./storage";

// Where the page's own files are: beside it, or inside it for the one-file page.
interface Assets {
    ok: string;
    cancel: string;
    exclamation: string;
    error: string;
    serviceWorker: string | null;
    // The QR code's module, or null when the page holds it.
    qr: string | null;
}

async function start(): Promise<void> {
    followScreenSize();
    const assets = JSON.parse(document.getElementById("assets")!.textContent!) as Assets;
    const module = await loadCore();
    const core = new module.Core();
    const sounds = new Sounds({ exclamation: assets.exclamation, error: assets.error });
    const navigation = createNavigation(module, core, sounds, assets);
    classDialog(core, module.facts(), assets.qr, navigation.showOptions);
    saveWhenLeft(navigation.save);

    if (assets.serviceWorker && "serviceWorker" in navigator && location.protocol !== "file:")
        navigator.serviceWorker.register(assets.serviceWorker).catch(() => undefined);

    await navigation.showSettings();
    document.body.dataset.ready = "true";
}

// The one-file page runs this script from its head, before the body is there.
if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", start);
else start();
