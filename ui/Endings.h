// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace ui {

// The ways a program is ended from outside, each led to the ending a pupil's close
// takes, which saves the settings once:
// - SIGTERM, SIGHUP and SIGINT (shutdown, a closed terminal, Ctrl+C), and a session
//   logout, call `end`: the settings window closes, saves and the program quits;
// - a lost display makes the toolkit end the process at once with exit(): `lastSave`
//   then writes what the boxes last held, unless the settings were saved already.
// One instance, for the run of main(); past it nothing is done.
class Endings final : public QObject {
public:
    Endings(std::function<void()> end, std::function<void()> lastSave);
    ~Endings() override;
    Endings(const Endings&) = delete;
    Endings& operator=(const Endings&) = delete;

private:
    // Signals on POSIX; nothing to watch on Windows, where a logout is a session end.
    void WatchSignals();
    static void AtExit();

    std::function<void()> end;
    std::function<void()> lastSave;
};

}
