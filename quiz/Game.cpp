// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Game.h"

#include <charconv>

namespace quiz {

// Runs a game question by question against the window it is given, and parses the numbers typed. A
// caller resets the state with StartGame, then calls ShowNextQuestion for the first question; from
// there SubmitAnswer records an accepted answer, gives the verdict and brings on the next question
// or the end. questionNo ties these steps together: it is also the position in the lists where the
// question and its answer are read.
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
    // from_chars reports a value outside int as an error, which the digit loop cannot see:
    // "99999999999" passes the loop and is refused here.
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

Game::Game(const QuestionLists& lists, GameWindow& window)
    : lists(lists)
    , window(window)
{
}

void Game::StartGame()
{
    questionNo = 0;
    score = 0;
    mistakes.clear();
    typed.clear();
    answers.clear();
}

bool Answered::Right() const { return ParseWholeNumber(Asked.Answer) == Typed; }

void Game::ShowNextQuestion()
{
    // Tested before the increment, so questionNo stays at QuestionsPerGame once the last question
    // is answered.
    if (questionNo == QuestionsPerGame) {
        ShowEndWindow();
        return;
    }
    ++questionNo;
    // Question k is the entry at position k: position 0 is never asked.
    const auto position = static_cast<std::size_t>(questionNo);
    // value() throws if the list holds an answer that is no whole number.
    expectedAnswer = ParseWholeNumber(lists.Answers.at(position)).value();
    window.ShowQuestion(TextsForQuestion(lists.Questions.at(position), questionNo, score));
    window.ClearAnswer();
}

void Game::SubmitAnswer()
{
    const std::string text = window.AnswerText();
    // An empty or unreadable answer returns early: nothing is recorded and the question does not
    // advance.
    if (text.empty()) {
        window.ShowMessage(EmptyAnswerMessage());
        return;
    }
    const std::optional<int> value = ParseWholeNumber(text);
    if (!value) {
        window.ShowError(NotAWholeNumberMessage(text));
        return;
    }
    const auto position = static_cast<std::size_t>(questionNo);
    answers.push_back({ { lists.Questions.at(position), lists.Answers.at(position) }, *value });
    if (*value == expectedAnswer)
        AnswerRight();
    else
        AnswerWrong(*value);
    ShowNextQuestion();
}

void Game::AnswerRight()
{
    // The sound comes first because the verdict window blocks until dismissed; the score rises
    // only after that.
    if (soundOn)
        window.PlayExclamationSound();
    window.ShowRightWindow();
    ++score;
}

void Game::AnswerWrong(int given)
{
    const auto position = static_cast<std::size_t>(questionNo);
    mistakes.push_back({ lists.Questions.at(position), lists.Answers.at(position) });
    typed.push_back(given);
    if (soundOn)
        window.PlayErrorSound();
    window.ShowWrongWindow(mistakes.back());
}

void Game::ShowEndWindow() { window.MoveToEndWindow(FinalScoreText(score)); }

}
