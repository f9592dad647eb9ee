// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"
#include "settings/Choice.h"

namespace settings {

// The tables ticked in a choice, as the game takes them at OK.
inline quiz::ChosenTables TablesOf(const Choice& choice)
{
    quiz::ChosenTables tables;
    for (const Operation operation : quiz::Operations) {
        for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
            tables.Of(operation)[n] = choice.IsTicked(TableToggle(operation, n));
    }
    return tables;
}

}
