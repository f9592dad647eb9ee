// SPDX-License-Identifier: GPL-3.0-or-later
// "Lire les questions à voix haute", heard (read_aloud.sh starts the speech server and the
// recorder): for a pupil who points, each question is sent to the speech server in the
// core's words, once, and comes out of the sound server as speech; for a pupil who moves
// with the keyboard, as a pupil with a screen reader does, the page says nothing.
// usage: node read_aloud.mjs BUILD_WEB_DIR SPEECH_LOG RECORDING
import assert from "node:assert/strict";
import { openSync, readFileSync, readSync, statSync } from "node:fs";
import { OpenFirefox } from "./browsers.mjs";
import { Facts, QuestionsPerGame, RightAnswer, SettingsText, Shown, WaitFor } from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [folder, speechLog, recording] = process.argv.slice(2);
const server = await Serve(folder);
const browser = await OpenFirefox();
const steps = Steps(`${browser.name}: `);
let tab = await browser.NewTab();

const link = `${server.url}#choix=${SettingsText([2, 3, 4]).replaceAll(Facts.LineEnd, "")}&options=0010`;
const asked = (question) => {
    const [a, sign, b] = question.slice(0, 3);
    return `Combien font ${a} ${{ x: "fois", "+": "plus", "-": "moins" }[sign]} ${b} ?`;
};
// What the page's browser sent the speech server to say, in order.
const sentToSpeech = () =>
    [...readFileSync(speechLog, "utf8").matchAll(/DATA:\|(Combien font .*\?)\s*$/gm)].map(
        (match) => match[1],
    );
// Waits until the test holds, polling; returns what it returned.
async function Until(test, what, seconds = 20) {
    const until = Date.now() + seconds * 1000;
    while (Date.now() < until) {
        const result = test();
        if (result) return result;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`waited ${seconds} s for ${what}`);
}
// How long the recording has held speech (samples well above silence) since the byte
// offset, in seconds at 22,050 16-bit samples a second.
const RecordingRate = 22050;
function SpeechSince(offset) {
    const size = statSync(recording).size;
    const length = Math.max(0, size - offset) & ~1;
    const bytes = Buffer.alloc(length);
    const file = openSync(recording, "r");
    readSync(file, bytes, 0, length, offset);
    let loud = 0;
    for (let i = 0; i < length; i += 2) if (Math.abs(bytes.readInt16LE(i)) > 1000) ++loud;
    return loud / RecordingRate;
}
const listenToPage = () =>
    tab.Evaluate(() => {
        window.spokenByPage = [];
        const speak = speechSynthesis.speak.bind(speechSynthesis);
        speechSynthesis.speak = (utterance) => {
            window.spokenByPage.push(utterance.text);
            speak(utterance);
        };
    });
const question = (k) =>
    WaitFor(
        tab,
        (s) => s.view === "game" && s.focus === "Edit1" && s.progress?.includes(`n°${k} `),
        `question ${k}`,
    ).then((s) => s.question);
const answerRight = async (q) => {
    await tab.Type(String(RightAnswer(q)));
    await tab.Press("Enter");
    await WaitFor(tab, (s) => s.focusIsDialogOk, "the verdict");
    await tab.Press("Enter");
};

try {
    await steps.Run("Firefox has French voices from speech-dispatcher", async () => {
        await tab.Goto(server.url);
        await Until(
            () =>
                tab.Evaluate(() =>
                    speechSynthesis.getVoices().some((voice) => voice.lang.startsWith("fr")),
                ),
            "a French voice",
        );
    });

    const heard = [];
    await steps.Run(
        "a pupil who points hears each question, once, in the core's words",
        async () => {
            await tab.Goto(link);
            await Shown(tab, "settings");
            await tab.Click("#BitBtn1");
            for (let k = 1; k <= 3; ++k) {
                const q = await question(k);
                await Until(
                    () => sentToSpeech().length === k,
                    `"${asked(q)}" sent to the speech server`,
                );
                assert.equal(sentToSpeech()[k - 1], asked(q));
                // Sound from here on is this question's: the last one was cut short for it.
                const from = statSync(recording).size;
                await Until(
                    () => SpeechSince(from) >= 0.5,
                    `half a second of speech for "${asked(q)}"`,
                );
                heard.push(`${asked(q)} (${SpeechSince(from).toFixed(1)} s of speech)`);
                await answerRight(q);
            }
        },
    );

    const freshTab = async () => {
        const next = await browser.NewTab();
        await tab.Close();
        tab = next;
        await tab.Goto(link);
        await Shown(tab, "settings");
        await listenToPage();
    };
    await steps.Run("Tab, as a pupil who cannot see moves, silences the page", async () => {
        await freshTab();
        // A box ticked and unticked with the pointer, then the keyboard.
        await tab.Click("#CheckBox5");
        await tab.Click("#CheckBox5");
        await tab.Press("Tab");
        await tab.Press("Enter");
        for (let k = 1; k <= 2; ++k) await answerRight(await question(k));
        assert.deepEqual(await tab.Evaluate(() => window.spokenByPage), []);
    });

    await steps.Run("a pupil on the keyboard alone: the page says nothing", async () => {
        await freshTab();
        await tab.Press("Enter");
        for (let k = 1; k < QuestionsPerGame / 4; ++k) await answerRight(await question(k));
        assert.deepEqual(await tab.Evaluate(() => window.spokenByPage), []);
    });
    console.log(`Measured: heard ${heard.join(" | ")}`);
} finally {
    await browser.Close();
    await server.close();
}
steps.Close();
