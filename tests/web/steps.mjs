// SPDX-License-Identifier: GPL-3.0-or-later
// Named steps of a proof, run in order: the first that fails ends the run. The run
// closes on a line "N passed, N failed".
export function Steps(prefix = "") {
    let passed = 0;
    let failed = 0;
    return {
        async Run(name, step) {
            if (failed) return;
            try {
                await step();
                ++passed;
                console.log(`ok: ${prefix}${name}`);
            } catch (error) {
                ++failed;
                console.log(`FAILED: ${prefix}${name}\n${error.stack ?? error}`);
            }
        },
        Close() {
            console.log(`${passed} passed, ${failed} failed`);
            process.exitCode = failed ? 1 : 0;
        },
    };
}
