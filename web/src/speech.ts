// SPDX-License-Identifier: GPL-3.0-or-later
// The questions read aloud, when the teacher turned that on, by the browser's own speech
// synthesis in a French voice; where the browser has none, nothing is said.
//
// Never over a screen reader, which says each question itself: a page cannot know that
// one runs, so it reads aloud only for a pupil who points. A press of a mouse, a pen or
// a finger on the page turns reading on; until then (a pupil on the keyboard alone, as a
// blind pupil plays) the page says nothing of its own.

let pointing = false;
window.addEventListener(
    "pointerdown",
    (event) => {
        if (event.isTrusted) pointing = true;
    },
    { capture: true },
);

function frenchVoice(): SpeechSynthesisVoice | undefined {
    return speechSynthesis.getVoices().find((voice) => voice.lang.toLowerCase().startsWith("fr"));
}

// Says the text in place of anything still being said; a browser that lists its voices
// late is waited for once.
export function readAloud(text: string): void {
    if (!pointing || !("speechSynthesis" in window)) return;
    const say = () => {
        const voice = frenchVoice();
        if (!voice) return;
        const utterance = new SpeechSynthesisUtterance(text);
        utterance.voice = voice;
        utterance.lang = voice.lang;
        speechSynthesis.cancel();
        speechSynthesis.speak(utterance);
    };
    if (speechSynthesis.getVoices().length > 0) say();
    else speechSynthesis.addEventListener("voiceschanged", say, { once: true });
}
