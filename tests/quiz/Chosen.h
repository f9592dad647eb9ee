// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"

#include <QList>

// The tables chosen, by operation: ChosenOf({ 6, 7 }, {}, { 9 }).
inline quiz::ChosenTables ChosenOf(
    const QList<int>& mult, const QList<int>& add = {}, const QList<int>& sub = {})
{
    quiz::ChosenTables chosen;
    // The table's number is itself the index, so { 6, 7 } sets [6] and [7]; order and repeats in
    // the list make no difference.
    for (int n : mult)
        chosen.Of(quiz::Operation::Multiplication)[n] = true;
    for (int n : add)
        chosen.Of(quiz::Operation::Addition)[n] = true;
    // ChosenOf({ 6, 7 }) leaves this list empty, so no subtraction table is set.
    for (int n : sub)
        chosen.Of(quiz::Operation::Subtraction)[n] = true;
    return chosen;
}
