// SPDX-License-Identifier: GPL-3.0-or-later
// The package for a school's platform in one engine, inside a test platform that serves it
// as Moodle does (lms.mjs): the page starts with Moodle's types and nosniff under a deep
// path; a whole game wrong at two questions reaches scorm-again's API as 90 out of 0 to
// 100, completed, a session time, twenty interactions (two wrong, with what was typed and
// the right answer) and a commit after the score, with nothing Moodle would refuse;
// LMSFinish once, at "Arrêter", and once at leaving, each in a run of its own; an API that
// refuses every value leaves a game that plays to its end, and is not asked the same value
// twice; without a platform, the launch page plays a game with no error; the pupil's first
// name, with the teacher's bilan, comes from the platform's. In Chromium, the class
// dialog's package is made, checked as XML, and carries its tables into the platform; and
// a screenshot of the platform with the game in its frame.
// usage: node scorm.mjs chromium|firefox|webkit BUILD_WEB_DIR OUT_DIR
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { OpenChromium, OpenFirefox, OpenWebKit } from "./browsers.mjs";
import { Serve } from "./lms.mjs";
import { Facts, QuestionsPerGame, RightAnswer, SettingsText } from "./pupil.mjs";
import { Steps } from "./steps.mjs";

const [engine, folder, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const open = { chromium: OpenChromium, firefox: OpenFirefox, webkit: OpenWebKit }[engine];
const browser = await open();
const steps = Steps(`${browser.name}: `);
// One tab for every step: WebDriver ends its session with the last window closed.
const tab = await browser.NewTab();
// What the page threw, where the engine's driver tells it (Chromium, Firefox): a step ends
// with none.
const errors = [];
tab.page?.on("pageerror", (error) => errors.push(error.message));
const noErrors = () => assert.deepEqual(errors.splice(0), [], "errors on the page");
const platform = await Serve(readFileSync(join(folder, "numora-scorm.zip")));
const digitsOf = (tables) => SettingsText(tables).replaceAll(Facts.LineEnd, "");

// Runs fn(arg) on the page inside the platform's frame, as the tab's own Evaluate runs it
// on the top page: the frame's globals stand in for the page's. Without a platform
// (framed false), on the page itself, whose policy allows no code made from text.
const inPage = (tab, fn, arg, framed = true) =>
    framed
        ? tab.Evaluate(
              ({ source, arg }) => {
                  const page = document.querySelector("iframe")?.contentWindow;
                  if (!page?.document?.body) return undefined;
                  const run = new Function(
                      "window",
                      "document",
                      "location",
                      "localStorage",
                      "arg",
                      `return (${source})(arg);`,
                  );
                  return run(page, page.document, page.location, page.localStorage, arg);
              },
              { source: fn.toString(), arg: arg ?? null },
          )
        : tab.Evaluate(fn, arg ?? null);

const readGame = (tab, framed) =>
    inPage(
        tab,
        () => ({
            ready: document.body.dataset.ready === "true",
            view: document.querySelector(".view:not([hidden]):not(.leaving)")?.id ?? null,
            question: document.getElementById("Label1").textContent,
            progress: document.getElementById("Label2").textContent,
            dialog: document.querySelector("dialog[open]")?.id ?? null,
            ticked: [...document.querySelectorAll("#settings input[type=checkbox]")]
                .filter((box) => box.checked)
                .map((box) => Number(box.id.slice("CheckBox".length))),
            name: document.getElementById("pupil-name-field").value,
            nameAsked: !document.getElementById("pupil-name").hidden,
            // The view that holds the focus: a view is ready once it has it.
            focusIn: document.activeElement?.closest(".view")?.id ?? null,
        }),
        null,
        framed,
    );

async function until(tab, test, what, framed = true) {
    const end = Date.now() + 15000;
    let seen;
    while (Date.now() < end) {
        seen = await readGame(tab, framed).catch(() => undefined);
        if (seen && test(seen)) return seen;
        await new Promise((done) => setTimeout(done, 25));
    }
    assert.fail(`waited 15 s for ${what}: ${JSON.stringify(seen)}`);
}

const watched = (tab) => tab.Evaluate(() => JSON.parse(JSON.stringify(window.lms)));
const valueOf = (tab, element) => tab.Evaluate((element) => window.lms.value(element), element);

// A whole game of the tables ticked, wrong (the answer plus ten) at the questions given.
async function playGame(tab, tables, wrongAt, framed = true) {
    await until(
        tab,
        (s) => s.ready && s.view === "settings" && s.focusIn === "settings",
        "the settings view",
        framed,
    );
    await inPage(
        tab,
        (tables) => {
            for (const box of document.querySelectorAll("#settings input[type=checkbox]"))
                if (box.checked !== tables.includes(Number(box.id.slice(8)))) box.click();
            document.getElementById("BitBtn1").click();
        },
        tables,
        framed,
    );
    for (let k = 1; k <= QuestionsPerGame; ++k) {
        const { question } = await until(
            tab,
            (s) => s.view === "game" && s.dialog === null && s.progress.includes(`n°${k} `),
            `question ${k}`,
            framed,
        );
        const typed = RightAnswer(question) + (wrongAt.includes(k) ? 10 : 0);
        await inPage(
            tab,
            (typed) => {
                const field = document.getElementById("Edit1");
                field.value = String(typed);
                field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
            },
            typed,
            framed,
        );
        await until(tab, (s) => s.dialog !== null, `the verdict of ${k}`, framed);
        await inPage(tab, () => document.querySelector("dialog[open] .ok").click(), null, framed);
    }
    return until(
        tab,
        (s) => s.view === "end" && s.focusIn === "end" && s.dialog === null,
        "the end view",
        framed,
    );
}

// "Arrêter", the third of the end's choices.
const stop = (tab) =>
    inPage(
        tab,
        (stop) => {
            document.querySelector(`input[name="choice"][value="${stop}"]`).click();
            document.getElementById("BitBtn1-end").click();
        },
        2,
    );

try {
    await steps.Run(
        "served as Moodle serves it: a game wrong at two questions reaches the platform",
        async () => {
            await tab.Goto(platform.url);
            await playGame(tab, [6, 7, 8], [3, 12]);
            const lms = await watched(tab);
            assert.deepEqual(lms.problems, [], "nothing Moodle would refuse");
            assert.equal(lms.calls.filter(([call]) => call === "LMSInitialize").length, 1);
            assert.equal(await valueOf(tab, "cmi.core.score.raw"), "90");
            assert.equal(await valueOf(tab, "cmi.core.score.min"), "0");
            assert.equal(await valueOf(tab, "cmi.core.score.max"), "100");
            assert.equal(await valueOf(tab, "cmi.core.lesson_status"), "completed");
            const sets = lms.calls.filter(([call]) => call === "LMSSetValue");
            const set = Object.fromEntries(sets.map(([, element, value]) => [element, value]));
            assert.match(set["cmi.core.session_time"], /^\d{2,4}:\d\d:\d\d\.\d\d$/);
            const results = [];
            for (let n = 0; n < QuestionsPerGame; ++n) {
                assert.match(
                    set[`cmi.interactions.${n}.id`],
                    new RegExp(`^g1-q${String(n + 1).padStart(2, "0")}-\\d+fois\\d+$`),
                );
                assert.equal(set[`cmi.interactions.${n}.type`], "numeric");
                assert.match(set[`cmi.interactions.${n}.latency`], /^\d{2,4}:\d\d:\d\d\.\d\d$/);
                results.push(set[`cmi.interactions.${n}.result`]);
            }
            assert.deepEqual(
                results.map((result, n) => (result === "wrong" ? n + 1 : 0)).filter(Boolean),
                [3, 12],
            );
            for (const n of [2, 11])
                assert.equal(
                    Number(set[`cmi.interactions.${n}.student_response`]),
                    Number(set[`cmi.interactions.${n}.correct_responses.0.pattern`]) + 10,
                );
            assert.equal(await valueOf(tab, "cmi.interactions._count"), String(QuestionsPerGame));
            const last = (name) => lms.calls.map(([call]) => call).lastIndexOf(name);
            const scoreAt = lms.calls.findIndex(([, element]) => element === "cmi.core.score.raw");
            assert.ok(last("LMSCommit") > scoreAt, "a commit after the score");
            assert.equal(lms.finishes, 0, "no LMSFinish while the pupil plays on");
            // "Arrêter": LMSFinish once; leaving then finishes nothing more.
            await stop(tab);
            await until(tab, (s) => s.view === "closed", "the closed view");
            assert.equal((await watched(tab)).finishes, 1, "LMSFinish at Arrêter");
            await inPage(tab, () => location.assign("about:blank"));
            await new Promise((done) => setTimeout(done, 500));
            const after = await watched(tab);
            assert.equal(after.finishes, 1, "LMSFinish once");
            assert.deepEqual(after.problems, []);
            noErrors();
            return `90, completed, ${QuestionsPerGame} interactions, LMSFinish once`;
        },
    );

    await steps.Run("leaving the platform's page finishes the session once", async () => {
        await tab.Goto(platform.url);
        await playGame(tab, [2, 3, 4], []);
        await inPage(tab, () => location.assign("about:blank"));
        const end = Date.now() + 5000;
        let lms = await watched(tab);
        while (lms.finishes === 0 && Date.now() < end) {
            await new Promise((done) => setTimeout(done, 50));
            lms = await watched(tab);
        }
        assert.equal(lms.finishes, 1, "LMSFinish at leaving");
        assert.deepEqual(lms.problems, []);
        noErrors();
    });

    await steps.Run(
        "an API that refuses every value: the game plays to its end, and each value is asked once",
        async () => {
            await tab.Goto(`${platform.url}?refuse=1`);
            await playGame(tab, [6, 7, 8], [1]);
            await inPage(tab, () =>
                document.querySelector('input[name="choice"][value="1"]').click(),
            );
            await inPage(tab, () => document.getElementById("BitBtn1-end").click());
            await playGame(tab, [6, 7, 8], []);
            const sets = (await watched(tab)).calls.filter(([call]) => call === "LMSSetValue");
            const families = sets.map(([, element]) => element.replace(/\.\d+\./, ".n."));
            assert.equal(new Set(families).size, families.length, `asked again: ${families}`);
            noErrors();
        },
    );

    await steps.Run("with the teacher's bilan, the name comes from the platform's", async () => {
        const parameters = `#choix=${digitsOf([6, 7, 8])}&options=00001`;
        await tab.Goto(
            `${platform.url}?student=${encodeURIComponent("Dupont, Léa")}&parameters=${encodeURIComponent(parameters)}`,
        );
        await playGame(tab, [6, 7, 8], []);
        const end = await until(tab, (s) => s.nameAsked, "the name asked");
        assert.equal(end.name, "Léa");
        noErrors();
    });

    await steps.Run("without a platform, the launch page plays a game", async () => {
        await tab.Goto(`${platform.content}${platform.launch}`);
        await playGame(tab, [6, 7, 8], [5], false);
        noErrors();
    });

    if (engine === "chromium")
        await steps.Run(
            "the class dialog's package: checked as XML, its tables ticked in the platform",
            async () => {
                const { Serve: ServePage } = await import("./server.mjs");
                const site = await ServePage(folder);
                await tab.Goto(`${site.url}#choix=${digitsOf([6, 7, 9])}&options=00001`);
                await until(tab, (s) => s.ready && s.view === "settings", "the page", false);
                // The page's offline copy in place, as on a device that has visited it.
                await tab.page.evaluate(async () => {
                    await navigator.serviceWorker.ready;
                    while (!navigator.serviceWorker.controller)
                        await new Promise((done) => setTimeout(done, 25));
                });
                const makePackage = () =>
                    tab.page.evaluate(async () => {
                        let made;
                        const create = URL.createObjectURL;
                        URL.createObjectURL = (blob) => {
                            made = blob;
                            return create(blob);
                        };
                        if (!document.getElementById("link").open)
                            document.getElementById("share").click();
                        // Once the dialog has fetched what the offline copy keeps of it.
                        await new Promise((done) => setTimeout(done, 500));
                        document.getElementById("link-scorm").click();
                        const until = Date.now() + 10000;
                        while (!made && Date.now() < until)
                            await new Promise((done) => setTimeout(done, 25));
                        URL.createObjectURL = create;
                        return made ? [...new Uint8Array(await made.arrayBuffer())] : null;
                    });
                const zip = await makePackage();
                assert.ok(zip, "a package made");
                // Offline, the same package from the offline copy.
                await tab.context.setOffline(true);
                const offline = await makePackage();
                await tab.context.setOffline(false);
                assert.deepEqual(offline, zip, "the package made offline");
                const made = await Serve(Uint8Array.from(zip));
                const listed = await tab.page.evaluate((manifest) => {
                    const xml = new DOMParser().parseFromString(manifest, "application/xml");
                    if (xml.querySelector("parsererror")) return null;
                    const resource = xml.getElementsByTagName("resource")[0];
                    return {
                        schemaversion: xml.getElementsByTagName("schemaversion")[0].textContent,
                        title: xml.getElementsByTagName("title")[0].textContent,
                        scormtype: resource.getAttribute("adlcp:scormtype"),
                        launch: resource.getAttribute("href"),
                        parameters: xml.getElementsByTagName("item")[0].getAttribute("parameters"),
                        files: [...resource.getElementsByTagName("file")].map((f) =>
                            f.getAttribute("href"),
                        ),
                        organizations: xml.getElementsByTagName("organization").length,
                        mastery: xml.getElementsByTagName("adlcp:masteryscore").length,
                    };
                }, made.manifest);
                assert.ok(listed, "the manifest is XML");
                assert.equal(listed.schemaversion, "1.2");
                assert.equal(listed.title, "Numora – tables de multiplication de 6, 7 et 9");
                assert.equal(listed.scormtype, "sco");
                assert.equal(listed.organizations, 1);
                assert.equal(listed.mastery, 0);
                assert.equal(listed.parameters, `#choix=${digitsOf([6, 7, 9])}&options=00001`);
                assert.ok(listed.files.includes(listed.launch), "the launch file is listed");
                assert.deepEqual(
                    [...listed.files].sort(),
                    Object.keys(made.files)
                        .filter((name) => name !== "imsmanifest.xml")
                        .sort(),
                    "every file listed, and every file listed there",
                );
                await tab.Goto(made.url);
                const shown = await until(
                    tab,
                    (s) => s.ready && s.view === "settings",
                    "the package's page",
                );
                assert.deepEqual(
                    shown.ticked.sort((a, b) => a - b),
                    [6, 7, 9],
                    "the dialog's tables ticked inside the platform",
                );
                await tab.page.setViewportSize({ width: 1366, height: 768 });
                await tab.Screenshot(join(out, "scorm-platform.png"));
                writeFileSync(join(out, "numora-scorm-class.zip"), Uint8Array.from(zip));
                await made.close();
                await site.close();
                return `${zip.length} bytes, ${listed.files.length} files: ${listed.files.join(" ")}`;
            },
        );
} finally {
    await tab.Close();
    await platform.close();
    await browser.Close();
}
