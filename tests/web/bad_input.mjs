// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input never stops the page: a class link of half a megabyte and a megabyte kept
// under the options' key each leave the page starting as with none, at every reload; a
// link from a later version, with more options and parts of its own, opens with today's.
// Then, in Chromium, the page's start fuzzed for a bounded time: random fragments and
// random values under the settings' and the options' keys, each start reaching the
// settings view with nothing thrown.
// usage: node bad_input.mjs chromium|firefox|webkit BUILD_WEB_DIR [FUZZ_SECONDS]
import assert from "node:assert/strict";
import { OpenChromium, OpenFirefox, OpenWebKit } from "./browsers.mjs";
import { Facts, Read, SettingsText, Shown, StorageKey } from "./pupil.mjs";
import { Serve } from "./server.mjs";
import { Steps } from "./steps.mjs";

const [engine, folder, fuzzSeconds = "20"] = process.argv.slice(2);
const open = { chromium: OpenChromium, firefox: OpenFirefox, webkit: OpenWebKit }[engine];
// A page of the site that is not Numora's, from which the storage is written: Numora's
// own would save its choice over it when left.
const server = await Serve(folder, { "/keeper.html": "<!doctype html><title>keeper</title>" });
const browser = await open();
const steps = Steps(`${browser.name}: `);
const tab = await browser.NewTab();
const OptionsKey = `${Facts.SettingsFolderName}/options`;
const digitsOf = (tables) => SettingsText(tables).replaceAll(Facts.LineEnd, "");
const errors = [];
tab.page?.on("pageerror", (error) => errors.push(error.message));

// The page started afresh over what the site keeps: the settings view, and its state.
const start = async (url, kept = {}) => {
    await tab.Goto(`${server.url}keeper.html`);
    await tab.Evaluate((entries) => {
        localStorage.clear();
        for (const [key, value] of entries) localStorage.setItem(key, value);
    }, Object.entries(kept));
    await tab.Goto(url);
    return Shown(tab, "settings");
};
// The line that says which options the class has, or null.
const optionsNote = () =>
    tab.Evaluate(() => {
        const note = document.getElementById("options-note");
        return note.hidden ? null : note.textContent;
    });
const stored = (key) => tab.Evaluate((k) => localStorage.getItem(k), key);

try {
    await steps.Run(
        "a link of half a megabyte is no link: the page starts as with none",
        async () => {
            const state = await start(`${server.url}#choix=${"1".repeat(500000)}`, {
                [StorageKey]: SettingsText([2, 3, 4]),
            });
            assert.deepEqual(state.ticked, [2, 3, 4]);
            assert.equal(await optionsNote(), null);
        },
    );

    await steps.Run(
        "a megabyte under the options' key is no options text, at every start",
        async () => {
            for (let reload = 0; reload < 2; ++reload) {
                const state = await start(server.url, { [OptionsKey]: "1".repeat(1 << 20) });
                assert.equal(state.view, "settings");
                assert.equal(await optionsNote(), null);
            }
        },
    );

    await steps.Run("a later version's link opens with today's options and tables", async () => {
        const later = `${server.url}#choix=${digitsOf([6, 7, 8])}1111111111&classe=CM1&options=1010011&x=1`;
        const state = await start(later);
        assert.deepEqual(state.ticked, [6, 7, 8]);
        assert.equal(
            await optionsNote(),
            "Options de la classe : Montrer la bonne réponse, Lire les questions à voix haute.",
        );
        assert.equal(await stored(OptionsKey), "10100");
    });

    if (engine === "chromium") {
        await steps.Run(`the page's start fuzzed for ${fuzzSeconds} s`, async () => {
            // A small generator of its own, seeded, so that a failure can be replayed.
            let seed = Number(process.env.NUMORA_FUZZ_SEED ?? Date.now() % 1000000);
            const firstSeed = seed;
            const random = (n) => {
                seed = (seed * 1103515245 + 12345) % 2147483648;
                return seed % n;
            };
            const pieces = [
                "choix=",
                "&options=",
                "&",
                "#",
                "0",
                "1",
                "2",
                "%",
                "%2",
                "%26",
                "=",
                "é",
                "\u0000",
                "\ud83d\ude00",
            ];
            const text = () => {
                const lengths = [0, 1, 5, 29, 30, 40, 100, 5000, 200000];
                const length = lengths[random(lengths.length)];
                let made = random(2) ? "choix=" + digitsOf([2, 3, 4]).slice(0, random(40)) : "";
                while (made.length < length) {
                    const piece = pieces[random(pieces.length)];
                    made += piece.repeat(1 + random(length > 1000 ? 1000 : 3));
                }
                return made;
            };
            const until = Date.now() + Number(fuzzSeconds) * 1000;
            let starts = 0;
            while (Date.now() < until) {
                const fragment = text();
                const kept = {};
                if (random(2)) kept[StorageKey] = text();
                if (random(2)) kept[OptionsKey] = text();
                errors.length = 0;
                try {
                    await start(
                        `${server.url}#${encodeURI(fragment).replaceAll("#", "%23")}`,
                        kept,
                    );
                } catch (error) {
                    throw new Error(
                        `seed ${firstSeed}, start ${starts}: fragment of ${fragment.length}, ` +
                            `kept ${JSON.stringify(Object.keys(kept))}: ${error.message}`,
                    );
                }
                assert.deepEqual(errors, [], `seed ${firstSeed}, start ${starts}`);
                const state = await Read(tab);
                assert.equal(state.view, "settings");
                ++starts;
            }
            console.log(
                `Measured: the page's start fuzzed: ${starts} starts in ${fuzzSeconds} s (seed ${firstSeed})`,
            );
        });
    }
} finally {
    await browser.Close();
    await server.close();
}
steps.Close();
