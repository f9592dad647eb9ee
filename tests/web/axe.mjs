// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core's WCAG 2.2 AA rules on the page as it stands, in Chromium, which lets a test's
// script past the page's policy.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const axeSource = readFileSync(
    createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
    "utf8",
);

export async function Axe(tab, what) {
    if (!(await tab.Evaluate(() => "axe" in window)))
        await tab.Evaluate((code) => (0, eval)(code), axeSource);
    const violations = await tab.Evaluate(async () => {
        const { violations } = await window.axe.run(document, {
            runOnly: {
                type: "tag",
                values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"],
            },
        });
        return violations.map((v) => `${v.id} ${v.nodes.map((n) => n.target).join(" ")}`);
    });
    assert.deepEqual(violations, [], what);
}
