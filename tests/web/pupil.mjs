// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser proofs know of the page, as a pupil sees it: the texts on screen,
// the right answer to a question, the settings text that the choice is kept as.
import assert from "node:assert/strict";
import { ReadFacts, ReadOperations } from "./facts.mjs";

// The game's facts (data/facts.ini), and the titles among them.
export const Facts = ReadFacts();
const Operations = ReadOperations();
export const Titles = {
    settings: Facts.SettingsTitle,
    game: Facts.GameTitle,
    end: Facts.EndTitle,
    right: Facts.RightTitle,
    wrong: Facts.WrongTitle,
    message: Facts.MessageTitle,
};
export const TooFewTables = "Erreur ! tu doit choisir au minimum 3 tables à réviser !";
export const EmptyAnswer =
    "Erreur ! Tu n'as rien écrit ! !\nEcris quelquechose avant d'appuyer sur Entrée !";
export const NotAWholeNumber = (typed) => `'${typed}' n'est pas une valeur entière correcte.`;
const ToggleCount = Operations.toggleCount;
export const QuestionsPerGame = Facts.QuestionsPerGame;
// Where the game stands, and the end, as the game view shows them.
export const Progress = (k) => `Question n°${k} sur ${QuestionsPerGame}`;
export const ScoreShown = (score) => `Score : ${score}/${QuestionsPerGame}`;
export const FinalScoreShown = (score) => `Score Final : ${score}/${QuestionsPerGame}`;
// The settings folder and file that the site's storage stands for.
export const StorageKey = `${Facts.SettingsFolderName}/${Facts.SettingsFileName}`;
// The settings file's size, which its boxes give (one line each).
export const SettingsFileSize = Operations.settingsFileSize;

// A question of the game, as the core's table has it; anything else fails.
function QuestionOf(question) {
    const known = Operations.questions[question];
    assert.ok(known, `no question of the game: ${JSON.stringify(question)}`);
    return known;
}

// The words said between a question's numbers, as a regular expression: "fois|plus|moins".
export const OperationWords = Operations.operations.map((operation) => operation.word).join("|");

// A question said in words, "7 fois 8", as the lists write it: "7x8=".
export function QuestionOfWords(a, word, b) {
    const operation = Operations.operations.find((known) => known.word === word);
    assert.ok(operation, `no operation is said "${word}"`);
    return `${a}${operation.sign}${b}=`;
}

// "7x8=" gives 56, "2-9=" gives -7.
export function RightAnswer(question) {
    return QuestionOf(question).answer;
}

// The table a question comes from, as its toggle number: "7x8=" is 7, "7+8=" 17.
export function ToggleOf(question) {
    return QuestionOf(question).toggle;
}

// The settings file's text for these ticked toggle numbers: a line of "1" or "0" for
// each toggle number.
export function SettingsText(ticked) {
    let text = "";
    for (let k = 1; k <= ToggleCount; ++k) text += (ticked.includes(k) ? "1" : "0") + Facts.LineEnd;
    return text;
}

// What the page shows, read in one go.
export function Read(tab) {
    return tab.Evaluate(() => {
        const text = (id) => document.getElementById(id)?.firstElementChild?.textContent ?? null;
        const open = document.querySelector("dialog[open]");
        const active = document.activeElement;
        return {
            title: document.title,
            view: document.querySelector(".view:not([hidden]):not(.leaving)")?.id ?? null,
            question: document.getElementById("Label1").textContent,
            progress: text("Label2"),
            score: text("Label4"),
            answer: document.getElementById("Edit1").value,
            finalScore: text("Label2-end"),
            dialog: open ? open.id : null,
            dialogTitle: open ? open.querySelector(".titlebar").textContent : null,
            message: open ? document.querySelector("#message-text span").textContent : null,
            focus: active ? active.id || active.className || active.tagName : null,
            // The view that holds the focus: a view is ready once it has it.
            focusIn: active?.closest(".view")?.id ?? null,
            // The core has come: the settings view is served before it, but plays nothing.
            ready: document.body.dataset.ready === "true",
            focusIsDialogOk: !!open && active === open.querySelector(".ok"),
            ticked: [...document.querySelectorAll("#settings input[type=checkbox]")]
                .filter((box) => box.checked)
                .map((box) => Number(box.id.slice("CheckBox".length)))
                .sort((a, b) => a - b),
            // The class link, and what its QR code was drawn from.
            link: document.getElementById("link-address").value,
            qrCode: document.getElementById("link-qr").dataset.text ?? null,
            endChoice: [...document.querySelectorAll('input[name="choice"]')].findIndex(
                (c) => c.checked,
            ),
        };
    });
}

// Waits until the page's state satisfies the test, and returns that state.
export async function WaitFor(tab, test, what, seconds = 10) {
    const until = Date.now() + seconds * 1000;
    let state;
    while (Date.now() < until) {
        state = await Read(tab);
        if (test(state)) return state;
        await new Promise((resolve) => setTimeout(resolve, 25));
    }
    assert.fail(`waited ${seconds} s for ${what}; the page: ${JSON.stringify(state)}`);
}

// Waits until the view is shown with the focus in it, the core there.
export function Shown(tab, view, what = `the ${view} view`) {
    return WaitFor(
        tab,
        (s) => s.ready && s.view === view && s.focusIn === view && s.dialog === null,
        what,
    );
}

export function StoredText(tab) {
    return tab.Evaluate((fileName) => {
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            if (key.endsWith(fileName)) return localStorage.getItem(key);
        }
        return null;
    }, Facts.SettingsFileName);
}
