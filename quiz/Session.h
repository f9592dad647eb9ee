// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"
#include "quiz/QuestionLists.h"
#include "quiz/ResultCode.h"
#include "quiz/Rules.h"

namespace quiz {

// Everything a run plays with: the question and answer lists built at the last OK that
// started a game, and the game. One instance lives for the whole run.
class Session {
public:
    Session(GameWindow& gameWindow, RandomIndex& randomIndex);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The settings window's OK. With fewer than MinimumTables chosen it plays the error
    // sound (when sound is on), shows the message and returns false; the lists keep
    // their content. Otherwise the lists are built from the choice and a game starts,
    // question 1 on the game window.
    bool StartFirstGame(const ChosenTables& chosen, bool soundOn);
    // "Recommencer avec les mêmes paramètres": the same lists, in a new order; with
    // missedFirst, the questions the last game missed are asked first, in a new order.
    void StartReplay(bool missedFirst = false);

    // The game just played as a result for the teacher's bilan: its tables, score and
    // mistakes with what was typed, the id drawn for it and the pupil's name.
    GameResult Result(std::uint32_t id, std::string name) const;

    const QuestionLists& Lists() const { return lists; }
    Game& CurrentGame() { return game; }
    const Game& CurrentGame() const { return game; }

private:
    // Shuffles the lists, puts the facts first, resets the game and puts question 1 on
    // the game window.
    void StartGame(int shuffleFactor, std::vector<Fact> first = {});

    QuestionLists lists;
    ChosenTables played;
    Game game;
    GameWindow& window;
    RandomIndex& random;
};

}
