// SPDX-License-Identifier: GPL-3.0-or-later
// The two verdict sounds, the desktop's own, made by the core, played through Web Audio. The
// audio context is made once a game with sound starts, after the pupil's click or key
// (a browser starts a page's audio only after one), and in a moment of its own: making
// it can take a tenth of a second, which would hold back the first question. A browser
// that still holds it suspended (Safari, outside a click or a key) resumes it when a
// verdict sounds, on the pupil's Enter.

import type { CoreModule, VerdictSoundName as SoundName } from "./core";

const Names: SoundName[] = ["exclamation", "error"];

export class Sounds {
    private context: AudioContext | null = null;
    private readonly buffers = new Map<SoundName, AudioBuffer>();
    private loading: Promise<void> | null = null;

    constructor(private readonly core: CoreModule) {}

    // A game with sound is starting: make the context and both sounds in the next task, so
    // that none waits later.
    prepare(): void {
        this.loading ??= new Promise<void>((begin) => setTimeout(begin)).then(() => this.load());
    }

    // Plays at once, or as soon as the sounds are made when a game has just started
    // (the error sound of a start with too few tables).
    play(name: SoundName): void {
        const buffer = this.buffers.get(name);
        if (!buffer) {
            this.loading?.then(() => this.buffers.has(name) && this.play(name));
            return;
        }
        const context = this.context!;
        if (context.state === "suspended") context.resume().catch(() => undefined);
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
    }

    private load(): void {
        try {
            const context = (this.context ??= new AudioContext());
            for (const name of Names) {
                const samples = this.core.verdictSound(name);
                const buffer = context.createBuffer(1, samples.length, this.core.soundRate());
                buffer.copyToChannel(samples, 0);
                this.buffers.set(name, buffer);
            }
        } catch {
            // No sound on this device: the game goes on in silence, and the next start
            // tries again.
            this.loading = null;
        }
    }
}
