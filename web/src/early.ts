// SPDX-License-Identifier: GPL-3.0-or-later
// Runs as the page is read, right after the settings view and before the page's scripts
// and its core have come (build.mjs puts it there): the view paints with the stored
// choice, and what the pupil does meanwhile is kept for the page's script, which does it
// again once the core is there (main.ts). The scripts of the served page, fetched from its
// head, run once the view has painted.
declare const STORAGE_KEY: string;
declare const SCRIPTS: string[];
declare const CORE_WASM: string | null;

// A press, a key or a tick made before the page's script was ready; a tick with the state
// it gave its box.
interface EarlyEvent {
    event: Event;
    checked: boolean;
}
import { compileWasm } from "./modules";

declare global {
    interface Window {
        numoraEarly?: EarlyEvent[];
        // The core's WebAssembly, compiled apart from the page's thread while it paints.
        numoraCore?: Promise<WebAssembly.Module>;
    }
}

if (CORE_WASM !== null) window.numoraCore = compileWasm(CORE_WASM);

const early: EarlyEvent[] = [];
window.numoraEarly = early;
for (const type of ["click", "keydown", "change"]) {
    window.addEventListener(
        type,
        (event) => {
            if (window.numoraEarly === early)
                early.push({ event, checked: (event.target as HTMLInputElement).checked });
        },
        { capture: true },
    );
}

// The stored choice, read as the core reads the settings file (settings/SettingsText.cpp):
// line K, unless empty, ticks box K when it begins with "1". The core reads it again when
// it comes and shows the same. A class link in the address goes before it: the core shows
// the link's choice.
try {
    const stored = location.hash === "" ? localStorage.getItem(STORAGE_KEY) : null;
    stored?.split("\n").forEach((line, index) => {
        const box = document.getElementById(`CheckBox${index + 1}`) as HTMLInputElement | null;
        if (box && line.replace(/\r$/, "") !== "") box.checked = line.startsWith("1");
    });
} catch {
    // Storage the page may not read keeps nothing: the boxes stay as they are.
}

// After the first frame, in their order; soon, when the page draws no frame (a tab out of
// sight draws none).
let started = false;
const startScripts = () => {
    if (started) return;
    started = true;
    for (const source of SCRIPTS) {
        const script = document.createElement("script");
        script.src = source;
        script.async = false;
        document.body.append(script);
    }
};
requestAnimationFrame(() => setTimeout(startScripts));
setTimeout(startScripts, 100);
