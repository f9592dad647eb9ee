// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Endings.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdlib>

namespace ui {

namespace {

    // exit() reaches no object: the one Endings of the run is found here.
    Endings* running = nullptr;

}

Endings::Endings(std::function<void()> end, std::function<void()> save)
    : end(std::move(end))
    , save(std::move(save))
{
    running = this;
    static const bool registered = std::atexit(&Endings::AtExit) == 0;
    Q_UNUSED(registered);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Endings::SessionEnding);
    WatchSignals();
}

Endings::~Endings()
{
    UnwatchSignals();
    running = nullptr;
}

void Endings::SessionEnding() { save(); }

void Endings::AtExit()
{
    if (running && running->save)
        running->save();
}

}
