// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ToggleMap.h"

#include <array>

namespace settings {

// The pupil's choice as plain data, one flag per box of the settings window, addressed by
// toggle number. It is kept apart from any window, so that it can be saved when the
// windows are already gone.
class Choice {
public:
    // False for the numbers that have no box (10, 11, 20, 21, above 29).
    static constexpr bool HasToggle(int number) { return IsToggle(number); }
    bool IsTicked(int number) const { return HasToggle(number) && ticked[number]; }
    void SetTicked(int number, bool value)
    {
        if (HasToggle(number))
            ticked[number] = value;
    }
    bool operator==(const Choice& other) const { return ticked == other.ticked; }

private:
    std::array<bool, ToggleCount + 1> ticked {};
};

}
