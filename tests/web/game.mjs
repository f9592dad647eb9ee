// SPDX-License-Identifier: GPL-3.0-or-later
// The game in one engine, played as a pupil plays it, from the keyboard: the 3-table rule,
// the key filter, the messages, the verdicts, the score, the end choices, and the choice
// kept across a reload, a closed tab and a class link.
// usage: node game.mjs chromium|firefox|webkit BUILD_WEB_DIR
import assert from "node:assert/strict";
import { OpenChromium, OpenFirefox, OpenWebKit } from "./browsers.mjs";
import {
    EmptyAnswer,
    Facts,
    SettingsFileSize,
    FinalScoreShown,
    Progress,
    QuestionsPerGame,
    ScoreShown,
    NotAWholeNumber,
    Read,
    RightAnswer,
    SettingsText,
    StoredText,
    Titles,
    ToggleOf,
    TooFewTables,
    Shown,
    WaitFor,
} from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [engine, folder] = process.argv.slice(2);
const open = { chromium: OpenChromium, firefox: OpenFirefox, webkit: OpenWebKit }[engine];
const server = await Serve(folder);
const browser = await open();
console.log(`Measured: ${browser.name} ${browser.version}`);
let tab = await browser.NewTab();

const ready = (t) => Shown(t, "settings");
const dismiss = async () => {
    await tab.Press("Enter");
    return WaitFor(tab, (s) => s.dialog === null, "the dialog to close");
};
const tick = (toggles) =>
    tab.Evaluate((list) => {
        for (const k of list) document.getElementById(`CheckBox${k}`).click();
    }, toggles);
// Answers the question on screen: right, or wrong by one.
const answer = async (right) => {
    const { question } = await Read(tab);
    await tab.Type(String(RightAnswer(question) + (right ? 0 : 1)));
    await tab.Press("Enter");
    return question;
};

const steps = Steps(`${browser.name}: `);
try {
    await steps.Run("a new pupil: no box ticked, the settings view focused", async () => {
        await tab.Goto(server.url);
        await tab.Evaluate(() => localStorage.clear());
        await tab.Reload();
        const state = await ready(tab);
        assert.equal(state.title, Titles.settings);
        assert.deepEqual(state.ticked, []);
        assert.equal(state.focus, "CheckBox2");
    });

    await steps.Run("fewer than 3 tables: the message, its OK focused, and no game", async () => {
        await tick([7, 8]);
        await tab.Click("#BitBtn1");
        const shown = await WaitFor(tab, (s) => s.dialog === "message", "the message");
        assert.equal(shown.message, TooFewTables);
        assert.equal(shown.dialogTitle, Titles.message);
        assert.ok(shown.focusIsDialogOk, "OK has the focus");
        const after = await dismiss();
        assert.equal(after.view, "settings");
        assert.equal(after.title, Titles.settings);
    });

    let first;
    await steps.Run(
        "Enter on a table box starts a game: question 1, score 0, the field focused",
        async () => {
            await tick([6]);
            await tab.Evaluate(() => document.getElementById("CheckBox7").focus());
            await tab.Press("Enter");
            first = await Shown(tab, "game");
            assert.equal(first.title, Titles.game);
            assert.equal(first.progress, Progress(1));
            assert.equal(first.score, ScoreShown(0));
            assert.equal(first.focus, "Edit1");
            assert.match(first.question, /^[678]x\d=$/);
            assert.equal(await StoredText(tab), SettingsText([6, 7, 8]), "OK saves the choice");
        },
    );

    await steps.Run(
        "the key filter: only digits and the minus sign, at most 3, typed or inserted",
        async () => {
            await tab.Type("a+ 1.-2x34");
            assert.equal((await Read(tab)).answer, "1-2");
            for (let i = 0; i < 3; ++i) await tab.Press("Backspace");
            assert.equal((await Read(tab)).answer, "");
            // Text put in by the browser's editing commands, as an input method or a paste
            // puts it; then the events a paste and a drop raise (their text as data for a
            // text field, and as a data transfer), and text that got past them (an input
            // method's composition): all of it or nothing.
            const routes = await tab.Evaluate(() => {
                const field = document.getElementById("Edit1");
                const results = {};
                field.focus();
                document.execCommand("insertText", false, "4a");
                results.insertedLetters = field.value;
                document.execCommand("insertText", false, "42");
                results.insertedNumber = field.value;
                for (const [inputType, text] of [
                    ["insertFromPaste", "a+b"],
                    ["insertFromDrop", "x7"],
                    ["insertFromPaste", "-5"],
                ]) {
                    const data = new DataTransfer();
                    data.setData("text/plain", text);
                    const event = new InputEvent("beforeinput", {
                        inputType,
                        data: text,
                        dataTransfer: data,
                        cancelable: true,
                    });
                    field.dispatchEvent(event);
                    results[`${inputType} ${text}`] = event.defaultPrevented ? "refused" : "let in";
                }
                field.value = "4 2";
                field.dispatchEvent(
                    new InputEvent("input", { inputType: "insertCompositionText" }),
                );
                results.composed = field.value;
                return results;
            });
            assert.deepEqual(routes, {
                insertedLetters: "",
                insertedNumber: "42",
                "insertFromPaste a+b": "refused",
                "insertFromDrop x7": "refused",
                "insertFromPaste -5": "let in",
                composed: "42",
            });
            await tab.Press("Backspace");
            await tab.Press("Backspace");
        },
    );

    await steps.Run("an empty answer: the message, then the same question", async () => {
        await tab.Press("Enter");
        const shown = await WaitFor(tab, (s) => s.dialog === "message", "the empty-answer message");
        assert.equal(shown.message, EmptyAnswer);
        assert.ok(shown.focusIsDialogOk, "OK has the focus");
        const after = await dismiss();
        assert.equal(after.progress, Progress(1));
        assert.equal(after.question, first.question);
        assert.equal(after.focus, "Edit1");
    });

    await steps.Run("an answer that is not a whole number: the error, the text kept", async () => {
        await tab.Type("7-");
        await tab.Press("Enter");
        const shown = await WaitFor(tab, (s) => s.dialog === "message", "the error box");
        assert.equal(shown.message, NotAWholeNumber("7-"));
        assert.ok(shown.focusIsDialogOk, "OK has the focus");
        const after = await dismiss();
        assert.equal(after.answer, "7-");
        assert.equal(after.progress, Progress(1));
        assert.equal(after.score, ScoreShown(0));
        await tab.Press("Backspace");
        await tab.Press("Backspace");
    });

    const wrongAt = [3, 11];
    const playGame = async (tables) => {
        let score = 0;
        for (let k = 1; k <= QuestionsPerGame; ++k) {
            const right = !wrongAt.includes(k);
            const question = await answer(right);
            assert.ok(
                tables.includes(ToggleOf(question)),
                `${question} comes from the tables ticked`,
            );
            const verdict = await WaitFor(
                tab,
                (s) => s.dialog !== null,
                `the verdict of question ${k}`,
            );
            assert.equal(verdict.dialog, right ? "Form5" : "Form4", `question ${k}: ${question}`);
            assert.equal(verdict.dialogTitle, right ? Titles.right : Titles.wrong);
            assert.ok(verdict.focusIsDialogOk, "OK has the focus");
            // The score counts once the verdict is dismissed.
            assert.equal(verdict.score, ScoreShown(score));
            score += right ? 1 : 0;
            await tab.Press("Enter");
            const after = await WaitFor(
                tab,
                (s) =>
                    s.dialog === null &&
                    (k === QuestionsPerGame
                        ? s.view === "end"
                        : s.progress.includes(`n°${k + 1} `)),
                `question ${k + 1}`,
            );
            if (k < QuestionsPerGame) {
                assert.equal(after.progress, Progress(k + 1));
                assert.equal(after.score, ScoreShown(score));
                assert.equal(after.answer, "");
                assert.equal(after.focus, "Edit1");
            }
        }
        return score;
    };

    await steps.Run(
        "a whole game, each verdict with its OK focused, the score after it",
        async () => {
            const score = await playGame([6, 7, 8]);
            const end = await Shown(tab, "end");
            assert.equal(end.title, Titles.end);
            assert.equal(end.finalScore, FinalScoreShown(score));
            assert.equal(score, 18);
            assert.equal(end.endChoice, 0, "the first choice is selected");
            assert.ok(
                await tab.Evaluate(() =>
                    document.activeElement.matches('input[name="choice"][value="0"]'),
                ),
            );
        },
    );

    await steps.Run("replay: the same tables, from question 1 and score 0", async () => {
        await tab.Press("Enter");
        const again = await Shown(tab, "game");
        assert.equal(again.progress, Progress(1));
        assert.equal(again.score, ScoreShown(0));
        assert.equal(await playGame([6, 7, 8]), 18);
        await Shown(tab, "end");
    });

    await steps.Run(
        "change: the settings view with the stored choice, not the one on screen",
        async () => {
            // Another tab stored another choice meanwhile.
            await tab.Evaluate(
                (text) => {
                    for (let i = 0; i < localStorage.length; ++i)
                        localStorage.setItem(localStorage.key(i), text);
                },
                SettingsText([1, 2, 3, 4]),
            );
            await tab.Press("ArrowDown");
            await tab.Press("Enter");
            const settings = await ready(tab);
            assert.deepEqual(settings.ticked, [1, 2, 3, 4]);
            assert.equal(settings.title, Titles.settings);
        },
    );

    await steps.Run("the end choice stays as left; stop saves and shows a way back", async () => {
        await tab.Click("#BitBtn1");
        await Shown(tab, "game");
        await playGame([2, 3, 4]);
        const end = await Shown(tab, "end");
        assert.equal(end.endChoice, 1, "the choice left at the last game");
        await tab.Evaluate(() => localStorage.clear());
        await tab.Press("ArrowDown");
        await tab.Press("Enter");
        const closed = await Shown(tab, "closed");
        assert.equal(closed.focus, "again");
        assert.equal(await StoredText(tab), SettingsText([1, 2, 3, 4]));
        await tab.Press("Enter");
        assert.deepEqual((await ready(tab)).ticked, [1, 2, 3, 4]);
    });

    await steps.Run(
        "the choice kept across a reload, the whole settings text in CR LF lines",
        async () => {
            await tick([4, 29]);
            await tab.Reload();
            assert.deepEqual((await ready(tab)).ticked, [1, 2, 3, 29]);
            const text = await StoredText(tab);
            assert.equal(text, SettingsText([1, 2, 3, 29]));
            assert.equal(new TextEncoder().encode(text).length, SettingsFileSize);
        },
    );

    await steps.Run("the choice kept when the tab is closed without OK", async () => {
        await tick([12, 13]);
        const next = await browser.NewTab();
        await tab.Close();
        tab = next;
        await tab.Goto(server.url);
        assert.deepEqual((await ready(tab)).ticked, [1, 2, 3, 12, 13, 29]);
    });

    await steps.Run("a class link ticks its tables, once; a malformed one is ignored", async () => {
        const digits = SettingsText([5, 15, 25]).replaceAll(Facts.LineEnd, "");
        // Opened from a message or a class site: in a tab of its own.
        const linked = await browser.NewTab();
        await tab.Close();
        tab = linked;
        await tab.Goto(`${server.url}#choix=${digits}`);
        assert.deepEqual((await ready(tab)).ticked, [5, 15, 25]);
        assert.equal(await tab.Evaluate(() => location.hash), "");
        await tab.Reload();
        assert.deepEqual((await ready(tab)).ticked, [5, 15, 25], "the link's choice was saved");
        await tab.Click("#share");
        await WaitFor(tab, (s) => s.dialog === "link" && s.focusIsDialogOk, "the link dialog");
        const link = await tab.Evaluate(() => document.getElementById("link-address").value);
        assert.equal(link, `${server.url}#choix=${digits}`);
        await dismiss();
        for (const bad of [
            "choix=0101",
            `choix=${digits.replace("1", "2")}`,
            `autre=${digits}`,
            // A broken escape, as a link cut short in a message.
            `choix=${digits.slice(0, 20)}%E0%A`,
        ]) {
            const next = await browser.NewTab();
            await tab.Close();
            tab = next;
            await tab.Goto(`${server.url}#${bad}`);
            assert.deepEqual((await ready(tab)).ticked, [5, 15, 25], bad);
        }
    });
} finally {
    await browser.Close();
    await server.close();
}
steps.Close();
