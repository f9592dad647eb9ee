// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include <charconv>

namespace quiz {

std::optional<int> ParseWholeNumber(std::string_view text)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

char AcceptAnswerKey(char key)
{
    if (key == KeyBackspace || key == KeyEnter || key == '-' || (key >= '0' && key <= '9'))
        return key;
    return 0;
}

// Questions are taken from positions 1 to QuestionsPerGame: the smallest choice of tables
// must give that many entries and one more.
static_assert(MinimumTables * (LastTable - FirstTable + 1) >= QuestionsPerGame + 1);

Game::Game(GameState& state, const QuestionLists& lists, GameWindow& window)
    : state(state)
    , lists(lists)
    , window(window)
{
}

void Game::StartGame()
{
    state.QuestionNo = 0;
    state.Score = 0;
}

void Game::ShowNextQuestion()
{
    if (state.QuestionNo == QuestionsPerGame) {
        ShowEndWindow();
        return;
    }
    ++state.QuestionNo;
    // Question k is the entry at position k: position 0 is never asked.
    const auto position = static_cast<std::size_t>(state.QuestionNo);
    window.SetQuestionText(lists.Questions.at(position));
    state.ExpectedAnswer = ParseWholeNumber(lists.Answers.at(position)).value();
    const std::string outOf = std::to_string(QuestionsPerGame);
    window.SetProgressText("Question n°" + std::to_string(state.QuestionNo) + " sur " + outOf);
    window.SetScoreText("Score : " + std::to_string(state.Score) + "/" + outOf);
    window.ClearAnswer();
}

void Game::SubmitAnswer()
{
    const std::string text = window.AnswerText();
    if (text.empty()) {
        window.ShowMessage("Erreur ! Tu n'as rien écrit ! !\n"
                           "Ecris quelquechose avant d'appuyer sur Entrée !");
        return;
    }
    const std::optional<int> value = ParseWholeNumber(text);
    if (!value) {
        window.ShowError("'" + text + "' n'est pas une valeur entière correcte.");
        return;
    }
    if (*value == state.ExpectedAnswer)
        AnswerRight();
    else
        AnswerWrong();
    ShowNextQuestion();
}

void Game::AnswerRight()
{
    if (state.SoundOn)
        window.PlayExclamationSound();
    window.ShowRightWindow();
    ++state.Score;
}

void Game::AnswerWrong()
{
    if (state.SoundOn)
        window.PlayErrorSound();
    window.ShowWrongWindow();
}

void Game::ShowEndWindow() { window.MoveToEndWindow(); }

}
