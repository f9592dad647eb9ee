// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Operation.h"
#include "settings/Facts.h"

// The numbering of the settings window's check boxes, which the settings file follows
// (data/facts.ini): SoundToggle is "Son"; the table of n is n for multiplication, n + 10
// for addition and n + 20 for subtraction (n from 2 to 9), up to ToggleCount. 10, 11, 20
// and 21 have no box.
namespace settings {

using quiz::Operation;

constexpr int TableToggle(Operation operation, int table)
{
    return OperationStride * static_cast<int>(operation) + table;
}

// The numbering of the buttons under the groups, which the windows' and the page's
// controls are named by ("BitBtn2"): "Tout cocher" is 2 + 2 x the operation, "Tout
// décocher" the next; 1 is OK.
constexpr int GroupButton(Operation operation, bool ticks)
{
    return 2 + 2 * static_cast<int>(operation) + (ticks ? 0 : 1);
}

// True for the numbers that have a box.
constexpr bool IsToggle(int number)
{
    return number == SoundToggle
        || (number >= 2 && number <= ToggleCount && number % OperationStride >= 2);
}

}
