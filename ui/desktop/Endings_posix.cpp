// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Endings.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {

    constexpr std::array WatchedSignals { SIGTERM, SIGHUP, SIGINT };

    // The self-pipe: the handler may do nothing but write to its writing end.
    int signalPair[2] = { -1, -1 };
    // What each watched signal did before, put back when the watch ends.
    std::array<struct sigaction, WatchedSignals.size()> previous {};

    void OnSignal(int)
    {
        // The interrupted code may be about to read errno (the settings file's save does).
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const auto ignored = ::write(signalPair[0], &byte, 1);
        errno = saved;
    }

}

void Endings::WatchSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPair[1], bytes, sizeof bytes) > 0) { }
        end();
    });
    struct sigaction action = {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
        ::sigaction(WatchedSignals[i], &action, &previous[i]);
}

void Endings::UnwatchSignals()
{
    if (signalPair[0] < 0)
        return;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
        ::sigaction(WatchedSignals[i], &previous[i], nullptr);
    delete findChild<QSocketNotifier*>();
    for (int& end : signalPair) {
        ::close(end);
        end = -1;
    }
}

}
