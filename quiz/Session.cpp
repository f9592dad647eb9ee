// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Session.h"

#include "quiz/Texts.h"

namespace quiz {

// Starts every game on one set of lists, handed to the game at construction: a first game rebuilds
// them from the chosen tables, a replay only reorders them.
Session::Session(GameWindow& gameWindow, RandomIndex& randomIndex)
    : game(lists, gameWindow)
    , window(gameWindow)
    , random(randomIndex)
{
}

bool Session::StartFirstGame(const ChosenTables& chosen, bool soundOn)
{
    game.SetSoundOn(soundOn);
    if (soundOn)
        window.PrepareSounds();
    if (!EnoughTables(chosen)) {
        if (soundOn)
            window.PlayErrorSound();
        window.ShowMessage(TooFewTablesMessage());
        return false;
    }
    BuildQuestionLists(chosen, lists);
    StartGame(FirstGameShuffle);
    return true;
}

void Session::StartReplay(bool missedFirst)
{
    // The missed facts are taken as a separate vector before StartGame resets the game.
    StartGame(ReplayShuffle, missedFirst ? game.Mistakes() : std::vector<Fact> {});
}

void Session::StartGame(int shuffleFactor, std::vector<Fact> first)
{
    ShuffleLists(lists, shuffleFactor, random);
    // Comes after the shuffle, which would scatter these facts again.
    if (!first.empty())
        PutFirst(lists, std::move(first), random);
    game.StartGame();
    game.ShowNextQuestion();
}

}
