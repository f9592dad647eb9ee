// SPDX-License-Identifier: GPL-3.0-or-later
// The two verdict sounds, the desktop's own WAV files, played through Web Audio. A
// browser lets a page start its audio only from a click or a key: the context is made
// on the pupil's first one, and a sound then plays at once, without waiting for anything.

export type SoundName = "exclamation" | "error";

export class Sounds {
    private context: AudioContext | null = null;
    private readonly buffers = new Map<SoundName, AudioBuffer>();
    private loading: Promise<void> | null = null;

    // addresses: where each sound's WAV file is, a file of the site or a data: address.
    constructor(private readonly addresses: Record<SoundName, string>) {
        const wake = () => this.Wake();
        window.addEventListener("pointerdown", wake, { capture: true });
        window.addEventListener("keydown", wake, { capture: true });
    }

    // Called from a click or a key: makes or resumes the audio context.
    Wake(): void {
        if (!this.context) {
            try {
                this.context = new AudioContext();
            } catch {
                return;
            }
        }
        if (this.context.state === "suspended") this.context.resume().catch(() => undefined);
    }

    // A game with sound is starting: decode both sounds now, so that none waits later.
    Prepare(): void {
        this.Wake();
        if (this.loading || !this.context) return;
        const context = this.context;
        this.loading = Promise.all(
            (Object.keys(this.addresses) as SoundName[]).map(async (name) => {
                const bytes = await BytesAt(this.addresses[name]);
                this.buffers.set(name, await context.decodeAudioData(bytes));
            })
        ).then(
            () => undefined,
            () => {
                this.loading = null;
            }
        );
    }

    Play(name: SoundName): void {
        this.Wake();
        const buffer = this.buffers.get(name);
        if (!this.context || !buffer) return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.connect(this.context.destination);
        source.start();
    }
}

async function BytesAt(address: string): Promise<ArrayBuffer> {
    const base64 = "base64,";
    if (address.startsWith("data:")) {
        const text = atob(address.slice(address.indexOf(base64) + base64.length));
        return Uint8Array.from(text, (c) => c.charCodeAt(0)).buffer;
    }
    const response = await fetch(address);
    return response.arrayBuffer();
}
