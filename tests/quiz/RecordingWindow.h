// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Game.h"

#include <QStringList>

// Records every window operation the game asks for, in order.
class RecordingWindow final : public quiz::GameWindow {
public:
    explicit RecordingWindow(const quiz::GameState& state)
        : state(state)
    {
    }

    void SetQuestionText(const std::string& text) override { Record("question", text); }
    void SetProgressText(const std::string& text) override { Record("progress", text); }
    void SetScoreText(const std::string& text) override { Record("score", text); }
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
    void ShowRightWindow() override { Record("right window, score", std::to_string(state.Score)); }
    void ShowWrongWindow() override { Record("wrong window, score", std::to_string(state.Score)); }
    void ShowMessage(const std::string& text) override { Record("message", text); }
    void ShowError(const std::string& text) override { Record("error box", text); }
    void MoveToEndWindow() override { calls << "end window"; }

    QStringList TakeCalls() { return std::exchange(calls, {}); }

    std::string answer;
    QStringList calls;

private:
    void Record(const char* what, const std::string& text)
    {
        calls << QString::fromUtf8(what) + ": " + QString::fromStdString(text);
    }
    const quiz::GameState& state;
};
