// SPDX-License-Identifier: GPL-3.0-or-later
// The game's facts for the browser tests, as the build writes them from data/facts.ini
// (cmake/facts.cmake), by the names they have there: { QuestionsPerGame: 20, GameTitle:
// "Numora - Jeu", … }. A test is given its build's (NUMORA_FACTS_JSON); a run by hand
// reads build/'s.
import { readFileSync } from "node:fs";

function ReadGenerated(variable, name) {
    const path =
        process.env[variable] ?? new URL(`../../build/generated/${name}`, import.meta.url).pathname;
    return JSON.parse(readFileSync(path, "utf8"));
}

export function ReadFacts() {
    return ReadGenerated("NUMORA_FACTS_JSON", "facts.json");
}

// The operations, from the core's table (forms/Operations.cpp): { operations:
// [{ sign, word, group, tickButton, untickButton, toggles: { 2: 2, … } }, …], questions:
// { "7x8=": { answer: 56, toggle: 7 }, … } } (NUMORA_OPERATIONS_JSON, or build/'s).
export function ReadOperations() {
    return ReadGenerated("NUMORA_OPERATIONS_JSON", "operations.json");
}
