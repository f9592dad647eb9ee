// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/ResultCode.h"
#include "quiz/Stamp.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The class bilan that the teacher's device keeps of the results it was shown, for the
// school year only.
namespace quiz {

// The results the bilan counts: those shown today, in the last 7 days (today among them),
// or since the school year began.
enum class BilanDays { Today, LastWeek, SchoolYear };
inline constexpr BilanDays AllBilanDays[]
    = { BilanDays::Today, BilanDays::LastWeek, BilanDays::SchoolYear };
// What the bilan counts when it opens.
inline constexpr BilanDays FirstBilanDays = BilanDays::SchoolYear;

// The most characters the kept text may hold. A school year of a class, 600 named
// results, takes 30,000 to 75,000 (a line of 50 to 125 characters each, from no mistake
// to twenty); a browser keeps some 5 million for a site.
inline constexpr std::size_t BilanMaxSize = 512 * 1024;

// The bilan, kept as a text: one line per result, in the order they were shown, "TIME
// CODE", where TIME is the device's stamp (Stamp.h).
class ClassBilan {
public:
    struct Entry {
        std::string Time;
        std::string Code;
        GameResult Result;
        LocalTime When;
    };

    // The bilan kept as that text, its UTC stamps read at the device's offset now; a line
    // that is no result, or has no time, is left out. All it holds is read, even past
    // BilanMaxSize: only a result added later is refused for it.
    static ClassBilan FromText(std::string_view text, int utcOffsetMinutes = 0);
    std::string Text() const;

    // Adds a result shown at that time, unless that game is already there, the time is no
    // stamp, or the bilan would be fuller than BilanMaxSize.
    enum class Adding { Added, Known, Full, NoTime };
    Adding Add(std::string_view time, std::string_view code, const GameResult& result);

    // Takes out the results shown before that day; returns how many.
    std::size_t RemoveBefore(long firstDay);
    // Takes out the result of that game; false when it is not there.
    bool Remove(std::uint32_t id);

    // The results of those days, counted back from today.
    ClassBilan Within(BilanDays days, const LocalTime& today) const;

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

    // The results of each pupil: the names that are the same but for case are one pupil,
    // in French order, the results with no name last. Each has its games (their places
    // in Entries(), in order) and the questions it missed, most missed first, with each
    // answer typed.
    struct Missed {
        std::string Question;
        std::vector<int> Typed;
    };
    struct Pupil {
        // As first shown; empty for the results with no name.
        std::string Name;
        std::vector<std::size_t> Games;
        std::vector<Missed> Questions;
    };
    std::vector<Pupil> Pupils() const;

private:
    Adding Add(
        std::string_view time, std::string_view code, const GameResult& result, std::size_t most);

    std::vector<Entry> entries;
    std::size_t textSize = 0;
    int utcOffset = 0;
};

}
