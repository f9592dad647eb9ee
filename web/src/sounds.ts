// SPDX-License-Identifier: GPL-3.0-or-later
// The two verdict sounds, the desktop's own, made by a module of their own
// (web/core/Sounds.cpp), played through Web Audio. The module is loaded and the audio
// context made once a game with sound starts, after the pupil's click or key (a browser
// starts a page's audio only after one), and in a moment of their own: making the context
// can take a tenth of a second, which would hold back the first question. A browser that
// still holds it suspended (Safari, outside a click or a key) resumes it when a verdict
// sounds, on the pupil's Enter.

import type { SoundEntry, VerdictSoundName as SoundName } from "numora-boundary";
import { loadModule, withText, type ModuleMemory } from "./modules";

// The module's entries (web/core/Boundary.h), and emscripten's memory.
interface SoundModule extends SoundEntry, ModuleMemory {
    HEAP32: Int32Array;
    HEAPF32: Float32Array;
}

const Names: SoundName[] = ["exclamation", "error"];

// The sound's samples, from -1 to 1.
function samplesOf(module: SoundModule, name: SoundName): Float32Array<ArrayBuffer> {
    return withText(module, name, 4, (nameAt, countAt) => {
        const samplesAt = module._numora_sound(nameAt, countAt);
        const count = module.HEAP32[countAt / 4];
        return module.HEAPF32.slice(samplesAt / 4, samplesAt / 4 + count);
    });
}

export class Sounds {
    private context: AudioContext | null = null;
    private readonly buffers = new Map<SoundName, AudioBuffer>();
    private loading: Promise<void> | null = null;

    // The module's script, or null on the one-file page, which defines the module.
    constructor(private readonly source: string | null) {}

    // A game with sound is starting: load the module, make the context and both sounds in
    // the next task, so that none waits later.
    prepare(): void {
        this.loading ??= new Promise<void>((begin) => setTimeout(begin))
            .then(() => loadModule<SoundModule>("NumoraSounds", this.source))
            .then(
                (module) => this.load(module),
                () => {
                    this.loading = null;
                },
            );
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

    private load(module: SoundModule): void {
        try {
            const context = (this.context ??= new AudioContext());
            for (const name of Names) {
                const samples = samplesOf(module, name);
                const buffer = context.createBuffer(1, samples.length, module._numora_sound_rate());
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
