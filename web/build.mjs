// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the page together in build-web/ from the core compiled by emscripten (which also
// makes the two verdict sounds in the page), the view's TypeScript (bundled by esbuild
// after tsc has checked it), the style, the desktop's icons and the home-screen icons
// drawn from them by the program's picture tool:
//   build-web/index.html and its files, for any static web server, with the web app
//   manifest and the service worker that keeps every file for offline use;
//   build-web/numora.html, the same page in one file, to open from a USB key or a share.
// The page's fixed texts, its titles and captions, come from the program's C++, printed
// by the forms tool built for this machine (forms/PageTexts.cpp).
// usage: node web/build.mjs SOURCE_DIR CORE_DIR RENDER_PICTURES PAGE_TEXTS OUT_DIR
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import * as esbuild from "esbuild";

const [source, coreDir, renderPictures, printForms, out] = process.argv.slice(2);
const web = join(source, "web");
const icons = join(source, "ui", "icons");
const texts = JSON.parse(execFileSync(printForms, ["page-texts"], { encoding: "utf8" }));
const read = (path) => readFileSync(path);

const bundle = async (entry, define = {}) =>
    (
        await esbuild.build({
            entryPoints: [entry],
            bundle: true,
            minify: true,
            format: "iife",
            target: ["es2020"],
            define,
            write: false,
            legalComments: "none",
        })
    ).outputFiles[0].text;

const sha256 = (text, encoding = "base64") => createHash("sha256").update(text).digest(encoding);

const app = await bundle(join(web, "src", "main.ts"));
// The maker of the package for a school's platform, loaded by the teacher's dialog.
const packageMaker = await bundle(join(web, "package", "entry.ts"));
// The core's JavaScript as emscripten writes it, minified: half its size, and less to
// parse before the first question.
const coreScript = async (name) =>
    (await esbuild.transform(read(join(coreDir, name)).toString(), { minify: true })).code;
// The page without its comments, which are the developers'.
const template = read(join(web, "index.html"))
    .toString()
    .replace(/<!--[\s\S]*?-->\n?/g, "");
// The style without its comments and spaces; esbuild leaves the rules as written.
const styleSource = read(join(web, "style.css")).toString();
const style = (await esbuild.transform(styleSource, { loader: "css", minify: true })).code;
// The window's face and the page's blue, as the style sheet declares them, for the
// browser's own chrome and the home-screen icons.
const colour = (name) => styleSource.match(new RegExp(`--${name}:\\s*(#[0-9a-f]{6});`))[1];
const face = colour("face");
const pageBlue = colour("title-end");

// The home-screen icons, drawn from the program's icon: 192 and 512 pixels, a maskable one
// on the page's blue, and the 180 pixels that an iPad puts on its home screen.
const homeIcons = [
    { name: "numora-180.png", size: 180 },
    { name: "numora-192.png", size: 192, purpose: "any" },
    { name: "numora-512.png", size: 512, purpose: "any" },
    { name: "numora-maskable-512.png", size: 512, purpose: "maskable" },
];
const drawn = mkdtempSync(join(tmpdir(), "numora-icons-"));
const homeIconFiles = {};
for (const { name, size, purpose } of homeIcons) {
    const png = join(drawn, name);
    const how = purpose === "maskable" ? ["--maskable", pageBlue] : ["--png"];
    execFileSync(renderPictures, [...how, String(size), png, join(icons, "numora.svg")], {
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen", XDG_RUNTIME_DIR: drawn },
        stdio: ["ignore", "ignore", "inherit"],
    });
    homeIconFiles[name] = read(png);
}
rmSync(drawn, { recursive: true });

// Replaces the @NAME@ marks of the template: the page's own, and the program's texts (the
// titles and captions), as text.
const asText = (value) =>
    String(value).replace(
        /[&<>"]/g,
        (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c],
    );
// The end view's choices, each with its number in the program's order.
const endChoices = texts.EndChoiceCaptions.map(
    (text, index) =>
        `<label class="choice"><input type="radio" name="choice" value="${index}"` +
        `${index === 0 ? " checked" : ""}><span>${asText(text)}</span></label>`,
).join("\n        ");
// The buttons' pictures, the desktop's icons, drawn inside the page: a picture in a file of
// its own would be fetched and decoded before the view's first paint.
const picture = (name) =>
    read(join(icons, name))
        .toString()
        .trim()
        .replace("<svg ", '<svg class="picture" aria-hidden="true" focusable="false" ')
        .replace(/>\s+</g, "><")
        .replace(/\s+/g, " ");
const okPicture = picture("ok.svg");
const cancelPicture = picture("cancel.svg");
// The settings view's groups as the page is served: each operation's boxes, with their
// numbers and names, and its two buttons. The first table's box has the focus as the page
// comes.
const settingsGroups = texts.Groups.map((group, index) => {
    const boxes = group.boxes.map(
        (box, place) =>
            `<label class="box"><input type="checkbox" id="CheckBox${box.toggle}"` +
            ` aria-label="${asText(box.name)}"${index + place === 0 ? " autofocus" : ""}>` +
            `<span>${box.table}</span></label>`,
    );
    const buttons = [true, false].map((ticks) => {
        const prefix = ticks ? "tick" : "untick";
        return (
            `<button type="button" id="BitBtn${group[`${prefix}Button`]}"` +
            ` aria-label="${asText(group[`${prefix}Name`])}"` +
            ` data-ticks="${ticks}" data-done="${asText(group[`${prefix}Done`])}">` +
            (ticks ? okPicture : cancelPicture) +
            `${asText(ticks ? texts.TickAllCaption : texts.UntickAllCaption)}</button>`
        );
    });
    return (
        `<fieldset><legend>${asText(group.name)}</legend>` +
        `<div class="tables">${boxes.join("")}</div>` +
        `<div class="group-buttons">${buttons.join("")}</div></fieldset>`
    );
}).join("\n      ");
// What runs as the page is read (web/src/early.ts): the stored choice on the boxes before
// the first paint, the presses kept until the page's script has come, and the served
// page's scripts started after that paint.
const early = async (scripts, coreWasm) =>
    (
        await bundle(join(web, "src", "early.ts"), {
            STORAGE_KEY: JSON.stringify(texts.StorageKey),
            SCRIPTS: JSON.stringify(scripts),
            CORE_WASM: JSON.stringify(coreWasm),
        })
    ).trim();
const servedEarly = await early(["numora-core.js", "numora.js"], "numora-core.wasm");
const singleEarly = await early([], null);
const fill = (marks) =>
    template.replace(/@([A-Za-z]+)@/g, (_, name) => {
        if (name in marks) return marks[name];
        if (name === "EndChoices") return endChoices;
        if (name === "SettingsGroups") return settingsGroups;
        if (name === "OkPicture") return okPicture;
        if (typeof texts[name] === "string") return asText(texts[name]);
        if (Number.isInteger(texts[name])) return String(texts[name]);
        throw new Error(`web/index.html: no mark or text ${name}`);
    });
// Assets given to the script as JSON: a data block, which runs nothing.
const assets = (value) =>
    `<script type="application/json" id="assets">${JSON.stringify(value)}</script>`;

// The served folder.
const files = {
    "numora-core.js": Buffer.from(await coreScript("numora-core.js")),
    "numora-core.wasm": read(join(coreDir, "numora-core.wasm")),
    "numora-qr.js": Buffer.from(await coreScript("numora-qr.js")),
    "numora-qr.wasm": read(join(coreDir, "numora-qr.wasm")),
    "numora-sounds.js": Buffer.from(await coreScript("numora-sounds.js")),
    "numora-sounds.wasm": read(join(coreDir, "numora-sounds.wasm")),
    "numora-bilan.js": Buffer.from(await coreScript("numora-bilan.js")),
    "numora-bilan.wasm": read(join(coreDir, "numora-bilan.wasm")),
    "numora.js": Buffer.from(app),
    "numora-scorm.js": Buffer.from(packageMaker),
    "numora.svg": read(join(icons, "numora.svg")),
    ...homeIconFiles,
    "manifest.webmanifest": Buffer.from(
        JSON.stringify(
            {
                name: texts.ProgramName,
                short_name: texts.ProgramName,
                description: texts.ProgramSummary,
                lang: "fr",
                dir: "ltr",
                start_url: "./",
                scope: "./",
                display: "standalone",
                background_color: pageBlue,
                theme_color: face,
                icons: [
                    { src: "numora.svg", sizes: "any", type: "image/svg+xml", purpose: "any" },
                    ...homeIcons
                        .filter((icon) => icon.purpose)
                        .map(({ name, size, purpose }) => ({
                            src: name,
                            sizes: `${size}x${size}`,
                            type: "image/png",
                            purpose,
                        })),
                ],
            },
            null,
            2,
        ) + "\n",
    ),
};
// What the package for a school's platform holds: the served page's files, but for the
// home-screen icons, which a platform's frame never uses, and the service worker, which
// cannot keep a platform's page (index.html is added below).
const packageFiles = [
    "index.html",
    ...Object.keys(files).filter((name) => !(name in homeIconFiles)),
];
const servedCsp = [
    "default-src 'self'",
    `script-src 'self' 'sha256-${sha256(servedEarly)}' 'wasm-unsafe-eval'`,
    // The style is in the page, which paints without waiting for another file.
    `style-src 'sha256-${sha256(style)}'`,
    "img-src 'self'",
    "connect-src 'self'",
    "manifest-src 'self'",
    "worker-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
files["index.html"] = Buffer.from(
    fill({
        CSP: servedCsp,
        THEME: face,
        ICON: "numora.svg",
        HEAD: [
            '<link rel="manifest" href="manifest.webmanifest">',
            // The core's WebAssembly is asked for while the scripts load, not after.
            '<link rel="preload" href="numora-core.wasm" as="fetch" type="application/wasm" crossorigin>',
            '<link rel="apple-touch-icon" href="numora-180.png">',
            `<meta name="apple-mobile-web-app-title" content="${asText(texts.ProgramName)}">`,
            `<style>${style}</style>`,
            assets({
                serviceWorker: "sw.js",
                qr: "numora-qr.js",
                bilan: "numora-bilan.js",
                sounds: "numora-sounds.js",
                scormPackage: { script: "numora-scorm.js", files: packageFiles },
            }),
            // Both fetched at once while the page is read, run after its first paint.
            '<link rel="preload" href="numora-core.js" as="script">',
            '<link rel="preload" href="numora.js" as="script">',
        ].join("\n"),
        EarlyScript: `<script>${servedEarly}</script>`,
        TAIL: "",
    }),
);
// The service worker keeps every file above; a change to any of them changes its cache.
// The home-screen icons are not among them: the browser fetches them itself when the page
// is put on the home screen, and a game offline needs none of them. The QR code's module,
// the teacher's bilan's and the package's maker are kept once fetched: a pupil's device
// fetches none of them unless the class has the teacher's bilan, and the teacher's dialog
// fetches them as it opens, so that a package can be made offline later. So is the verdict
// sounds' module, which a device fetches with its first game with sound.
const onDemandFiles = [
    "numora-qr.js",
    "numora-qr.wasm",
    "numora-sounds.js",
    "numora-sounds.wasm",
    "numora-bilan.js",
    "numora-bilan.wasm",
    "numora-scorm.js",
];
const pageFiles = [
    "./",
    ...Object.keys(files).filter(
        (name) =>
            name !== "index.html" && !(name in homeIconFiles) && !onDemandFiles.includes(name),
    ),
];
const digest = createHash("sha256");
for (const name of Object.keys(files).sort()) digest.update(name).update(files[name]);
files["sw.js"] = Buffer.from(
    await bundle(join(web, "worker", "sw.ts"), {
        PAGE_FILES: JSON.stringify(pageFiles),
        ON_DEMAND_FILES: JSON.stringify(onDemandFiles),
        CACHE_NAME: JSON.stringify(`numora-${digest.digest("hex").slice(0, 16)}`),
    }),
);
for (const [name, bytes] of Object.entries(files)) writeFileSync(join(out, name), bytes);

// The package for a school's platform, with no choice: its pupils choose their tables.
const { scormPackage } = await import(
    `data:text/javascript;base64,${Buffer.from(
        (
            await esbuild.build({
                entryPoints: [join(web, "package", "scormPackage.ts")],
                bundle: true,
                format: "esm",
                platform: "node",
                write: false,
            })
        ).outputFiles[0].text,
    ).toString("base64")}`
);
writeFileSync(
    join(out, "numora-scorm.zip"),
    scormPackage(
        texts.ProgramName,
        "index.html",
        "",
        Object.fromEntries(packageFiles.map((name) => [name, new Uint8Array(files[name])])),
    ),
);

// The one file: scripts, style, pictures and sounds inside, allowed by their hashes. It
// has no manifest and no service worker: a file opened from disk needs neither.
const dataUrl = (type, bytes) => `data:${type};base64,${bytes.toString("base64")}`;
const core = await coreScript("numora-core-single.js");
// The QR code's, the bilan's and the sounds' modules are defined with the page, and each
// compiled only when it is first needed (the teacher's dialog, the bilan, a game with
// sound).
const qrModule = await coreScript("numora-qr-single.js");
const bilanModule = await coreScript("numora-bilan-single.js");
const soundsModule = await coreScript("numora-sounds-single.js");
const scripts = [core, qrModule, bilanModule, soundsModule, app].map((code) =>
    code.replaceAll("</script", "<\\/script"),
);
const allowed = [singleEarly, ...scripts];
const singleCsp = [
    "default-src 'none'",
    `script-src ${allowed.map((code) => `'sha256-${sha256(code)}'`).join(" ")} 'wasm-unsafe-eval'`,
    `style-src 'sha256-${sha256(style)}'`,
    "img-src data:",
    // The core's loader fetches its own WebAssembly from the data: address inside the
    // script before it decodes it by hand; a refused fetch is a console error.
    "connect-src data:",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
writeFileSync(
    join(out, "numora.html"),
    fill({
        CSP: singleCsp,
        THEME: face,
        ICON: dataUrl("image/svg+xml", files["numora.svg"]),
        HEAD: [
            `<style>${style}</style>`,
            assets({
                serviceWorker: null,
                qr: null,
                bilan: null,
                sounds: null,
                scormPackage: null,
            }),
        ].join("\n"),
        EarlyScript: `<script>${singleEarly}</script>`,
        // The scripts after the views, which paint without waiting for them.
        TAIL: scripts.map((code) => `<script>${code}</script>`).join("\n"),
    }),
);
