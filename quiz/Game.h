// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QuestionLists.h"
#include "Rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// Program-wide game state; one instance lives for the whole run.
struct GameState {
    int QuestionNo = 0;
    int Score = 0;
    int ExpectedAnswer = 0;
    bool SoundOn = false;
};

// What the game needs of the windows. The game window implements it.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    virtual void SetQuestionText(const std::string& text) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void SetScoreText(const std::string& text) = 0;

    virtual std::string AnswerText() const = 0;
    // Empties the answer field and gives it the keyboard focus.
    virtual void ClearAnswer() = 0;

    // A game with sound is starting: get the sounds ready without delaying anything.
    virtual void PrepareSounds() = 0;
    virtual void PlayExclamationSound() = 0;
    virtual void PlayErrorSound() = 0;

    // Modal: return once the pupil has dismissed the verdict window.
    virtual void ShowRightWindow() = 0;
    virtual void ShowWrongWindow() = 0;

    // A plain message box with one OK button, modal.
    virtual void ShowMessage(const std::string& text) = 0;
    // The platform's error box (error icon), modal.
    virtual void ShowError(const std::string& text) = 0;

    // Hides the game window and shows the end window.
    virtual void MoveToEndWindow() = 0;
};

// An optional leading minus and one or more ASCII digits; anything else, or a value
// outside int, gives nothing.
std::optional<int> ParseWholeNumber(std::string_view text);

// The character to let into the answer field, or 0 to discard it.
char AcceptAnswerKey(char key);

constexpr char KeyBackspace = 8;
constexpr char KeyEnter = 13;

class Game {
public:
    Game(GameState& state, const QuestionLists& lists, GameWindow& window);

    void StartGame();
    void ShowNextQuestion();
    // Enter has reached the answer field.
    void SubmitAnswer();
    void AnswerRight();
    void AnswerWrong();
    void ShowEndWindow();

private:
    GameState& state;
    const QuestionLists& lists;
    GameWindow& window;
};

}
