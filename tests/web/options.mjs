// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's options in one engine: a game with none is today's game in every view,
// dialog and stored byte; the teacher's dialog turns each on, and its QR code scans back
// to the link, with and without them; a class link brings them to a new tab, and one
// made before there were options opens as before; each option does what it says in a
// whole game and a replay; a link pasted into an open tab ticks its tables. In Chromium,
// axe-core's rules on the dialog, the corrected verdict and the list of mistakes, and the
// sheet printed to PDF: 20 questions from the ticked tables, the answers on page 2.
// usage: node options.mjs chromium|firefox|webkit BUILD_WEB_DIR OUT_DIR RENDER_PICTURES
// (the build's SVG renderer, ui/render_pictures, which draws the code again for WebKit)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Axe } from "./axe.mjs";
import { OpenChromium, OpenFirefox, OpenWebKit } from "./browsers.mjs";
import {
    Facts,
    QuestionsPerGame,
    Read,
    RightAnswer,
    SettingsText,
    Shown,
    StorageKey,
    ToggleOf,
    WaitFor,
} from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [engine, folder, out, renderPictures] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const open = { chromium: OpenChromium, firefox: OpenFirefox, webkit: OpenWebKit }[engine];
const server = await Serve(folder);
const browser = await open();
const steps = Steps(`${browser.name}: `);
let tab = await browser.NewTab();

const OptionsKey = `${Facts.SettingsFolderName}/options`;
const SheetKey = `${Facts.SettingsFolderName}/feuille`;
// Counts the page's calls to print from now on (window.printed), printing nothing.
const countPrints = () =>
    tab.Evaluate(() => {
        window.printed = 0;
        window.print = () => ++window.printed;
    });
// The page printed, as Chromium makes the PDF: its text, page by page.
const printedPages = async (name) => {
    await tab.page.emulateMedia({ media: "print" });
    const pdf = join(out, `${name}.pdf`);
    writeFileSync(pdf, await tab.page.pdf({ preferCSSPageSize: true }));
    await tab.page.emulateMedia({ media: "screen" });
    const count = Number(
        /^Pages: +(\d+)$/m.exec(execFileSync("pdfinfo", [pdf], { encoding: "utf8" }))[1],
    );
    return Array.from({ length: count }, (_, i) =>
        execFileSync("pdftotext", ["-f", `${i + 1}`, "-l", `${i + 1}`, "-layout", pdf, "-"], {
            encoding: "utf8",
        }),
    );
};
const Captions = [
    "Montrer la bonne réponse",
    "Revoir les erreurs",
    "Lire les questions à voix haute",
    "Feuille à imprimer",
];
const digitsOf = (tables) => SettingsText(tables).replaceAll(Facts.LineEnd, "");
const linkOf = (tables, options) =>
    `${server.url}#choix=${digitsOf(tables)}${options ? `&options=${options}` : ""}`;

// Everything the site keeps, by key.
const stored = () =>
    tab.Evaluate(() => {
        const all = {};
        for (let i = 0; i < localStorage.length; ++i)
            all[localStorage.key(i)] = localStorage.getItem(localStorage.key(i));
        return all;
    });
// What the page gives the browser's speech synthesis from now on, and which voices the
// browser has.
// With the question on screen as each was said (window.shownWhenSpoken).
const listenToPage = () =>
    tab.Evaluate(() => {
        const listening = "spokenByPage" in window;
        window.spokenByPage = [];
        window.shownWhenSpoken = [];
        if (listening || !("speechSynthesis" in window)) return;
        const speak = speechSynthesis.speak.bind(speechSynthesis);
        speechSynthesis.speak = (utterance) => {
            window.spokenByPage.push(utterance.text);
            window.shownWhenSpoken.push(document.getElementById("Label1").textContent);
            speak(utterance);
        };
    });
const spokenByPage = () => tab.Evaluate(() => window.spokenByPage);
// A question as the page reads it aloud: "7x8=" is "Combien font 7 fois 8 ?".
const inWords = (q) => {
    const [a, sign, b] = q.slice(0, 3);
    return `Combien font ${a} ${{ x: "fois", "+": "plus", "-": "moins" }[sign]} ${b} ?`;
};
// A browser that lists its voices late: none listed until voicesCome() is called.
const voicesLate = () =>
    tab.Evaluate(() => {
        const listed = speechSynthesis.getVoices.bind(speechSynthesis);
        let late = true;
        speechSynthesis.getVoices = () => (late ? [] : listed());
        window.voicesCome = () => {
            late = false;
            speechSynthesis.dispatchEvent(new Event("voiceschanged"));
        };
    });
const hasFrenchVoice = () =>
    tab.Evaluate(
        () =>
            "speechSynthesis" in window &&
            speechSynthesis.getVoices().some((voice) => voice.lang.toLowerCase().startsWith("fr")),
    );
const newTab = async (url) => {
    const next = await browser.NewTab();
    await tab.Close();
    tab = next;
    await tab.Goto(url);
    return Shown(tab, "settings");
};
// The parts the options add, as the page shows them.
const parts = () =>
    tab.Evaluate(() => {
        const visible = (id) => {
            const element = document.getElementById(id);
            return !element.hidden && element.getClientRects().length > 0;
        };
        return {
            note: visible("options-note")
                ? document.getElementById("options-note").textContent
                : null,
            pupilSheet: visible("sheet-pupil"),
            corrected: visible("wrong-corrected")
                ? [...document.getElementById("wrong-corrected").children].map(
                      (part) => part.textContent,
                  )
                : null,
            wrongDescribedBy: document.getElementById("Form4").getAttribute("aria-describedby"),
            review: visible("review")
                ? {
                      heading: document.getElementById("review-heading").textContent,
                      shown: [...document.querySelectorAll("#review-list li")].map(
                          (item) => item.firstElementChild.textContent,
                      ),
                      spoken: [...document.querySelectorAll("#review-list li")].map(
                          (item) => item.lastElementChild.textContent,
                      ),
                  }
                : null,
            link: document.getElementById("link-address").value,
        };
    });
// The QR code on screen, as a phone's camera reads it.
const scanned = async (name) => {
    const path = join(out, `${engine}-${name}.png`);
    // The code is drawn once its module has loaded, after the link is shown.
    await WaitFor(tab, (s) => s.qrCode === s.link, "the link's code drawn");
    if (engine === "webkit") {
        // WebKitGTK's driver draws no modal dialog in its screenshots: the code the page
        // drew is drawn again from its own SVG.
        const svg = path.replace(/png$/, "svg");
        writeFileSync(
            svg,
            await tab.Evaluate(() => {
                const code = document.getElementById("link-qr").cloneNode(true);
                code.setAttribute("xmlns", "http://www.w3.org/2000/svg");
                code.setAttribute("width", "400");
                code.setAttribute("height", "400");
                return code.outerHTML;
            }),
        );
        execFileSync(renderPictures, ["--png", "400", path, svg], {
            env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
        });
    } else {
        await tab.Screenshot(path);
    }
    return execFileSync("zbarimg", ["--quiet", "--raw", path], { encoding: "utf8" }).trim();
};
const openDialog = async () => {
    await tab.Click("#share");
    return WaitFor(tab, (s) => s.dialog === "link" && s.focusIsDialogOk, "the teacher's dialog");
};
const closeDialog = async () => {
    await tab.Click("#link .ok");
    await WaitFor(tab, (s) => s.dialog === null, "the dialog to close");
};
const setOptions = async (wanted) => {
    for (let option = 0; option < Captions.length; ++option) {
        const on = await tab.Evaluate(
            (o) => document.getElementById(`option-${o}`).checked,
            option,
        );
        if (on !== (wanted[option] === "1")) await tab.Click(`#option-${option}`);
    }
};

// A whole game from question 1, answers wrong by one at the positions given; at each
// verdict and at the end, `look` sees the page. Returns the questions asked, in order.
const play = async (tables, wrongAt, look = async () => {}) => {
    const asked = [];
    for (let k = 1; k <= QuestionsPerGame; ++k) {
        const { question } = await WaitFor(
            tab,
            (s) => s.view === "game" && s.focus === "Edit1" && s.progress?.includes(`n°${k} `),
            `question ${k}`,
        );
        assert.ok(tables.includes(ToggleOf(question)), `${question} from the tables ticked`);
        asked.push(question);
        const right = !wrongAt.includes(k);
        await tab.Type(String(RightAnswer(question) + (right ? 0 : 1)));
        await tab.Press("Enter");
        const verdict = await WaitFor(tab, (s) => s.focusIsDialogOk, `the verdict of ${k}`);
        assert.equal(verdict.dialog, right ? "Form5" : "Form4", question);
        await look({ k, question, right });
        await tab.Press("Enter");
    }
    await Shown(tab, "end");
    return asked;
};

try {
    await steps.Run("a game with no option: today's verdicts, end and stored bytes", async () => {
        await tab.Goto(server.url);
        await tab.Evaluate(() => localStorage.clear());
        await tab.Reload();
        await Shown(tab, "settings");
        await tab.Evaluate(() => {
            for (const k of [6, 7, 8]) document.getElementById(`CheckBox${k}`).click();
        });
        assert.deepEqual(await parts().then(({ note, pupilSheet }) => ({ note, pupilSheet })), {
            note: null,
            pupilSheet: false,
        });
        await listenToPage();
        // Started with the pointer, which would turn reading on were the option on.
        await tab.Click("#BitBtn1");
        await play([6, 7, 8], [1, 20], async ({ right }) => {
            if (right) return;
            const { corrected, wrongDescribedBy } = await parts();
            assert.equal(corrected, null, "the wrong verdict shows its word alone");
            assert.equal(wrongDescribedBy, "wrong-word");
        });
        assert.equal((await parts()).review, null, "no list of mistakes");
        assert.deepEqual(await spokenByPage(), [], "nothing read aloud");
        assert.deepEqual(await stored(), { [StorageKey]: SettingsText([6, 7, 8]) });
        await tab.Press("ArrowDown");
        await tab.Press("Enter");
        await Shown(tab, "settings");
        await openDialog();
        assert.equal((await parts()).link, linkOf([6, 7, 8]));
        assert.equal(await scanned("qr-no-option"), linkOf([6, 7, 8]));
        await closeDialog();
    });

    await steps.Run("the teacher's dialog turns every option on: link, code, storage", async () => {
        await openDialog();
        await setOptions("1111");
        const { link } = await parts();
        assert.equal(link, linkOf([6, 7, 8], "11110"));
        assert.equal(await scanned("qr-every-option"), link);
        if (engine === "chromium") await Axe(tab, "the teacher's dialog");
        await closeDialog();
        assert.equal((await stored())[OptionsKey], "11110");
        const { note, pupilSheet } = await parts();
        assert.equal(note, `Options de la classe : ${Captions.join(", ")}.`);
        assert.ok(pupilSheet, "the sheet is offered to the pupil");
        await countPrints();
        await tab.Click("#sheet-pupil");
        assert.equal(await tab.Evaluate(() => window.printed), 1, "the pupil's sheet printed");
        assert.equal((await stored())[SheetKey], undefined, "the pupil's sheet is not kept");
        if (engine === "chromium") {
            const pages = await printedPages("pupil-sheet");
            assert.equal(pages.length, 1, "the pupil's sheet is one page");
            assert.match(pages[0], /Nom :/);
            assert.doesNotMatch(pages[0], /Réponses|\d=\d/, "the pupil's sheet has no answer");
        }
    });

    let missed;
    await steps.Run(
        "a class link with every option: the answers, the mistakes, the voice",
        async () => {
            const shown = await newTab(linkOf([3, 14, 29], "1111"));
            assert.deepEqual(shown.ticked, [3, 14, 29]);
            assert.equal(await tab.Evaluate(() => location.hash), "");
            assert.equal((await stored())[OptionsKey], "11110");
            await listenToPage();
            const voicesAtStart = await hasFrenchVoice();
            await tab.Click("#BitBtn1");
            const wrongAt = [1, 7, 8, 20];
            const asked = await play([3, 14, 29], wrongAt, async ({ k, question, right }) => {
                if (right) return;
                const { corrected, wrongDescribedBy } = await parts();
                const answer = RightAnswer(question);
                const [a, sign, b] = question.slice(0, 3);
                const word = { x: "fois", "+": "plus", "-": "moins" }[sign];
                const spoken = `${a} ${word} ${b} font ${answer < 0 ? `moins ${-answer}` : answer}`;
                assert.deepEqual(corrected, [`${question}${answer}`, spoken], `question ${k}`);
                assert.equal(wrongDescribedBy, "wrong-word wrong-corrected");
                if (k === 1 && engine === "chromium") await Axe(tab, "the corrected wrong verdict");
            });
            missed = wrongAt.map((k) => asked[k - 1]);
            const { review } = await parts();
            assert.equal(review.heading, "Tes 4 erreurs, avec les bonnes réponses :");
            assert.deepEqual(
                review.shown,
                missed.map((q) => `${q}${RightAnswer(q)}`),
                "the mistakes in the order asked",
            );
            assert.equal(review.spoken.length, missed.length);
            if (engine === "chromium") await Axe(tab, "the end view's list of mistakes");
            const spoken = await spokenByPage();
            if (await hasFrenchVoice()) {
                // Each question said is the one on screen as it is said; a browser that lists
                // its voices late says those from the one on screen when they come, no earlier
                // one; one that has them at the start says them all.
                const shown = await tab.Evaluate(() => window.shownWhenSpoken);
                assert.deepEqual(spoken, shown.map(inWords), "each question said is on screen");
                assert.deepEqual(spoken, asked.slice(asked.length - spoken.length).map(inWords));
                if (voicesAtStart) assert.equal(spoken.length, asked.length, "every question said");
                else assert.ok(spoken.length > 0, "the questions said once the voices came");
            } else {
                assert.deepEqual(spoken, [], "no French voice: nothing said, and the game went on");
            }
        },
    );

    await steps.Run("a replay asks the mistakes first, still 20 questions", async () => {
        // The voices listed late, not before question 4 (later where the browser itself
        // lists them later): each question said is the one on screen, in the order asked,
        // none of those asked before the voices came.
        await listenToPage();
        await voicesLate();
        await tab.Press("Enter");
        const asked = await play([3, 14, 29], [], async ({ k }) => {
            if (k === 4) await tab.Evaluate(() => window.voicesCome());
        });
        if (await hasFrenchVoice()) {
            const shown = await tab.Evaluate(() => window.shownWhenSpoken);
            const spoken = await spokenByPage();
            assert.deepEqual(spoken, shown.map(inWords), "each question said is on screen");
            assert.ok(spoken.length > 0 && spoken.length <= asked.length - 3, spoken.join(" | "));
            assert.deepEqual(spoken, asked.slice(asked.length - spoken.length).map(inWords));
        }
        assert.deepEqual(
            [...asked.slice(0, missed.length)].sort(),
            [...missed].sort(),
            "the missed questions first",
        );
        assert.equal(asked.length, QuestionsPerGame);
        assert.equal(new Set(asked).size, asked.length, "each question once");
        assert.equal((await parts()).review.heading, "Aucune erreur dans cette partie !");
    });

    await steps.Run(
        "every option off again: the link, the storage and the game as before",
        async () => {
            await tab.Press("ArrowDown");
            await tab.Press("Enter");
            await Shown(tab, "settings");
            await openDialog();
            await setOptions("0000");
            assert.equal((await parts()).link, linkOf([3, 14, 29]));
            await closeDialog();
            assert.deepEqual(await stored(), { [StorageKey]: SettingsText([3, 14, 29]) });
            assert.equal((await parts()).note, null);
            assert.equal((await Read(tab)).focus, "share", "the focus back on the dialog's button");
            await tab.Click("#BitBtn1");
            await play([3, 14, 29], [2], async ({ right }) => {
                if (!right) assert.equal((await parts()).corrected, null);
            });
            assert.equal((await parts()).review, null);
        },
    );

    await steps.Run(
        "a link whose options cannot be read ticks its tables and keeps the options",
        async () => {
            await tab.Evaluate((key) => localStorage.setItem(key, "01100"), OptionsKey);
            for (const options of ["abc", "1x01", ""]) {
                const shown = await newTab(`${linkOf([4, 13, 25])}&options=${options}`);
                assert.deepEqual(shown.ticked, [4, 13, 25], options);
                assert.equal((await stored())[OptionsKey], "01100", options);
                assert.equal(
                    (await parts()).note,
                    "Les tables de ce lien sont cochées, mais ses options n'ont pas pu être lues : " +
                        `elles restent comme avant. Options de la classe : ${Captions[1]}, ${Captions[2]}.`,
                    options,
                );
            }
        },
    );

    await steps.Run("a link made before options opens as before, and turns them off", async () => {
        await tab.Evaluate((key) => localStorage.setItem(key, "0110"), OptionsKey);
        const shown = await newTab(linkOf([2, 12, 22]));
        assert.deepEqual(shown.ticked, [2, 12, 22]);
        assert.equal((await parts()).note, null);
        assert.equal((await stored())[OptionsKey], undefined);
    });

    await steps.Run("a link pasted into the open tab ticks its tables, even mid-game", async () => {
        await tab.Evaluate(
            (hash) => (location.hash = hash),
            `#choix=${digitsOf([5, 6, 7])}&options=0100`,
        );
        const settings = await WaitFor(
            tab,
            (s) => s.view === "settings" && s.ticked.join() === "5,6,7",
            "the pasted link's tables",
        );
        assert.equal(settings.focus, "CheckBox2");
        assert.equal(await tab.Evaluate(() => location.hash), "");
        assert.equal((await parts()).note, "Options de la classe : Revoir les erreurs.");
        // Back from the address bar, the pupil clicks into the page.
        await tab.Click("#BitBtn1");
        await Shown(tab, "game");
        await tab.Evaluate((hash) => (location.hash = hash), `#choix=${digitsOf([15, 16, 17])}`);
        await WaitFor(
            tab,
            (s) =>
                s.view === "settings" && s.focusIn === "settings" && s.ticked.join() === "15,16,17",
            "the settings view with the second link's tables",
        );
        assert.equal((await parts()).note, null);
        assert.equal((await stored())[StorageKey], SettingsText([15, 16, 17]));
    });

    if (engine === "chromium") {
        await steps.Run(
            "the sheet on A4: 20 questions of the ticked tables, the answers next",
            async () => {
                await countPrints();
                await openDialog();
                await tab.Click("#sheet-teacher");
                assert.equal(await tab.Evaluate(() => window.printed), 1);
                await closeDialog();
                await tab.page.emulateMedia({ media: "print" });
                const pdf = join(out, "sheet.pdf");
                writeFileSync(pdf, await tab.page.pdf({ preferCSSPageSize: true }));
                await tab.page.emulateMedia({ media: "screen" });
                const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
                assert.match(info, /^Pages: +2$/m);
                assert.match(info, /^Page size: +59[45]\.\d+ x 84[12]\.\d+ pts \(A4\)$/m);
                execFileSync("pdftoppm", ["-r", "60", "-png", pdf, join(out, "sheet")]);
                const page = (n) =>
                    execFileSync("pdftotext", ["-f", n, "-l", n, "-layout", pdf, "-"], {
                        encoding: "utf8",
                    });
                const tables = "Tables d'addition de 5, 6 et 7";
                const first = page("1");
                assert.match(first, /Nom :/);
                assert.match(first, /Date :/);
                assert.ok(first.includes(tables), first);
                const questions = [...first.matchAll(/(\d+)\. (\d\+\d=)(?!\d)/g)];
                assert.equal(questions.length, QuestionsPerGame, first);
                const ordered = questions.sort((a, b) => a[1] - b[1]).map((m) => m[2]);
                for (const q of ordered) assert.ok([15, 16, 17].includes(ToggleOf(q)), q);
                const second = page("2");
                assert.match(second, /Réponses/);
                assert.ok(second.includes(tables), second);
                const answers = [...second.matchAll(/(\d+)\. (\d\+\d=)(\d+)/g)].sort(
                    (a, b) => a[1] - b[1],
                );
                assert.deepEqual(
                    answers.map((m) => [m[2], Number(m[3])]),
                    ordered.map((q) => [q, RightAnswer(q)]),
                    "page 2 answers page 1's questions, in order",
                );

                // Another day, the answers of that sheet alone, from what this device kept.
                const kept = (await stored())[SheetKey];
                assert.ok(kept, "the teacher's sheet is kept");
                await tab.page.reload();
                await countPrints();
                await openDialog();
                await tab.Click("#sheet-answers");
                assert.equal(await tab.Evaluate(() => window.printed), 1);
                await closeDialog();
                const again = await printedPages("answers-again");
                assert.equal(again.length, 1, "the answers again are one page");
                assert.equal(again[0], second, "the same answers as the sheet's own page");
                assert.equal((await stored())[SheetKey], kept, "reprinting keeps the sheet");

                // A new sheet is a new draw, kept in place of the last.
                await openDialog();
                await tab.Click("#sheet-teacher");
                await closeDialog();
                const next = await printedPages("sheet-next");
                assert.equal(next.length, 2);
                assert.notEqual(next[0], first, "two printings, two sheets");
                assert.notEqual((await stored())[SheetKey], kept);
            },
        );

        await steps.Run("too few tables: the sheet's message, no sheet", async () => {
            await tab.Evaluate(() => (window.printed = 0));
            await tab.Evaluate(() => document.getElementById("BitBtn5").click());
            await openDialog();
            await tab.Click("#sheet-teacher");
            const shown = await WaitFor(tab, (s) => s.dialog === "message", "the message");
            assert.equal(shown.message, "Erreur ! tu doit choisir au minimum 3 tables à réviser !");
            assert.equal(await tab.Evaluate(() => window.printed), 0);
        });
    }
} finally {
    await browser.Close();
    await server.close();
}
steps.Close();
