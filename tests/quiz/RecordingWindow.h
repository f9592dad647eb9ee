// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"

#include <QStringList>

// Records every window operation the game asks for, in order.
class RecordingWindow final : public quiz::GameWindow {
public:
    void ShowQuestion(const quiz::QuestionTexts& texts) override
    {
        Record("question", texts.Question.Shown);
        Record("progress", texts.Progress.Shown);
        Record("score", texts.Score.Shown);
    }
    std::string AnswerText() const override { return answer; }
    void ClearAnswer() override
    {
        answer.clear();
        calls << "clear";
    }
    void PrepareSounds() override { calls << "prepare sounds"; }
    void PlayExclamationSound() override { calls << "exclamation sound"; }
    void PlayErrorSound() override { calls << "error sound"; }
    // The score the game holds while the verdict is on screen.
    void ShowRightWindow() override
    {
        Record("right window, score", std::to_string(game->Score()));
    }
    void ShowWrongWindow(const quiz::Fact& missed) override
    {
        Record("wrong window, score", std::to_string(game->Score()));
        this->missed.push_back(missed);
    }
    void ShowMessage(const std::string& text) override { Record("message", text); }
    void ShowError(const quiz::Text& text) override { Record("error box", text.Shown); }
    void MoveToEndWindow(const quiz::Text& finalScore) override
    {
        Record("end window", finalScore.Shown);
    }

    QStringList TakeCalls() { return std::exchange(calls, {}); }

    // The calls that put question K on screen with that score, with the texts the game
    // makes for them; a message; the end window with a final score.
    static QStringList QuestionCalls(std::string_view question, int k, int score)
    {
        const quiz::QuestionTexts texts = quiz::TextsForQuestion(question, k, score);
        return { Call("question", texts.Question.Shown), Call("progress", texts.Progress.Shown),
            Call("score", texts.Score.Shown), "clear" };
    }
    static QString MessageCall(const std::string& text) { return Call("message", text); }
    static QString EndCall(int score)
    {
        return Call("end window", quiz::FinalScoreText(score).Shown);
    }

    std::string answer;
    QStringList calls;
    // What each wrong window was told, in order.
    std::vector<quiz::Fact> missed;
    // The game that calls this window, for the score it holds.
    const quiz::Game* game = nullptr;

private:
    static QString Call(const char* what, const std::string& text)
    {
        return QString::fromUtf8(what) + ": " + QString::fromStdString(text);
    }
    void Record(const char* what, const std::string& text) { calls << Call(what, text); }
};
