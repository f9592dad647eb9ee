// SPDX-License-Identifier: GPL-3.0-or-later
#include "Endings.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {

    // The writing end of the self-pipe: the handler may do nothing but write to it.
    int signalWriter = -1;

    void OnSignal(int)
    {
        const char byte = 1;
        // The socket does not block, so a full one merely drops the byte; those already waiting
        // still wake the notifier.
        [[maybe_unused]] const auto ignored = ::write(signalWriter, &byte, 1);
    }

}

void Endings::WatchSignals()
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
        return;
    signalWriter = pair[0];
    auto* notifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, reader = pair[1]] {
        char bytes[16];
        // Emptied first, or the notifier would fire again for the bytes left. Signals that came
        // together thus make one call of end().
        while (::read(reader, bytes, sizeof bytes) > 0) { }
        end();
    });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once signalWriter is set and its reader is watched, so no signal is written
    // to -1.
    for (const int signal : { SIGTERM, SIGHUP, SIGINT })
        ::sigaction(signal, &action, nullptr);
}

}
