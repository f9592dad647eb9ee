// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Facts.h"
#include "quiz/Operation.h"
#include "settings/Facts.h"

#include <cstddef>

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

// The last box, the last table of the last operation: the settings file's line count.
inline constexpr int ToggleCount = TableToggle(quiz::Operations.back(), quiz::LastTable);
// The settings file's size: a "1" or a "0" and a line end for each box.
inline constexpr std::size_t SettingsFileSize
    = static_cast<std::size_t>(ToggleCount) * (1 + LineEnd.size());
static_assert(SettingsFileSize == 87, "the settings file keeps its 87 bytes");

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
