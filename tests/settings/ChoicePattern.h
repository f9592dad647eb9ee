// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsText.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

// A choice written as "1" or "0" for toggles 1 to 29, and "-" for the numbers without a
// box: it reads like the file.
inline QString Pattern(const settings::Choice& choice)
{
    QString pattern;
    for (int k = 1; k <= settings::ToggleCount; ++k)
        pattern += !choice.HasToggle(k) ? '-' : choice.IsTicked(k) ? '1' : '0';
    return pattern;
}

// "1" for these toggle numbers, "0" for the others, as a pattern.
inline QString Ticked(std::initializer_list<int> toggles)
{
    QString pattern(settings::ToggleCount, '0');
    for (const int k : toggles)
        pattern[k - 1] = '1';
    return pattern;
}

// The settings file of a pattern: a line of "1" or "0" for each of its characters, each
// ended as the file ends its lines.
inline QByteArray Lines(const QString& pattern)
{
    QByteArray bytes;
    for (const QChar c : pattern) {
        bytes += c == '1' ? '1' : '0';
        bytes += QByteArray(settings::LineEnd.data(), qsizetype(settings::LineEnd.size()));
    }
    return bytes;
}

inline settings::Choice ChoiceOf(const QString& pattern)
{
    settings::Choice choice;
    for (int k = 1; k <= settings::ToggleCount; ++k)
        choice.SetTicked(k, pattern.at(k - 1) == '1');
    return choice;
}
