// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's bilan in one engine: with the option off, the end view is today's; with
// it on, the end asks the pupil's name (one that is none gets a word and no code), then
// shows a QR code, read from a screenshot with zbarimg, whose address opened in a second
// browser of its own (the teacher's phone, a fresh profile) adds that game's result to the
// class bilan: the pupil, the questions missed and what was typed. Three pupils' codes,
// one shown twice, count three results, two of them one pupil's; a code of the earlier
// version opens with no name; a foreign code changes nothing and says so; the days chosen,
// the school year's purge, "Retirer" and "Effacer le bilan", which ask first; the file for
// a spreadsheet, read back as one reads it. In Chromium, axe-core's rules on the bilan, its
// grid as the accessibility tree has it (a table with its column and row headers), the
// bilan printed to PDF, and numora.html from a file, which shows no code. Nothing of a
// name is left in the pupil's storage or address.
// usage: node bilan.mjs chromium|firefox|webkit BUILD_WEB_DIR OUT_DIR
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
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
                name: item.querySelector(".bilan-pupil-name").textContent,
                score: shown(item.querySelector(".bilan-score")),
                tables: item.querySelector(".bilan-tables").textContent,
                mistakes: [...item.querySelectorAll("ul li")].map(shown),
            })),
            pupils: [...document.querySelectorAll(".bilan-pupil")].map((part) => ({
                name: part.querySelector(".bilan-pupil-name").textContent,
                summary: part.querySelector("summary").textContent,
                games: part.querySelectorAll(".bilan-pupil-games li").length,
                missed: [...part.querySelectorAll(".bilan-pupil-missed li")].map(shown),
            })),
            days: [...document.querySelectorAll("#bilan-days label")].map((label) => ({
                caption: label.textContent,
                checked: label.querySelector("input").checked,
            })),
            keptUntil: document.getElementById("bilan-kept").textContent,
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

// The end's name field and the word under it.
const readName = (tab) =>
    tab.Evaluate(() => ({
        asked: !document.getElementById("pupil-name").hidden,
        label: document.querySelector('label[for="pupil-name-field"]').textContent,
        typed: document.getElementById("pupil-name-field").value,
        message: document.getElementById("pupil-name-message").textContent,
        code: !document.getElementById("bilan-code").hidden,
    }));

// What the pupil's device keeps: its storage and its address.
const keptOnTablet = (tab) =>
    tab.Evaluate(() => [location.href, ...Object.values(localStorage)].join("\n"));

// A pupil's game with the option on: the name typed (after `refused`, one that is none),
// then the end's code, read back from a screenshot.
async function PupilsCode(name, tables, wrongAt, pupil, refused = null) {
    const tab = tablet;
    await tab.Goto(linkOf(tables, TeacherBilan));
    await Shown(tab, "settings");
    const missed = await PlayGame(tab, wrongAt);
    const asked = await readName(tab);
    assert.deepEqual(asked, {
        asked: true,
        label: "Ton prénom ou ton numéro",
        typed: "",
        message: "",
        code: false,
    });
    if (refused !== null) {
        await tab.Click("#pupil-name-field");
        await tab.Type(refused);
        await tab.Click("#pupil-name-show");
        const said = await WaitFor(tab, () => true, "the end");
        const word = await readName(tab);
        assert.equal(word.message, "Écris ton prénom avec des lettres, ou ton numéro.", said.view);
        assert.equal(word.code, false, "no code for a name that is none");
        await tab.Evaluate(() => {
            document.getElementById("pupil-name-field").value = "";
        });
    }
    await tab.Click("#pupil-name-field");
    await tab.Type(pupil);
    await tab.Press("Enter");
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
        code.modules <= 69 + 8,
        `version 13 at most: ${code.modules} modules with the quiet zone`,
    );
    assert.ok(code.width / code.modules >= 4, `${code.width / code.modules} CSS px a module`);
    const path = join(out, `${engine}-end-${name}.png`);
    await tab.Screenshot(path);
    const read = execFileSync("zbarimg", ["--quiet", "--raw", path], { encoding: "utf8" }).trim();
    assert.equal(read, link, "the code read from the screen is the page's address with the result");
    assert.match(read, /^http:\/\/127\.0\.0\.1:\d+\/#bilan=[A-Za-z0-9_-]+$/);
    assert.equal((await readName(tab)).message, "");
    assert.ok(!(await keptOnTablet(tab)).includes(pupil), "the name is kept nowhere on the tablet");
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
            assert.equal((await readName(tab)).asked, false, "no name asked");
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
            first = {
                tables: [6, 7, 8],
                ...(await PupilsCode("first", [6, 7, 8], [2, 5, 9], "Léa", "<b>Léa</b>")),
            };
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
        assert.equal(shown.results[0].name, "Léa");
        assert.deepEqual(
            shown.pupils.map((p) => [p.name, p.games]),
            [["Léa", 1]],
        );
        assert.deepEqual(shown.days, [
            { caption: "Aujourd'hui", checked: false },
            { caption: "7 derniers jours", checked: false },
            { caption: "Année scolaire", checked: true },
        ]);
        const year =
            new Date().getMonth() >= 8 ? new Date().getFullYear() + 1 : new Date().getFullYear();
        assert.equal(
            shown.keptUntil,
            `Ce bilan est gardé sur cet appareil jusqu'au 31 août ${year}.`,
        );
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
            const second = await PupilsCode("second", [2, 3, 4], [1], "Tom");
            const third = await PupilsCode("third", [6, 7, 8], [4, 20], " LÉA ");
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
            // Léa and LÉA are one pupil, named as first shown, before Tom.
            assert.deepEqual(
                shown.pupils.map((p) => [p.name, p.games]),
                [
                    ["Léa", 2],
                    ["Tom", 1],
                ],
            );
            assert.equal(shown.results[2].name, "LÉA");
            // "7x8 (2 fois) : 54, 56": each answer typed, for each question.
            const missedByLea = shown.pupils[0].missed.flatMap((m) =>
                m.split(" : ")[1].split(", "),
            );
            assert.deepEqual(
                missedByLea.sort(),
                [...first.missed, ...third.missed].map((m) => m.split(" : ")[1]).sort(),
                "each answer Léa typed",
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

    await steps.Run("a code of the earlier version opens, as a result with no name", async () => {
        // 18/20 at the tables of 6, 7 and 8, drawn before names were asked.
        await phone.Goto(`${server.url}#bilan=BEjRWeA4AAJFwmScTY`);
        const shown = await BilanWhen(phone, (b) => b.results.length === 4, "a fourth result");
        assert.equal(shown.message, "");
        assert.deepEqual(shown.results[3], {
            name: "Sans prénom",
            score: "18/20",
            tables: "Tables de multiplication de 6, 7 et 8",
            mistakes: ["7x8 : 54", "6x9 : 56"],
        });
        assert.equal(shown.pupils.at(-1).name, "Sans prénom");
    });

    await steps.Run("a foreign code changes nothing and says so", async () => {
        const before = (await readBilan(phone)).kept;
        // The last, a code of the new version whose name is markup.
        for (const code of [
            "Bonjour",
            "BAAAA",
            first.link.split("=")[1].slice(0, -3),
            "CAAAQkg4AAKCzxiPkzDqWE8L2I-",
        ]) {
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

    await steps.Run(
        "the days chosen, and what is older than the school year taken out as it opens",
        async () => {
            const now = new Date();
            const stamp = (daysAgo) => {
                const day = new Date(
                    now.getFullYear(),
                    now.getMonth(),
                    now.getDate() - daysAgo,
                    12,
                );
                const two = (n) => String(n).padStart(2, "0");
                return `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}T12:00:00Z`;
            };
            const yearStart = new Date(
                now.getMonth() >= 8 ? now.getFullYear() : now.getFullYear() - 1,
                8,
                1,
            );
            const daysSinceStart = Math.round((now - yearStart) / 86400000);
            // Perfect games of the tables of 2, 3 and 4 with no name: 6 days ago, 8 days ago,
            // and on the last day of the school year before this one.
            const games = {
                6: "BAAACWeAAAKA",
                8: "BAAADIuAAAKA",
                [daysSinceStart + 1]: "BAAAjK-AAAKA",
            };
            await phone.Evaluate(
                ({ key, lines }) => localStorage.setItem(key, localStorage.getItem(key) + lines),
                {
                    key: BilanKey,
                    lines: Object.entries(games)
                        .map(([ago, code]) => `${stamp(Number(ago))} ${code}\n`)
                        .join(""),
                },
            );
            await phone.Goto(server.url);
            await Shown(phone, "settings");
            await phone.Click("#bilan-open");
            const year = await BilanWhen(phone, (b) => b.view === "bilan", "the bilan");
            assert.equal(
                year.message,
                "Le résultat d'une année scolaire passée a été retiré de ce bilan.",
            );
            assert.ok(!year.kept.includes("BAAAjK-AAAKA"), "gone from the kept bilan");
            const inYear = 4 + 1 + (daysSinceStart >= 8 ? 1 : 0);
            assert.equal(year.results.length, inYear);
            await phone.Click("#bilan-days label:nth-of-type(2) input");
            const week = await BilanWhen(phone, (b) => b.days[1].checked, "the last 7 days");
            assert.equal(week.results.length, daysSinceStart >= 6 ? 5 : 4);
            await phone.Click("#bilan-days label:nth-of-type(1) input");
            const today = await BilanWhen(phone, (b) => b.days[0].checked, "today");
            assert.equal(today.results.length, 4);
            assert.match(today.summary, /^4 résultats, score moyen : /);
            await phone.Click("#bilan-days label:nth-of-type(3) input");
            await BilanWhen(phone, (b) => b.days[2].checked, "the school year");
        },
    );

    await steps.Run("Retirer asks first, then takes out that result only", async () => {
        const before = await readBilan(phone);
        const at = before.results.findIndex((r) => r.name === "Sans prénom" && r.score === "18/20");
        const button = `#bilan-results > li:nth-child(${at + 1}) button`;
        // The results' part opened, as the teacher opens it.
        await phone.Click("#bilan-results-part > summary");
        await phone.Click(button);
        await WaitFor(phone, (s) => s.dialog === "bilan-confirm", "the question");
        const question = await phone.Evaluate(
            () => document.getElementById("bilan-confirm-text").textContent,
        );
        assert.match(question, /^Retirer le résultat de Sans prénom du .* \(18\/20\) \? /);
        await phone.Press("Enter");
        await WaitFor(phone, (s) => s.dialog === null, "the question closed");
        assert.equal(
            (await readBilan(phone)).results.length,
            before.results.length,
            "Annuler keeps it",
        );
        await phone.Click(button);
        await WaitFor(phone, (s) => s.dialog === "bilan-confirm", "the question");
        await phone.Click("#bilan-confirm-yes");
        const after = await BilanWhen(
            phone,
            (b) => b.results.length === before.results.length - 1,
            "one result fewer",
        );
        assert.deepEqual(
            after.results,
            before.results.filter((_, i) => i !== at),
        );
        assert.ok(!after.kept.includes("BEjRWeA4AAJFwmScTY"));
    });

    await steps.Run("the file for a spreadsheet, read back as a spreadsheet reads it", async () => {
        let downloaded = null;
        if (engine === "chromium") {
            // Downloaded as a teacher downloads it, under the page's own rules.
            const [download] = await Promise.all([
                phone.page.waitForEvent("download"),
                phone.Click("#bilan-export"),
            ]);
            downloaded = readFileSync(await download.path());
        }
        // The file the page hands the browser, and its name.
        const file = await phone.Evaluate(
            () =>
                new Promise((resolve) => {
                    const made = URL.createObjectURL;
                    let blob = null;
                    URL.createObjectURL = (object) => {
                        blob = object;
                        return made(object);
                    };
                    HTMLAnchorElement.prototype.click = async function () {
                        const bytes = new Uint8Array(await blob.arrayBuffer());
                        resolve({ name: this.download, bytes: [...bytes] });
                    };
                    document.getElementById("bilan-export").click();
                }),
        );
        if (downloaded) assert.deepEqual([...downloaded], file.bytes, "the file downloaded");
        const today = new Date();
        const two = (n) => String(n).padStart(2, "0");
        assert.equal(
            file.name,
            `bilan-${today.getFullYear()}-${two(today.getMonth() + 1)}-${two(today.getDate())}.csv`,
        );
        const bytes = Buffer.from(file.bytes);
        assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], "a byte order mark");
        const text = bytes.subarray(3).toString("utf8");
        writeFileSync(join(out, `${engine}-bilan.csv`), bytes);
        assert.ok(!text.startsWith("sep="));
        assert.equal(text.split("\n").length, text.split("\r\n").length, "CRLF only");
        const rows = text
            .trimEnd()
            .split("\r\n")
            .map((row) => row.split(";"));
        assert.deepEqual(rows[0], [
            "Date",
            "Heure",
            "Prénom",
            "Score sur 20",
            "Tables",
            "Questions manquées : réponse donnée",
        ]);
        const shown = await readBilan(phone);
        assert.equal(rows.length - 1, shown.results.length);
        assert.deepEqual(
            rows.slice(1).map((row) => [row[2], row[3]]),
            shown.results.map((r) => [r.name, r.score.split("/")[0]]),
        );
        assert.equal(rows[1][5], first.missed.join(", "));
        assert.match(rows[1][0], /^\d\d\/\d\d\/\d{4}$/);
        assert.match(rows[1][1], /^\d\d:\d\d$/);
        for (const row of rows) {
            assert.equal(row.length, 6, row.join(";"));
            for (const cell of row) assert.ok(!/^[=+\-@]/.test(cell), cell);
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
            assert.match(text, /résultats, score moyen : /);
            assert.match(text, /Par élève/);
            assert.match(text, /Léa +2 parties, score moyen : /);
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
        assert.ok((await readBilan(phone)).results.length > 0, "OK, Annuler, keeps the bilan");
        await phone.Click("#bilan-clear");
        await WaitFor(phone, (s) => s.dialog === "bilan-confirm", "the question");
        await phone.Click("#bilan-confirm-yes");
        await WaitFor(phone, (s) => s.dialog === null, "the question closed");
        const shown = await BilanWhen(phone, (b) => b.results.length === 0, "the bilan cleared");
        assert.equal(shown.summary, "Aucun résultat pour l'instant.");
        assert.equal(shown.kept, null);
        assert.deepEqual(shown.results, []);
    });

    if (engine === "chromium") {
        await steps.Run(
            "an address too long for the end's code says so to the teacher, with no code",
            async () => {
                const tab = await pupils.NewTab();
                // More than any code of version 13 holds, even with a game of no mistake.
                const long = `${server.url}?${"classe".repeat(70)}`;
                await tab.Goto(`${long}#choix=${digitsOf([2, 3, 4])}&options=${TeacherBilan}`);
                await Shown(tab, "settings");
                await PlayGame(tab, []);
                await tab.Click("#pupil-name-field");
                await tab.Type("Léa");
                await tab.Press("Enter");
                const end = await tab.Evaluate(async () => {
                    const word = document.getElementById("bilan-too-long");
                    const until = Date.now() + 10000;
                    while (word.hidden && Date.now() < until)
                        await new Promise((done) => setTimeout(done, 25));
                    return {
                        word: word.textContent,
                        code: document.getElementById("bilan-code").hidden,
                    };
                });
                assert.deepEqual(end, {
                    word: "Pas de code : l'adresse de la page de la classe est trop longue pour un code. Elle doit tenir en 100 caractères.",
                    code: true,
                });
                await tab.Close();
            },
        );
    }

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
