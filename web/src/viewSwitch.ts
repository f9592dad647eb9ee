// SPDX-License-Identifier: GPL-3.0-or-later
// One view on screen at a time: the settings, the game, the end, the closing view that
// stands for the end of the desktop program (a page cannot close itself), and the
// teacher's bilan.
export class ViewSwitch {
    private readonly views = [...document.querySelectorAll<HTMLElement>(".view")];

    // Shows a view, whose control the caller then focuses at once: Firefox tells a screen
    // reader of a focus given to a control it has not yet put in its tree once it has, so
    // the first question waits for no frame. The view that goes is unseen, cannot be
    // pressed and is out of the tab order at once, but stays in the tree a moment longer:
    // Orca 43 follows a focus taken away with its view to a control of its own choosing,
    // silently, and would then say nothing when the page gives that control the focus;
    // Firefox may tell of the view removed before the focus moved a frame earlier, and a
    // busy Orca handles the two late.
    show(view: HTMLElement): void {
        const leaving = this.views.filter((other) => other !== view && !other.hidden);
        // Back before it had gone.
        if (view.classList.contains("leaving")) leave(view, false);
        view.hidden = false;
        document.title = view.dataset.title!;
        for (const other of leaving) leave(other, true);
        setTimeout(() => {
            for (const other of leaving) {
                if (!other.classList.contains("leaving")) continue;
                leave(other, false);
                other.hidden = true;
            }
        }, 250);
    }
}

// On screen, or going: unseen, out of the tab order.
export function isGoing(view: HTMLElement): boolean {
    return view.hidden || view.classList.contains("leaving");
}

function leave(view: HTMLElement, leaving: boolean): void {
    view.classList.toggle("leaving", leaving);
    for (const control of view.querySelectorAll<HTMLElement>("button, input")) {
        if (leaving) control.tabIndex = -1;
        else control.removeAttribute("tabindex");
    }
}
