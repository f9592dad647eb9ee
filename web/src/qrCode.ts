// SPDX-License-Identifier: GPL-3.0-or-later
// The class link as a QR code, drawn from the core's modules as one SVG path: sharp at
// any size, dark on light whatever the theme, with the quiet zone of four modules that
// a camera needs around it.
import type { CoreModule } from "./core";

const QuietZone = 4;

// Draws the code of the text into the SVG element; false when the text is too long for
// a code, and nothing is drawn.
export function drawQrCode(module: CoreModule, svg: SVGSVGElement, text: string): boolean {
    const { size, dark } = module.qrCode(text);
    svg.replaceChildren();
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
            if (dark[y * size + x] !== "1") {
                ++x;
                continue;
            }
            const start = x;
            while (x < size && dark[y * size + x] === "1") ++x;
            path += `M${start + QuietZone},${y + QuietZone}h${x - start}v1h${start - x}z`;
        }
    }
    const modules = document.createElementNS(ns, "path");
    modules.setAttribute("d", path);
    modules.setAttribute("fill", "#000000");
    svg.append(light, modules);
    return true;
}
