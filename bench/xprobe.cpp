// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a program from outside, through the X server only:
//   xprobe start COLOUR TITLE -- COMMAND...   ms from starting COMMAND to its window
//                                              TITLE mapped and painted in COLOUR (rrggbb),
//                                              and the resident KiB of COMMAND then
//   xprobe answers GAME VERDICT... -n N        N times: type 7 in window GAME, then
//                                              Enter; prints ms from the Enter key
//                                              press to a VERDICT window mapped, then
//                                              dismisses it with Enter; with -t FILE,
//                                              also writes the monotonic time of each
//                                              Enter press, in ns, to FILE
// Titles match by prefix. Keys are real X events (XTest).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "xprobe: %s\n", what);
    std::exit(1);
}

std::string Title(Display* display, Window window)
{
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

bool Matches(const std::string& title, const std::vector<std::string>& prefixes)
{
    for (const auto& prefix : prefixes) {
        if (title.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// Waits for the first event for which found() gives a window.
template <class Found> Window WaitFor(Display* display, Found found, const char* what)
{
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (const Window window = found(event))
                return window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::fprintf(stderr, "xprobe: timed out waiting for %s\n", what);
    std::exit(1);
}

// A top-level window whose title matches is mapped.
Window WaitForMap(Display* display, const std::vector<std::string>& prefixes)
{
    return WaitFor(
        display,
        [&](const XEvent& event) {
            return event.type == MapNotify && Matches(Title(display, event.xmap.window), prefixes)
                ? event.xmap.window
                : 0;
        },
        prefixes.front().c_str());
}

// This window is unmapped (its title may already be gone).
void WaitForUnmap(Display* display, Window window)
{
    WaitFor(
        display,
        [&](const XEvent& event) {
            return event.type == UnmapNotify && event.xunmap.window == window ? window : 0;
        },
        "a window to close");
}

Window FindMapped(Display* display, const std::vector<std::string>& prefixes)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes)
            && attributes.map_state == IsViewable && Matches(Title(display, children[i]), prefixes))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

unsigned long PixelAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

void Key(Display* display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void Focus(Display* display, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    // Let the program take in the focus change before the first key.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// VmRSS of a process, in KiB.
long ResidentKiB(pid_t pid)
{
    std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
            break;
    std::fclose(status);
    return kib;
}

int Start(Display* display, char** argv)
{
    const unsigned long colour = std::strtoul(argv[0], nullptr, 16);
    const std::vector<std::string> title { argv[1] };
    char** command = argv + 3;
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    const Window window = WaitForMap(display, title);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    // Painted when both corners of the client area show the window's own colour.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (PixelAt(display, window, 2, 2) != colour
        || PixelAt(display, window, attributes.width - 3, attributes.height - 3) != colour) {
        if (Clock::now() > deadline)
            Fail("the window was never painted");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double millis = Millis(begin, Clock::now());
    std::printf("%.2f %ld\n", millis, ResidentKiB(child));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 0;
}

int Answers(Display* display, int argc, char** argv)
{
    const std::vector<std::string> game { argv[0] };
    std::vector<std::string> verdicts;
    int count = 20;
    std::FILE* presses = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            count = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "-t") == 0 && i + 1 < argc)
            presses = std::fopen(argv[++i], "w");
        else
            verdicts.emplace_back(argv[i]);
    }
    for (int k = 0; k < count; ++k) {
        Window window = 0;
        for (int tries = 0; tries < 1000 && !window; ++tries) {
            window = FindMapped(display, game);
            if (!window)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!window)
            Fail("no game window");
        Focus(display, window);
        Key(display, XK_7);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (XPending(display)) {
            XEvent stale;
            XNextEvent(display, &stale);
        }
        const auto begin = Clock::now();
        if (presses) {
            std::fprintf(presses, "%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(begin.time_since_epoch())
                        .count()));
            std::fflush(presses);
        }
        Key(display, XK_Return);
        const Window verdict = WaitForMap(display, verdicts);
        std::printf("%.2f\n", Millis(begin, Clock::now()));
        std::fflush(stdout);
        Focus(display, verdict);
        Key(display, XK_Return);
        WaitForUnmap(display, verdict);
    }
    return 0;
}

}

// Windows come and go while they are looked at: a vanished one is simply skipped.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

int main(int argc, char** argv)
{
    XSetErrorHandler(IgnoreErrors);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the display");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    if (argc >= 6 && std::strcmp(argv[1], "start") == 0 && std::strcmp(argv[4], "--") == 0)
        return Start(display, argv + 2);
    if (argc >= 4 && std::strcmp(argv[1], "answers") == 0)
        return Answers(display, argc - 2, argv + 2);
    std::fprintf(stderr,
        "usage: xprobe start COLOUR TITLE -- COMMAND... | xprobe answers GAME VERDICT... [-n N] "
        "[-t FILE]\n");
    return 2;
}
