// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/Effects.h"

#include "quiz/OptionRules.h"

using emscripten::val;

namespace web {

val TextOf(const quiz::Text& text)
{
    val object = val::object();
    object.set("shown", text.Shown);
    object.set("spoken", text.Spoken);
    return object;
}

val TextList(const std::vector<quiz::Text>& texts)
{
    val list = val::array();
    for (const quiz::Text& text : texts)
        list.call<void>("push", TextOf(text));
    return list;
}

void Effects::Begin(std::string typed)
{
    answer = std::move(typed);
    list = val::array();
}

val Effects::Take()
{
    val taken = list;
    list = val::array();
    return taken;
}

void Effects::Add(const char* kind, val effect)
{
    effect.set("kind", kind);
    list.call<void>("push", effect);
}

void Effects::ShowQuestion(const quiz::QuestionTexts& texts)
{
    val effect = val::object();
    effect.set("question", TextOf(texts.Question));
    effect.set("answerName", texts.AnswerName);
    effect.set("progress", TextOf(texts.Progress));
    effect.set("score", TextOf(texts.Score));
    if (const auto asked = quiz::QuestionReadAloud(options, texts))
        effect.set("asked", *asked);
    Add("question", effect);
}

void Effects::ClearAnswer() { Add("clearAnswer"); }

void Effects::PrepareSounds() { Add("prepareSounds"); }

void Effects::PlayExclamationSound() { Add("exclamationSound"); }

void Effects::PlayErrorSound() { Add("errorSound"); }

void Effects::ShowRightWindow() { Add("right"); }

void Effects::ShowWrongWindow(const quiz::Fact& missed)
{
    val effect = val::object();
    if (const auto corrected = quiz::WrongCorrection(options, missed))
        effect.set("corrected", TextOf(*corrected));
    Add("wrong", effect);
}

// A message box's text, shown and said alike; an error box's, as its two forms: the page
// renders both one way.
void Effects::ShowMessage(const std::string& text)
{
    val effect = val::object();
    effect.set("text", TextOf({ text, text }));
    Add("message", effect);
}

void Effects::ShowError(const quiz::Text& text)
{
    val effect = val::object();
    effect.set("text", TextOf(text));
    Add("error", effect);
}

void Effects::MoveToEndWindow(const quiz::Text& finalScore)
{
    val effect = val::object();
    effect.set("finalScore", TextOf(finalScore));
    Add("end", effect);
}

}
