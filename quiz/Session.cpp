// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Session.h"

#include "quiz/Texts.h"

#include <utility>

namespace quiz {

// Carries a run from the settings to each game and its result. StartFirstGame fills the lists and
// remembers the tables, StartReplay reuses both, and each ends in the private StartGame. The game
// is built on the lists, so they are declared before it in the class.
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
    played = chosen;
    StartGame(FirstGameShuffle);
    return true;
}

GameResult Session::Result(std::uint32_t id, std::string name) const
{
    GameResult result;
    result.Id = id;
    result.Tables = played;
    result.Score = game.Score();
    for (std::size_t i = 0; i < game.Mistakes().size(); ++i)
        result.Mistakes.push_back({ game.Mistakes()[i].Question, game.MistakesTyped()[i] });
    result.Name = std::move(name);
    return result;
}

void Session::StartReplay(bool missedFirst)
{
    // The missed facts are copied into the argument before StartGame resets the game that holds
    // them.
    StartGame(ReplayShuffle, missedFirst ? game.Mistakes() : std::vector<Fact> {});
}

void Session::StartGame(int shuffleFactor, std::vector<Fact> first)
{
    ShuffleLists(lists, shuffleFactor, random);
    // Done after the shuffle, which would scatter these facts again.
    if (!first.empty())
        PutFirst(lists, std::move(first), random);
    game.StartGame();
    game.ShowNextQuestion();
}

}
