// SPDX-License-Identifier: GPL-3.0-or-later
#include "Endings.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdlib>

namespace ui {

namespace {

    // exit() reaches no object: the one Endings of the run is found here.
    Endings* running = nullptr;

}

Endings::Endings(std::function<void()> end, std::function<void()> lastSave)
    : end(std::move(end))
    , lastSave(std::move(lastSave))
{
    running = this;
    static const bool registered = std::atexit(&Endings::AtExit) == 0;
    Q_UNUSED(registered);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager&) { this->end(); });
    WatchSignals();
}

Endings::~Endings() { running = nullptr; }

void Endings::AtExit()
{
    if (running && running->lastSave)
        running->lastSave();
}

}
