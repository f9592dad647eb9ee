// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the game, named once.
namespace quiz {

constexpr int QuestionsPerGame = 20;
// Fewer tables in all, from any operations, and no game starts.
constexpr int MinimumTables = 3;
// Exchanges per list entry when the lists are shuffled for a first game and for a replay.
constexpr int FirstGameShuffle = 20;
constexpr int ReplayShuffle = 30;

// What the pupil asks for on the end window, in the order of its choices.
enum class EndChoice { SameTables = 0, ChangeTables = 1, Stop = 2 };

}
