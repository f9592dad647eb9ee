// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include <string>

namespace quiz {

// The game takes the parameters, not the members, which are declared after it.
Session::Session(GameWindow& gameWindow, RandomIndex& randomIndex)
    : game(State, Lists, gameWindow)
    , window(gameWindow)
    , random(randomIndex)
{
}

bool Session::StartFirstGame(const ChosenTables& chosen, bool soundOn)
{
    State.SoundOn = soundOn;
    if (soundOn)
        window.PrepareSounds();
    Chosen = chosen;
    if (!EnoughTables(Chosen)) {
        if (State.SoundOn)
            window.PlayErrorSound();
        window.ShowMessage("Erreur ! tu doit choisir au minimum " + std::to_string(MinimumTables)
            + " tables à réviser !");
        return false;
    }
    BuildQuestionLists(Chosen, Lists);
    StartGame(FirstGameShuffle);
    return true;
}

void Session::StartReplay() { StartGame(ReplayShuffle); }

void Session::StartGame(int shuffleFactor)
{
    ShuffleLists(Lists, shuffleFactor, random);
    game.StartGame();
}

}
