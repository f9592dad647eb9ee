// SPDX-License-Identifier: GPL-3.0-or-later
// The two verdict sounds, the desktop's own WAV files, played through Web Audio. The
// audio context is made once a game with sound starts, after the pupil's click or key
// (a browser starts a page's audio only after one), and in a moment of its own: making
// it can take a tenth of a second, which would hold back the first question. A browser
// that still holds it suspended (Safari, outside a click or a key) resumes it when a
// verdict sounds, on the pupil's Enter.

type SoundName = "exclamation" | "error";

export class Sounds {
    private context: AudioContext | null = null;
    private readonly buffers = new Map<SoundName, AudioBuffer>();
    private loading: Promise<void> | null = null;

    // addresses: where each sound's WAV file is, a file of the site or a data: address.
    constructor(private readonly addresses: Record<SoundName, string>) {}

    // A game with sound is starting: make the context and decode both sounds in the next
    // task, so that none waits later.
    prepare(): void {
        this.loading ??= new Promise<void>((begin) => setTimeout(begin)).then(() => this.load());
    }

    // Plays at once, or as soon as the sounds are decoded when a game has just started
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

    private async load(): Promise<void> {
        try {
            const context = (this.context ??= new AudioContext());
            await Promise.all(
                (Object.keys(this.addresses) as SoundName[]).map(async (name) => {
                    const bytes = await bytesAt(this.addresses[name]);
                    this.buffers.set(name, await context.decodeAudioData(bytes));
                }),
            );
        } catch {
            // No sound on this device: the game goes on in silence, and the next start
            // tries again.
            this.loading = null;
        }
    }
}

async function bytesAt(address: string): Promise<ArrayBuffer> {
    const base64 = "base64,";
    if (address.startsWith("data:")) {
        const text = atob(address.slice(address.indexOf(base64) + base64.length));
        return Uint8Array.from(text, (c) => c.charCodeAt(0)).buffer;
    }
    const response = await fetch(address);
    return response.arrayBuffer();
}
