// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Facts.h"

// The rules of the game: QuestionsPerGame and MinimumTables (data/facts.ini), and these.
namespace quiz {

// Exchanges per list entry when the lists are shuffled for a first game and for a replay.
constexpr int FirstGameShuffle = 20;
constexpr int ReplayShuffle = 30;

// What the pupil asks for on the end window, in the order of its choices.
enum class EndChoice { SameTables = 0, ChangeTables = 1, Stop = 2 };

}
