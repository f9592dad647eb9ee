// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"
#include "quiz/Rules.h"
#include "quiz/Texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// What the game needs of the windows. The game window implements it.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The question, the progress and the score, as shown and as said.
    virtual void ShowQuestion(const QuestionTexts& texts) = 0;

    virtual std::string AnswerText() const = 0;
    // Empties the answer field and gives it the keyboard focus.
    virtual void ClearAnswer() = 0;

    // A game with sound is starting: get the sounds ready without delaying anything.
    virtual void PrepareSounds() = 0;
    virtual void PlayExclamationSound() = 0;
    virtual void PlayErrorSound() = 0;

    // Modal: return once the pupil has dismissed the verdict window. The wrong window is
    // told the question missed, with its right answer.
    virtual void ShowRightWindow() = 0;
    virtual void ShowWrongWindow(const Fact& missed) = 0;

    // A plain message box with one OK button, modal.
    virtual void ShowMessage(const std::string& text) = 0;
    // The platform's error box (error icon), modal.
    virtual void ShowError(const Text& text) = 0;

    // Hides the game window and shows the end window with the final score.
    virtual void MoveToEndWindow(const Text& finalScore) = 0;
};

// An optional leading minus and one or more ASCII digits; anything else, or a value
// outside int, gives nothing.
std::optional<int> ParseWholeNumber(std::string_view text);

// The character to let into the answer field, or 0 to discard it.
char AcceptAnswerKey(char key);

constexpr char KeyBackspace = 8;
constexpr char KeyEnter = 13;

// A question answered: the fact asked and the whole number typed.
struct Answered {
    Fact Asked;
    int Typed = 0;
    bool Right() const;
};

// One game of QuestionsPerGame questions at a time, played again and again over the same
// lists; one instance lives for the whole run.
class Game {
public:
    Game(const QuestionLists& lists, GameWindow& window);

    // Sound or not for the games to come.
    void SetSoundOn(bool on) { soundOn = on; }
    bool SoundOn() const { return soundOn; }
    // 0 before the first question of a game, then the question on screen.
    int QuestionNo() const { return questionNo; }
    int Score() const { return score; }
    // The answer to the question on screen.
    int ExpectedAnswer() const { return expectedAnswer; }
    // The questions of this game answered wrong so far, in the order they were asked.
    const std::vector<Fact>& Mistakes() const { return mistakes; }
    // The answers given to them, in step.
    const std::vector<int>& MistakesTyped() const { return typed; }
    // Every question of this game answered so far, right or wrong, in the order asked.
    const std::vector<Answered>& Answers() const { return answers; }

    void StartGame();
    void ShowNextQuestion();
    // Enter has reached the answer field.
    void SubmitAnswer();

private:
    void AnswerRight();
    void AnswerWrong(int given);
    void ShowEndWindow();

    int questionNo = 0;
    int score = 0;
    int expectedAnswer = 0;
    std::vector<Fact> mistakes;
    std::vector<int> typed;
    std::vector<Answered> answers;
    bool soundOn = false;
    const QuestionLists& lists;
    GameWindow& window;
};

}
