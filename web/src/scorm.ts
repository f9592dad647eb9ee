// SPDX-License-Identifier: GPL-3.0-or-later
// The page inside a school's learning platform (SCORM 1.2: Moodle, Éléa): the platform's
// API found as the SCORM run-time asks, in the page's parents, then in its opener; each
// game's values handed over as the core writes them (quiz/Scorm.h), then committed; the
// session finished once. A platform that refuses a value, or goes away, never stops the
// game: what it refused is not asked of it again.

// SCORM 1.2's API, as the platform puts it on a window: every value is a string, and a
// call answers "true" or "false".
export interface Scorm12Api {
    LMSInitialize(empty: ""): string;
    LMSFinish(empty: ""): string;
    LMSGetValue(element: string): string;
    LMSSetValue(element: string, value: string): string;
    LMSCommit(empty: ""): string;
    LMSGetLastError(): string;
}

// How far up the parents the run-time looks: the depth its own discovery allows.
const LargestDepth = 7;

function apiOf(candidate: Window | null): Scorm12Api | null {
    try {
        const api = (candidate as (Window & { API?: Scorm12Api }) | null)?.API;
        return api && typeof api.LMSInitialize === "function" ? api : null;
    } catch {
        // A parent of another origin, which the page may not look into.
        return null;
    }
}

// The nearest API in the window's parents, at most LargestDepth of them up.
function apiAbove(start: Window | null): Scorm12Api | null {
    let current = start;
    for (let depth = 0; current && depth <= LargestDepth; ++depth) {
        const api = apiOf(current);
        if (api) return api;
        if (current.parent === current) break;
        current = current.parent;
    }
    return null;
}

export function findScormApi(): Scorm12Api | null {
    let opener: Window | null = null;
    try {
        opener = window.opener as Window | null;
    } catch {
        opener = null;
    }
    return apiAbove(window.parent === window ? null : window.parent) ?? apiAbove(opener);
}

// An element's family, its interaction's number left out: "cmi.interactions.n.latency".
const familyOf = (element: string) => element.replace(/\.\d+\./, ".n.");

export class ScormSession {
    private finished = false;
    private games = 0;
    private interactions = 0;
    // The families of elements the platform refused: not set again.
    private readonly refused = new Set<string>();
    private readonly started = performance.now();

    private constructor(private api: Scorm12Api | null) {}

    // A session once the platform has taken LMSInitialize; none where it refused it. The
    // interactions go on from those the platform already holds of this attempt.
    static start(api: Scorm12Api): ScormSession | null {
        const session = new ScormSession(api);
        if (session.call((platform) => platform.LMSInitialize("")) !== "true") return null;
        const count = Number.parseInt(session.get("cmi.interactions._count"), 10);
        session.interactions = Number.isInteger(count) && count > 0 ? count : 0;
        return session;
    }

    // The platform's name for the pupil, "Dupont, Léa", or "".
    studentName(): string {
        return this.get("cmi.core.student_name");
    }

    // A game's values, from the core: the game's number and its first interaction's are
    // this session's; then one commit.
    gameEnded(
        values: (game: number, firstInteraction: number, sessionMs: number) => [string, string][],
    ): void {
        if (this.finished || this.api === null) return;
        this.games += 1;
        const written = values(this.games, this.interactions, performance.now() - this.started);
        for (const [element, value] of written) this.set(element, value);
        this.interactions += written.filter(([element]) => element.endsWith(".id")).length;
        this.call((api) => api.LMSCommit(""));
    }

    // The end of the session: the pupil stopped, or the page is gone for good. Once.
    finish(): void {
        if (this.finished) return;
        this.finished = true;
        this.call((api) => api.LMSFinish(""));
        this.api = null;
    }

    private get(element: string): string {
        const value = this.call((api) => api.LMSGetValue(element));
        return typeof value === "string" ? value : "";
    }

    private set(element: string, value: string): void {
        const family = familyOf(element);
        if (this.refused.has(family)) return;
        if (this.call((api) => api.LMSSetValue(element, value)) !== "true")
            this.refused.add(family);
    }

    // A call to the platform, and its last error read; a platform that throws is gone.
    private call(make: (api: Scorm12Api) => string): string | null {
        const api = this.api;
        if (api === null) return null;
        try {
            const answer = String(make(api));
            api.LMSGetLastError();
            return answer;
        } catch {
            this.api = null;
            return null;
        }
    }
}
