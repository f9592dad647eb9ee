// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's bilan in one engine: with the option off, the end view is today's; with
// it on, the end shows a QR code, read from a screenshot with zbarimg, whose address
// opened in a second browser of its own (the teacher's phone, a fresh profile) adds that
// game's result to the class bilan: the questions missed and what was typed. Three
// pupils' codes, one shown twice, count three results; a foreign code changes nothing and
// says so; "Effacer le bilan" asks first. In Chromium, axe-core's rules on the bilan, its
// grid as the accessibility tree has it (a table with its column and row headers), the
// bilan printed to PDF, and numora.html from a file, which shows no code.
// usage: node bilan.mjs chromium|firefox|webkit BUILD_WEB_DIR OUT_DIR
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { Axe } from "./axe.mjs";
import { OpenChromium, OpenFirefox, OpenWebKit } from "./browsers.mjs";
import { Facts, QuestionsPerGame, RightAnswer, SettingsText, Shown, WaitFor } from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [engine, folder, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const open = { chromium: OpenChromium, firefox: OpenFirefox, webkit: OpenWebKit }[engine];
const server = await Serve(folder);
const pupils = await open();
const steps = Steps(`${pupils.name}: `);
// The class's tablet, which the pupils play on in turn.
const tablet = await pupils.NewTab();

const BilanKey = `${Facts.SettingsFolderName}/bilan`;
const digitsOf = (tables) => SettingsText(tables).replaceAll(Facts.LineEnd, "");
const linkOf = (tables, options) => `${server.url}#choix=${digitsOf(tables)}&options=${options}`;
const TeacherBilan = "00001";

// The bilan view as the teacher sees it.
const readBilan = (tab) =>
    tab.Evaluate(() => {
        const shown = (element) => element.querySelector('[aria-hidden="true"]').textContent;
        const cells = {};
        for (const grid of document.querySelectorAll(".bilan-grid")) {
            const columns = [...grid.querySelectorAll("thead th")].map(shown);
            for (const row of grid.querySelectorAll("tbody tr")) {
                const table = shown(row.querySelector("th"));
                row.querySelectorAll("td").forEach((cell, i) => {
                    const count = Number(shown(cell));
                    if (count > 0) cells[`${table} ${columns[i]}`] = count;
                });
            }
        }
        return {
            view: document.querySelector(".view:not([hidden]):not(.leaving)")?.id ?? null,
            title: document.title,
            summary: document.getElementById("bilan-summary").textContent,
            message: document.getElementById("bilan-message").hidden
                ? ""
                : document.getElementById("bilan-message").textContent,
            cells,
            results: [...document.querySelectorAll("#bilan-results > li")].map((item) => ({
                score: shown(item.querySelector(".bilan-score")),
                tables: item.querySelector(".bilan-score + span").textContent,
                mistakes: [...item.querySelectorAll("ul li")].map(shown),
            })),
            hash: location.hash,
            kept: localStorage.getItem("Numora KQ/bilan"),
        };
    });

// Waits until the bilan view satisfies the test, and returns it.
async function BilanWhen(tab, test, what) {
    const until = Date.now() + 10000;
    let shown;
    while (Date.now() < until) {
        shown = await readBilan(tab);
        if (test(shown)) return shown;
        await new Promise((done) => setTimeout(done, 25));
    }
    assert.fail(`waited 10 s for ${what}; the bilan: ${JSON.stringify(shown)}`);
}

// Plays a whole game of the tables, wrong at the questions numbered, each wrong answer the
// right one plus ten; returns the missed questions with what was typed, as the bilan
// writes them: "7x8 : 66".
async function PlayGame(tab, wrongAt) {
    await tab.Press("Enter");
    const missed = [];
    for (let k = 1; k <= QuestionsPerGame; ++k) {
        const { question } = await WaitFor(
            tab,
            (s) => s.view === "game" && s.focus === "Edit1" && s.progress?.includes(`n°${k} `),
            `question ${k}`,
        );
        const typed = RightAnswer(question) + (wrongAt.includes(k) ? 10 : 0);
        if (wrongAt.includes(k)) missed.push(`${question.replace("=", "")} : ${typed}`);
        await tab.Type(String(typed));
        await tab.Press("Enter");
        await WaitFor(tab, (s) => s.focusIsDialogOk, `the verdict of ${k}`);
        await tab.Press("Enter");
    }
    await Shown(tab, "end");
    return missed;
}

// A pupil's game with the option on: the end's code, read back from a screenshot.
async function PupilsCode(name, tables, wrongAt) {
    const tab = tablet;
    await tab.Goto(linkOf(tables, TeacherBilan));
    await Shown(tab, "settings");
    const missed = await PlayGame(tab, wrongAt);
    // The code is drawn once its module has loaded, after the end view has come.
    const link = await tab.Evaluate(async () => {
        const qr = document.getElementById("bilan-qr");
        while (!qr.dataset.text) await new Promise((done) => setTimeout(done, 25));
        // Then drawn on screen, two frames on.
        for (let frame = 0; frame < 2; ++frame)
            await new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn)));
        return qr.dataset.text;
    });
    const code = await tab.Evaluate(() => {
        const box = document.getElementById("bilan-qr").getBoundingClientRect();
        const modules = document.getElementById("bilan-qr").viewBox.baseVal.width;
        return { width: box.width, modules };
    });
    assert.ok(
        code.modules <= 57 + 8,
        `version 10 at most: ${code.modules} modules with the quiet zone`,
    );
    assert.ok(code.width / code.modules >= 4, `${code.width / code.modules} CSS px a module`);
    const path = join(out, `${engine}-end-${name}.png`);
    await tab.Screenshot(path);
    const read = execFileSync("zbarimg", ["--quiet", "--raw", path], { encoding: "utf8" }).trim();
    assert.equal(read, link, "the code read from the screen is the page's address with the result");
    assert.match(read, /^http:\/\/127\.0\.0\.1:\d+\/#bilan=[A-Za-z0-9_-]+$/);
    return { link: read, missed };
}

let teacher;
let phone;
try {
    await steps.Run(
        "with the option off, the end view is today's, and no code is drawn",
        async () => {
            const tab = await pupils.NewTab();
            server.served.length = 0;
            await tab.Goto(linkOf([2, 3, 4], "1000"));
            await Shown(tab, "settings");
            await PlayGame(tab, [3]);
            const end = await tab.Evaluate(() => ({
                code: document.getElementById("bilan-code").hidden,
                file: document.getElementById("bilan-file").hidden,
                drawn: document.getElementById("bilan-qr").childElementCount,
            }));
            assert.deepEqual(end, { code: true, file: true, drawn: 0 });
            assert.ok(
                !server.served.some((path) => path.startsWith("/numora-qr")),
                "no QR module fetched",
            );
            await tab.Close();
        },
    );

    let first;
    await steps.Run(
        "a pupil's game with the option: the end's code read from the screen",
        async () => {
            first = { tables: [6, 7, 8], ...(await PupilsCode("first", [6, 7, 8], [2, 5, 9])) };
            assert.equal(first.missed.length, 3);
        },
    );

    await steps.Run("the code opened on the teacher's phone: that game in the bilan", async () => {
        teacher = await open();
        phone = await teacher.NewTab();
        await phone.Goto(first.link);
        const bilan = await WaitFor(phone, (s) => s.ready && s.view === "bilan", "the bilan view");
        assert.equal(bilan.title, Facts.BilanTitle);
        const shown = await readBilan(phone);
        assert.equal(shown.summary, "1 résultat, score : 17 sur 20");
        assert.equal(shown.message, "");
        assert.equal(shown.hash, "", "the result leaves the address");
        assert.equal(shown.results.length, 1);
        assert.deepEqual(shown.results[0].mistakes, first.missed);
        assert.equal(shown.results[0].score, "17/20");
        assert.equal(shown.results[0].tables, "Tables de multiplication de 6, 7 et 8");
        // The grid counts each missed question once.
        const expected = {};
        for (const miss of first.missed) {
            const [, n, m] = miss.match(/^(\d)x(\d) /);
            expected[`${n} x ${m}`] = 1;
        }
        assert.deepEqual(shown.cells, expected);
    });

    await steps.Run(
        "three pupils' codes, one of them shown twice, count three results",
        async () => {
            const second = await PupilsCode("second", [2, 3, 4], [1]);
            const third = await PupilsCode("third", [6, 7, 8], [4, 20]);
            for (const { link } of [second, third]) {
                await phone.Goto(link);
                await WaitFor(phone, (s) => s.ready && s.view === "bilan", "the bilan view");
            }
            await phone.Goto(third.link);
            await WaitFor(phone, (s) => s.ready && s.view === "bilan", "the bilan view");
            const shown = await readBilan(phone);
            assert.equal(
                shown.message,
                "Ce résultat est déjà dans le bilan : il n'est compté qu'une fois.",
            );
            assert.equal(shown.results.length, 3);
            assert.equal(shown.summary, "3 résultats, score moyen : 18 sur 20");
            assert.deepEqual(
                shown.results.map((result) => result.mistakes),
                [first.missed, second.missed, third.missed],
            );
            await phone.Screenshot(join(out, `${engine}-bilan-three.png`));
            if (engine === "chromium") {
                await Axe(phone, "the bilan view");
                const cdp = await phone.context.newCDPSession(phone.page);
                const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                const roles = nodes.map((node) => `${node.role?.value}|${node.name?.value ?? ""}`);
                assert.ok(
                    roles.includes("table|Tables de multiplication"),
                    "a table, named by its caption",
                );
                assert.ok(roles.includes("columnheader|fois 8"), roles.join("\n"));
                assert.ok(
                    roles.includes("rowheader|Table de multiplication de 7"),
                    roles.join("\n"),
                );
                assert.ok(
                    roles.some((role) => role.startsWith("cell|")),
                    "cells",
                );
            }
        },
    );

    await steps.Run("a foreign code changes nothing and says so", async () => {
        const before = (await readBilan(phone)).kept;
        for (const code of ["Bonjour", "BAAAA", first.link.split("=")[1].slice(0, -3)]) {
            await phone.Goto(`${server.url}#bilan=${code}`);
            await WaitFor(phone, (s) => s.ready && s.view === "bilan", "the bilan view");
            const shown = await readBilan(phone);
            assert.equal(
                shown.message,
                "Ce code n'est pas un résultat de Numora : le bilan n'a pas changé.",
            );
            assert.equal(shown.kept, before, code);
        }
    });

    if (engine === "chromium") {
        await steps.Run("the bilan printed on A4, its grid and results in the text", async () => {
            await phone.Evaluate(() => {
                window.print = () => {};
                document.getElementById("bilan-print").click();
            });
            const pdf = join(out, "bilan.pdf");
            writeFileSync(pdf, await phone.page.pdf({ format: "A4", printBackground: true }));
            const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
            assert.match(text, /3 résultats, score moyen : 18 sur 20/);
            assert.match(text, /Tables de multiplication/);
            for (const miss of first.missed) assert.ok(text.includes(miss), `${miss} printed`);
            assert.ok(!text.includes("Effacer le bilan"), "no button on paper");
            assert.ok(!text.includes("Tout cocher"), "the bilan alone");
        });
    }

    await steps.Run("Effacer le bilan asks first, and then clears it", async () => {
        await phone.Click("#bilan-clear");
        const asked = await WaitFor(
            phone,
            (s) => s.dialog === "bilan-confirm" && s.focusIsDialogOk,
            "the question",
        );
        assert.equal(asked.dialogTitle, Facts.BilanTitle);
        await phone.Press("Enter");
        await WaitFor(phone, (s) => s.dialog === null, "the question closed");
        assert.equal((await readBilan(phone)).results.length, 3, "OK, Annuler, keeps the bilan");
        await phone.Click("#bilan-clear");
        await WaitFor(phone, (s) => s.dialog === "bilan-confirm", "the question");
        await phone.Click("#bilan-confirm-clear");
        await WaitFor(phone, (s) => s.dialog === null, "the question closed");
        const shown = await BilanWhen(phone, (b) => b.results.length === 0, "the bilan cleared");
        assert.equal(shown.summary, "Aucun résultat pour l'instant.");
        assert.equal(shown.kept, null);
        assert.deepEqual(shown.results, []);
    });

    if (engine === "chromium") {
        await steps.Run(
            "numora.html from a file says that no phone can reach it, with no code",
            async () => {
                const tab = await pupils.NewTab();
                const file = pathToFileURL(resolve(folder, "numora.html")).href;
                await tab.Goto(`${file}#choix=${digitsOf([2, 3, 4])}&options=${TeacherBilan}`);
                await Shown(tab, "settings");
                await PlayGame(tab, []);
                const end = await tab.Evaluate(() => ({
                    code: document.getElementById("bilan-code").hidden,
                    file: document.getElementById("bilan-file").hidden,
                    drawn: document.getElementById("bilan-qr").childElementCount,
                }));
                assert.deepEqual(end, { code: true, file: false, drawn: 0 });
                await tab.Close();
            },
        );
    }
} finally {
    await teacher?.Close();
    await pupils.Close();
    await server.close();
    steps.Close();
}
