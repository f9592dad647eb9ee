// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/OptionRules.h"
#include "settings/Choice.h"

#include <optional>
#include <string>
#include <string_view>

// The teacher's last sheet, kept until the next one is printed so that its answers can be
// printed on another day: the class link's choice it was drawn from, then its questions,
// one a line ("choix=0111…", "7x8=", …). The desktop keeps it in SheetFileName beside the
// settings file, the page under a key of its own.
namespace settings {

std::string KeptSheetText(const Choice& choice, const quiz::Sheet& sheet);

// The sheet the text holds, its answers worked out again; nothing for a text of another
// form: no choice, a question that its tables do not have, not QuestionsPerGame
// questions. Lines may end in CR LF or LF.
std::optional<quiz::Sheet> ReadKeptSheet(std::string_view text);

}
