// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Session.h"

#include "quiz/Texts.h"

namespace quiz {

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

void Session::StartReplay() { StartGame(ReplayShuffle); }

void Session::StartGame(int shuffleFactor)
{
    ShuffleLists(lists, shuffleFactor, random);
    game.StartGame();
    game.ShowNextQuestion();
}

}
