// SPDX-License-Identifier: GPL-3.0-or-later
// A QR code (the class link, a game's result for the teacher), drawn as one SVG path:
// sharp at any size, dark on light whatever the theme, with the quiet zone of four modules
// that a camera needs around it. The modules come from a WebAssembly module of their own
// (web/core/QrEntry.cpp), loaded when the first code is drawn: a pupil's page loads it
// only when the class has the teacher's bilan.

import type { QrEntry } from "numora-boundary";
import { loadModule, withText, type ModuleMemory } from "./modules";

// The module's entry (web/core/Boundary.h), and emscripten's memory.
interface QrModule extends QrEntry, ModuleMemory {
    HEAPU8: Uint8Array;
}

const QuietZone = 4;
const LargestSize = 177;

// The modules of the text's code, row after row (1 for dark), and the code's size; size
// 0 when the text is too long for a code of a version up to `largest`.
async function modulesOf(text: string, source: string | null, largest: number) {
    const qr = await loadModule<QrModule>("NumoraQr", source);
    return withText(qr, text, LargestSize * LargestSize, (textAt, modulesAt) => {
        const size = qr._numora_qr(textAt, modulesAt, largest);
        return { size, dark: qr.HEAPU8.slice(modulesAt, modulesAt + size * size) };
    });
}

// Draws the code of the text into the SVG element, in a version up to `largest` (40, the
// largest there is, unless said); false when the text is too long for such a code, and
// nothing is drawn.
export async function drawQrCode(
    svg: SVGSVGElement,
    text: string,
    source: string | null,
    largest = 40,
): Promise<boolean> {
    const { size, dark } = await modulesOf(text, source, largest);
    svg.replaceChildren();
    // What the code says, once drawn.
    svg.dataset.text = text;
    if (size === 0) return false;
    const side = size + 2 * QuietZone;
    svg.setAttribute("viewBox", `0 0 ${side} ${side}`);
    const ns = "http://www.w3.org/2000/svg";
    const light = document.createElementNS(ns, "rect");
    light.setAttribute("width", String(side));
    light.setAttribute("height", String(side));
    light.setAttribute("fill", "#ffffff");
    // One rectangle for each run of dark modules along a row.
    let path = "";
    for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size;) {
            if (dark[y * size + x] !== 1) {
                ++x;
                continue;
            }
            const start = x;
            while (x < size && dark[y * size + x] === 1) ++x;
            path += `M${start + QuietZone},${y + QuietZone}h${x - start}v1h${start - x}z`;
        }
    }
    const modules = document.createElementNS(ns, "path");
    modules.setAttribute("d", path);
    modules.setAttribute("fill", "#000000");
    svg.append(light, modules);
    return true;
}
