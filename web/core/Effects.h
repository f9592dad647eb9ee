// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"
#include "quiz/Options.h"
#include "web/core/Boundary.h"

#include <string>
#include <vector>

namespace web {

// A text as the page takes it; and a list of them.
boundary::Text TextOf(const quiz::Text& text);
std::vector<boundary::Text> TextsOf(const std::vector<quiz::Text>& texts);

// The game window of a page. A page cannot wait inside a call for a verdict to be
// dismissed, so each call of the game is recorded, in order, as an effect for the page
// to play (boundary::Effect): RightEffect is the right verdict, shown modally, and whatever follows
// it (the score counted, the next question) is shown once the pupil has dismissed it. With the
// teacher's options, a question also carries what is read aloud ("asked"), and a wrong verdict the
// question with its right answer ("corrected").
class Effects final : public quiz::GameWindow {
public:
    explicit Effects(const quiz::Options& options)
        : options(options)
    {
    }

    // A new list of effects; the answer field holds `answer`.
    void Begin(std::string answer = {});
    // The effects recorded since Begin.
    std::vector<boundary::Effect> Take();

    void ShowQuestion(const quiz::QuestionTexts& texts) override;
    std::string AnswerText() const override { return answer; }
    void ClearAnswer() override;
    void PrepareSounds() override;
    void PlayExclamationSound() override;
    void PlayErrorSound() override;
    void ShowRightWindow() override;
    void ShowWrongWindow(const quiz::Fact& missed) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const quiz::Text& text) override;
    void MoveToEndWindow(const quiz::Text& finalScore) override;

private:
    const quiz::Options& options;
    std::string answer;
    std::vector<boundary::Effect> list;
};

}
