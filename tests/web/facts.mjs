// SPDX-License-Identifier: GPL-3.0-or-later
// The game's facts of data/facts.ini, for the browser tests, by the names they have there:
// { QuestionsPerGame: 20, GameTitle: "Numora - Jeu", … }. A value of digits is a number;
// in a text, \r and \n stand for a carriage return and a line feed.
import { readFileSync } from "node:fs";

export function ReadFacts(sourceDir = new URL("../..", import.meta.url).pathname) {
    const facts = {};
    const text = readFileSync(`${sourceDir}/data/facts.ini`, "utf8");
    for (const line of text.split("\n")) {
        const fact = line.match(/^([A-Za-z]+) = (.+)$/);
        if (!fact) continue;
        const [, name, value] = fact;
        facts[name] = /^[0-9]+$/.test(value)
            ? Number(value)
            : value.replaceAll("\\r", "\r").replaceAll("\\n", "\n");
    }
    return facts;
}
