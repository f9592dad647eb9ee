// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a line for every bell rung on the X display, as XKB reports it: under wine,
// MessageBeep rings the X bell, so the Windows program's system sounds can be counted.
// Prints "listening" once it listens; runs until it is killed.
#include <X11/XKBlib.h>
#include <cstdio>

int main()
{
    int event, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display* display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr);
    if (!display) {
        std::fputs("bells: no X display with XKB\n", stderr);
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::puts("listening");
    std::fflush(stdout);
    for (;;) {
        XEvent next;
        XNextEvent(display, &next);
        if (next.type == event
            && reinterpret_cast<XkbAnyEvent*>(&next)->xkb_type == XkbBellNotify) {
            std::puts("bell");
            std::fflush(stdout);
        }
    }
}
