// SPDX-License-Identifier: GPL-3.0-or-later
// The questions read aloud, when the teacher turned that on, by the browser's own speech
// synthesis in a French voice; where the browser has none, nothing is said.
//
// Never over a screen reader, which says each question itself. A page cannot know that
// one runs, so it reads aloud for a pupil who points and not for one who moves through
// the page with the keyboard, as a pupil who cannot see the screen does: a press of a
// mouse, a pen or a finger on one of the page's controls turns reading on; Tab, which
// moves from control to control, turns it off. A click into the window that only gives
// it the keyboard is on no control, and changes nothing.

let pointing = false;
window.addEventListener(
    "pointerdown",
    (event) => {
        const target = event.target as Element | null;
        if (event.isTrusted && target?.closest("button, input, label")) pointing = true;
    },
    { capture: true },
);
window.addEventListener(
    "keydown",
    (event) => {
        if (event.key === "Tab") pointing = false;
    },
    { capture: true },
);

function frenchVoice(): SpeechSynthesisVoice | undefined {
    return speechSynthesis.getVoices().find((voice) => voice.lang.toLowerCase().startsWith("fr"));
}

function say(text: string): void {
    const voice = frenchVoice();
    if (!voice) return;
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.voice = voice;
    utterance.lang = voice.lang;
    speechSynthesis.cancel();
    speechSynthesis.speak(utterance);
}

// What waits for a browser that lists its voices late: the last text only, which is the
// question on screen. Those asked before it are not said once the voices come, after the
// pupil has moved on.
let waiting: string | null = null;

// Says the text in place of anything still being said.
export function readAloud(text: string): void {
    if (!pointing || !("speechSynthesis" in window)) return;
    if (speechSynthesis.getVoices().length > 0) {
        waiting = null;
        say(text);
        return;
    }
    if (waiting === null) {
        speechSynthesis.addEventListener(
            "voiceschanged",
            () => {
                if (waiting !== null) say(waiting);
                waiting = null;
            },
            { once: true },
        );
    }
    waiting = text;
}
