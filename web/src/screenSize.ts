// SPDX-License-Identifier: GPL-3.0-or-later
// A large screen, such as a class's whiteboard, shows the views larger: one rem grows
// with the screen beyond a Chromebook's 1366 x 768. The screen's size, unlike the
// window's, does not change with the browser's zoom, which therefore still multiplies
// every size of the page.
const chromebook = { width: 1366, height: 768 };

export function followScreenSize(): void {
    const root = document.documentElement;
    const follow = () => {
        const scale = Math.max(
            1,
            Math.min(screen.width / chromebook.width, screen.height / chromebook.height),
        );
        root.style.setProperty("--screen-scale", scale.toFixed(3));
    };
    follow();
    window.addEventListener("resize", follow);
}
