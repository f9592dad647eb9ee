// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// A window's control found by its object name ("Edit1", "BitBtn1"); a name that no
// control of that type has ends the test run, naming it.
template <class Control> Control* Child(const QObject* window, const QString& name)
{
    auto* const control = window->findChild<Control*>(name);
    if (!control)
        qFatal("%s has no %s", qPrintable(window->objectName()), qPrintable(name));
    return control;
}
