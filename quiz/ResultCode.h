// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A game's result as a pupil's device hands it to the teacher's, through a QR code of the
// page's address with "#bilan=" and the result's code.
namespace quiz {

// A question missed, with the answer the pupil gave: "7x8=" and 54.
struct Miss {
    std::string Question;
    int Typed = 0;
    bool operator==(const Miss&) const = default;
};

struct GameResult {
    // Drawn at random for each game: the same game shown twice counts once.
    std::uint32_t Id = 0;
    ChosenTables Tables;
    int Score = 0;
    // In the order they were asked; QuestionsPerGame less the score of them.
    std::vector<Miss> Mistakes;
    // The pupil's first name or number (PupilName.h), or empty: a result with no name.
    std::string Name;
};

// The code of a result: a version, then the fields that version knows, as bits written in
// the 64 characters of base64url (A-Z a-z 0-9 - _), which a URL carries as they are.
// Version 1 holds the game; version 2, written now, the pupil's name after it, in UTF-8.
// A result of 20 mistakes takes 76 characters, and 140 with a name of 24 accented letters.
std::string ResultCode(const GameResult& result);

// The result of a code, or nothing for a code cut short, foreign or inconsistent (a
// question of a table not chosen, a right answer counted as missed, too many or too few
// mistakes for the score, a name that PupilName would not give). A version-1 code is a
// result with no name. A later version is read as far as this one knows it: its first
// fields are this version's, and what it adds after them is left.
std::optional<GameResult> ResultOfCode(std::string_view code);

}
