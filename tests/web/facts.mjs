// SPDX-License-Identifier: GPL-3.0-or-later
// The game's facts for the browser tests, as the build writes them from data/facts.ini
// (cmake/facts.cmake), by the names they have there: { QuestionsPerGame: 20, GameTitle:
// "Numora - Jeu", … }. A test is given its build's (NUMORA_FACTS_JSON); a run by hand
// reads build/'s.
import { readFileSync } from "node:fs";

export function ReadFacts() {
    const path =
        process.env.NUMORA_FACTS_JSON ??
        new URL("../../build/generated/facts.json", import.meta.url).pathname;
    return JSON.parse(readFileSync(path, "utf8"));
}
