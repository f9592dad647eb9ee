// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"

#include <QList>

// The tables chosen, by operation: ChosenOf({ 6, 7 }, {}, { 9 }).
inline quiz::ChosenTables ChosenOf(
    const QList<int>& mult, const QList<int>& add = {}, const QList<int>& sub = {})
{
    // The table number is itself the index, so 7 in mult sets MultChosen[7]; a table listed twice
    // sets the same flag again.
    quiz::ChosenTables chosen;
    for (int n : mult)
        chosen.MultChosen[n] = true;
    for (int n : add)
        chosen.AddChosen[n] = true;
    for (int n : sub)
        chosen.SubChosen[n] = true;
    return chosen;
}
