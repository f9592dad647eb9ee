// SPDX-License-Identifier: GPL-3.0-or-later
// The closing view, which stands for the end of the desktop program (a page cannot close
// itself): the choice is kept, and "Rejouer" goes back to the settings.
export class ClosedView {
    readonly element = document.getElementById("closed")!;
    private readonly again = document.getElementById("again")!;

    bindAgain(handler: () => void): void {
        this.again.addEventListener("click", handler);
    }

    focus(): void {
        this.again.focus();
    }
}
