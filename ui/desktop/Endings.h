// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace ui {

// The ways a program is ended from outside, none of which may lose the pupil's choice:
// - SIGTERM, SIGHUP and SIGINT (shutdown, a closed terminal, Ctrl+C) call `end`: the
//   settings window closes, saves and the program quits;
// - a session logout calls `save` and leaves the ending to the session manager;
// - a lost display makes the toolkit end the process at once with exit(): `save` then
//   writes the choice, which it keeps apart from the windows.
// One instance, for the run of main(); past it nothing is done, and the signals do again
// what they did before.
class Endings final : public QObject {
public:
    Endings(std::function<void()> end, std::function<void()> save);
    ~Endings() override;
    Endings(const Endings&) = delete;
    Endings& operator=(const Endings&) = delete;

    // A logout: the choice is saved, and only that. The session manager may still cancel
    // the logout, and it ends the program itself when it goes on.
    void SessionEnding();

private:
    // Signals on POSIX; nothing to watch on Windows, where a logout is a session end.
    void WatchSignals();
    void UnwatchSignals();
    static void AtExit();

    std::function<void()> end;
    std::function<void()> save;
};

}
