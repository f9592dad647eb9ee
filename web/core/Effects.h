// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"
#include "quiz/Options.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace web {

// {shown, spoken}, as the page takes a text; and a list of them.
emscripten::val TextOf(const quiz::Text& text);
emscripten::val TextList(const std::vector<quiz::Text>& texts);

// The game window of a page. A page cannot wait inside a call for a verdict to be
// dismissed, so each call of the game is recorded, in order, as an effect for the page
// to play: {kind: "right"} is the right verdict, shown modally, and whatever follows it
// (the score counted, the next question) is shown once the pupil has dismissed it.
// With the teacher's options, a question also carries what is read aloud ("asked"), and a
// wrong verdict the question with its right answer ("corrected").
class Effects final : public quiz::GameWindow {
public:
    explicit Effects(const quiz::Options& options)
        : options(options)
    {
    }

    // A new list of effects; the answer field holds `answer`.
    void Begin(std::string answer = {});
    // The effects recorded since Begin, as an array of objects with a "kind".
    emscripten::val Take();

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
    void Add(const char* kind, emscripten::val effect = emscripten::val::object());

    const quiz::Options& options;
    std::string answer;
    emscripten::val list = emscripten::val::array();
};

}
