// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game of the browser version by ear, in Firefox ESR on the X server, with Orca
// running (screen_reader.sh starts both): what Orca says of the boxes, of each question
// with where the game stands, of each verdict, of the final score and of the end choices;
// with the questions read aloud and the right answers shown for the class, each question
// heard once, from Orca, and a wrong answer's correction said after "Faux !".
// usage: node by_ear.mjs BUILD_WEB_DIR ORCA_LOG
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import puppeteer from "puppeteer-core";
import { OperationWords, QuestionOfWords, QuestionsPerGame, RightAnswer } from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [folder, log] = process.argv.slice(2);
const server = await Serve(folder);
const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    protocol: "webDriverBiDi",
    headless: false,
    defaultViewport: null,
    args: ["--width=1280", "--height=1000"],
});
const page = (await browser.pages())[0] ?? (await browser.newPage());
const steps = Steps("Orca in Firefox: ");

// What Orca said, one utterance a line, and a wait for what it says next.
const said = () =>
    readFileSync(log, "utf8")
        .split("\n")
        .map((line) => line.match(/SPEECH OUTPUT: '(.*?)'?\s*(\{.*)?$/)?.[1])
        .filter((line) => line !== undefined);
let heard = 0;
async function WaitSaid(pattern, seconds = 20) {
    const until = Date.now() + seconds * 1000;
    while (Date.now() < until) {
        const lines = said();
        const at = lines.slice(heard).findIndex((line) => pattern.test(line));
        if (at >= 0) {
            heard += at + 1;
            return lines[heard - 1];
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`Orca never said ${pattern}; its last words:\n${said().slice(-30).join("\n")}`);
}
// Waits until Orca has said all it had to say of the page just loaded, as a pupil listens
// before the first key: Orca handles the browser's own events of a load (the address bar's
// text among them) after the page's, and would otherwise take its focus there.
async function WaitQuiet(seconds = 20) {
    const until = Date.now() + seconds * 1000;
    let size = -1;
    let still = 0;
    while (Date.now() < until && still < 20) {
        const now = statSync(log).size;
        still = now === size ? still + 1 : 0;
        size = now;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}
const points = (n) => `${n} point${n > 1 ? "s" : ""}`;

// Types the answer as the pupil does once the question is said, once: a key that a
// screen reader takes for one of its own is a key the pupil has lost.
async function TypeAnswer(answer) {
    await page.keyboard.type(answer);
    const held = await page.$eval("#Edit1", (field) => field.value);
    assert.equal(
        held,
        answer,
        `the field holds what was typed; Orca said: ${said().slice(-12).join(" | ")}`,
    );
}

let transcript = [];
// Where the page's own words begin, after what Firefox's window says of itself.
let pageStart = 0;
try {
    await steps.Run("the settings view: each box named with its state", async () => {
        await page.goto(server.url);
        await page.evaluate(() => localStorage.clear());
        await page.reload();
        await page.waitForSelector("body[data-ready]");
        // The pupil clicks into the page (a real click, through the X server), as after
        // opening it from a bookmark; the focus then leaves the address bar.
        const window = execFileSync("xdotool", [
            "search",
            "--sync",
            "--onlyvisible",
            "--class",
            "firefox",
        ])
            .toString()
            .trim()
            .split("\n")[0];
        execFileSync("xdotool", ["windowactivate", "--sync", window]);
        execFileSync("xdotool", ["mousemove", "--window", window, "40", "600", "click", "1"]);
        await WaitQuiet();
        await page.evaluate(() => document.getElementById("CheckBox2").focus());
        await WaitSaid(/Table de multiplication de 2/);
        pageStart = heard - 1;
        for (const table of [3, 4, 5]) {
            await page.keyboard.press("Tab");
            await WaitSaid(new RegExp(`Table de multiplication de ${table}`));
            await page.keyboard.press("Space");
            await WaitSaid(/^cochée$/);
        }
        await page.keyboard.press("Enter");
    });

    let score = 0;
    await steps.Run("a whole game in words, where the game stands, every verdict", async () => {
        const gameStart = heard;
        for (let k = 1; k <= QuestionsPerGame; ++k) {
            // The question with where the game stands, the answer field's name, said as the
            // field takes the focus; Orca 48 may say the previous one again late, which
            // the progress tells apart.
            const question = await WaitSaid(
                new RegExp(
                    `Combien font \\d+ (${OperationWords}) \\d+ \\? Question ${k} sur ${QuestionsPerGame}\\. Tu as ${points(score)}\\.`,
                ),
            );
            const [, a, word, b] = question.match(new RegExp(`(\\d+) (${OperationWords}) (\\d+)`));
            const right = RightAnswer(QuestionOfWords(a, word, b));
            const wrong = k === 2;
            await TypeAnswer(String(right + (wrong ? 1 : 0)));
            await page.keyboard.press("Enter");
            // The verdict's words, said alone as the dialog announces them, or after the
            // dialog's title when Orca reads the dialog first and the announcement is cut
            // short (Orca 48).
            const verdict = await WaitSaid(wrong ? /(^|\s)Faux !$/ : /(^|\s)Juste !$/);
            if (k === 1) transcript = [question, verdict];
            score += wrong ? 0 : 1;
            await page.keyboard.press("Enter");
        }
        // Each verdict is said while its own window is there: none comes late, after the
        // next question or in the next verdict window, where a pupil would take it for
        // that answer's. A window's title tells which is there, a question that none is.
        const late = [];
        let open = null;
        for (const line of said().slice(gameStart)) {
            const title = line.match(/Numora - (\p{L}+)/u);
            if (title) open = title[1];
            else if (/Question \d+ sur/.test(line)) open = null;
            for (const [, word] of line.matchAll(/(Juste|Faux) !/g))
                if (word !== open) late.push(line);
        }
        assert.deepEqual(late, [], "verdicts said after their window had gone");
    });

    await steps.Run("the final score, and each end choice with its place", async () => {
        // The final score is announced as the first choice takes the focus.
        const start = heard;
        await WaitSaid(/Recommencer avec les mêmes paramètres/);
        await WaitSaid(/1 sur 3/);
        heard = start;
        transcript.push(
            await WaitSaid(new RegExp(`Ton score final est de ${score} sur ${QuestionsPerGame}`)),
        );
        await page.keyboard.press("ArrowDown");
        await WaitSaid(/Recommencer en changeant les paramètres/);
        await WaitSaid(/2 sur 3/);
    });

    await steps.Run(
        "read aloud and the right answer for the class: the question once, the correction",
        async () => {
            const digits = "0" + "1110000000" + "0".repeat(18);
            await page.goto(`${server.url}#choix=${digits}&options=1010`);
            await page.waitForSelector("body[data-ready]");
            await WaitQuiet();
            await page.evaluate(() => {
                window.spokenByPage = [];
                const speak = speechSynthesis.speak.bind(speechSynthesis);
                speechSynthesis.speak = (utterance) => {
                    window.spokenByPage.push(utterance.text);
                    speak(utterance);
                };
            });
            const start = heard;
            await page.keyboard.press("Enter");
            const question = await WaitSaid(/Combien font \d+ fois \d+ \? Question 1 sur/);
            const words = question.match(/Combien font \d+ fois \d+ \?/)[0];
            await WaitQuiet();
            assert.equal(
                said()
                    .slice(start)
                    .filter((line) => line.includes(words)).length,
                1,
                `${words} said once`,
            );
            assert.deepEqual(await page.evaluate(() => window.spokenByPage), []);
            transcript.push(question);
            // Wrong: "Faux !", then the question with its right answer, in words.
            const [, a, b] = words.match(/(\d+) fois (\d+)/);
            await TypeAnswer(String(a * b + 1));
            await page.keyboard.press("Enter");
            const corrected = await WaitSaid(new RegExp(`${a} fois ${b} font ${a * b}$`));
            transcript.push(corrected);
            await page.keyboard.press("Enter");
        },
    );

    await steps.Run("no punctuation read aloud", async () => {
        const read = said()
            .slice(pageStart)
            .filter((line) => / : |\/|\d[x]\d|deux points|barre oblique|iks/.test(line));
        assert.deepEqual(read, []);
    });
} finally {
    console.log(`Measured: Orca in Firefox, question 1 and the end: ${transcript.join(" | ")}`);
    await browser.close();
    await server.close();
}
steps.Close();
