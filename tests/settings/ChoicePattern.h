// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Choice.h"

#include <QString>

// A choice written as "1" or "0" for toggles 1 to 29, and "-" for the numbers without a
// box: it reads like the file.
inline QString Pattern(const settings::Choice& choice)
{
    QString pattern;
    for (int k = 1; k <= settings::ToggleCount; ++k)
        pattern += !choice.HasToggle(k) ? '-' : choice.IsTicked(k) ? '1' : '0';
    return pattern;
}

inline settings::Choice ChoiceOf(const QString& pattern)
{
    settings::Choice choice;
    for (int k = 1; k <= settings::ToggleCount; ++k)
        choice.SetTicked(k, pattern.at(k - 1) == '1');
    return choice;
}
