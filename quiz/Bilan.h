// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A game's result as a pupil's device hands it to the teacher's, through a QR code of the
// page's address with "#bilan=" and the result's code; and the class bilan that the
// teacher's device keeps of the results it was shown.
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
};

// The code of a result: a version, then the fields that version knows, as bits written in
// the 64 characters of base64url (A-Z a-z 0-9 - _), which a URL carries as they are. A
// result of 20 mistakes takes 75 characters.
std::string ResultCode(const GameResult& result);

// The result of a code, or nothing for a code cut short, foreign or inconsistent (a
// question of a table not chosen, a right answer counted as missed, too many or too few
// mistakes for the score). A later version is read as far as this one knows it: its first
// fields are this version's, and what it adds after them is left.
std::optional<GameResult> ResultOfCode(std::string_view code);

// The class bilan, kept as a text on the teacher's device: one line per result, in the
// order they were shown, "TIME CODE", where TIME is the page's own stamp (no space).
class ClassBilan {
public:
    struct Entry {
        std::string Time;
        std::string Code;
        GameResult Result;
    };

    // The bilan kept as that text; a line that is no result is left out.
    static ClassBilan FromText(std::string_view text);
    std::string Text() const;

    // Adds a result shown at that time; false when that game is already there.
    bool Add(std::string_view time, std::string_view code, const GameResult& result);

    const std::vector<Entry>& Entries() const { return entries; }

    // How many of the results missed each question of a table that one of them chose:
    // a row per table, in the order of the operations and the tables, each with its eight
    // questions, operand 2 to 9.
    struct Cell {
        std::string Question;
        int Missed = 0;
    };
    struct Row {
        Operation Of;
        int Table = 0;
        std::vector<Cell> Cells;
    };
    std::vector<Row> Grid() const;

    // The results' scores added up, for the average.
    int TotalScore() const;

private:
    std::vector<Entry> entries;
};

}
