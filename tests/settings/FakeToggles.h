// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsFile.h"

#include <QString>

#include <array>

// The 25 boxes of the settings window, by toggle number, without any window.
class FakeToggles final : public settings::Toggles {
public:
    bool HasToggle(int number) const override { return settings::IsToggle(number); }
    bool IsTicked(int number) const override { return ticked.at(number); }
    void SetTicked(int number, bool value) override { ticked.at(number) = value; }

    // "1" or "0" for toggles 1 to 29, "-" for the numbers without a box: reads like the file.
    QString Pattern() const
    {
        QString pattern;
        for (int k = 1; k <= settings::ToggleCount; ++k)
            pattern += !HasToggle(k) ? '-' : IsTicked(k) ? '1' : '0';
        return pattern;
    }
    void SetPattern(const QString& pattern)
    {
        for (int k = 1; k <= settings::ToggleCount; ++k) {
            if (HasToggle(k))
                SetTicked(k, pattern.at(k - 1) == '1');
        }
    }

private:
    std::array<bool, settings::ToggleCount + 1> ticked {};
};
