// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsFile.h"

#include <array>

namespace settings {

// The pupil's choice as plain data: one flag per toggle number, kept apart from any
// window, so that it can be saved when the windows are already gone.
class Choice : public Toggles {
public:
    bool HasToggle(int number) const override { return IsToggle(number); }
    bool IsTicked(int number) const override { return HasToggle(number) && ticked[number]; }
    void SetTicked(int number, bool value) override
    {
        if (HasToggle(number))
            ticked[number] = value;
    }
    bool operator==(const Choice& other) const { return ticked == other.ticked; }

private:
    std::array<bool, ToggleCount + 1> ticked {};
};

}
