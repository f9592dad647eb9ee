// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/Effects.h"

#include "quiz/OptionRules.h"

#include <utility>

namespace web {

// Filled by position, shown then spoken: both are strings, so a swapped order would still compile
// and have a screen reader say the wrong form.
boundary::Text TextOf(const quiz::Text& text) { return { text.Shown, text.Spoken }; }

std::vector<boundary::Text> TextsOf(const std::vector<quiz::Text>& texts)
{
    std::vector<boundary::Text> list;
    for (const quiz::Text& text : texts)
        list.push_back(TextOf(text));
    return list;
}

// Runs before each call that moves the game: the typed text must be in place by then, since
// SubmitAnswer is passed none, and effects nobody took are dropped.
void Effects::Begin(std::string typed)
{
    answer = std::move(typed);
    list.clear();
}

// The exchange leaves the list empty, so a second Take without new effects gives none.
std::vector<boundary::Effect> Effects::Take() { return std::exchange(list, {}); }

void Effects::ShowQuestion(const quiz::QuestionTexts& texts)
{
    boundary::QuestionEffect effect;
    effect.question = TextOf(texts.Question);
    effect.asked = quiz::QuestionReadAloud(options, texts);
    effect.answerName = texts.AnswerName;
    effect.progress = TextOf(texts.Progress);
    effect.score = TextOf(texts.Score);
    list.emplace_back(effect);
}

// An effect without fields still counts by its place in the list, which is the order the page
// plays.
void Effects::ClearAnswer() { list.emplace_back(boundary::ClearAnswerEffect {}); }

void Effects::PrepareSounds() { list.emplace_back(boundary::PrepareSoundsEffect {}); }

void Effects::PlayExclamationSound() { list.emplace_back(boundary::ExclamationSoundEffect {}); }

void Effects::PlayErrorSound() { list.emplace_back(boundary::ErrorSoundEffect {}); }

void Effects::ShowRightWindow() { list.emplace_back(boundary::RightEffect {}); }

void Effects::ShowWrongWindow(const quiz::Fact& missed)
{
    boundary::WrongEffect effect;
    // With no correction to give, the field stays empty and the verdict is still sent.
    if (const auto corrected = quiz::WrongCorrection(options, missed))
        effect.corrected = TextOf(*corrected);
    list.emplace_back(effect);
}

// A message box's text, shown and said alike; an error box's, as its two forms: the page
// renders both one way.
void Effects::ShowMessage(const std::string& text)
{
    // The inner braces build the Text, the outer ones the effect around it.
    list.emplace_back(boundary::MessageEffect { { text, text } });
}

void Effects::ShowError(const quiz::Text& text)
{
    list.emplace_back(boundary::ErrorEffect { TextOf(text) });
}

void Effects::MoveToEndWindow(const quiz::Text& finalScore)
{
    list.emplace_back(boundary::EndEffect { TextOf(finalScore) });
}

}
