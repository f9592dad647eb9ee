// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/navigation/GameScreen.h"

#include "quiz/OptionRules.h"
#include "ui/desktop/Sounds.h"
#include "ui/desktop/Speech.h"
#include "ui/forms/MessageBoxes.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit4.h"
#include "ui/forms/Unit5.h"

namespace ui {

// Carries out the game's requests on the windows, the sounds and the speech, and relays the game
// window's signals to the navigation. Form2, Form4 and Form5 make their windows on first use. The
// sounds, speech, pictures and options are held by reference: they must outlive this object, and
// an option changed later counts from the next question or verdict.
GameScreen::GameScreen(Sounds& sounds, Speech& speech, const Pictures& pictures,
    const quiz::Options& options, std::function<QWidget*()> windowOnScreen)
    : sounds(sounds)
    , speech(speech)
    , pictures(pictures)
    , options(options)
    , windowOnScreen(std::move(windowOnScreen))
{
}

// Here, where the windows are complete types.
GameScreen::~GameScreen() = default;

TForm2* GameScreen::Form2()
{
    if (!form2) {
        form2 = std::make_unique<TForm2>();
        // Connected only as the window is made: connecting on each call would submit one Enter
        // several times.
        connect(form2.get(), &TForm2::AnswerEntered, this, &GameScreen::AnswerEntered);
        connect(form2.get(), &TForm2::CloseRequested, this, &GameScreen::CloseRequested);
    }
    return form2.get();
}

TForm4* GameScreen::Form4()
{
    if (!form4)
        form4 = std::make_unique<TForm4>(pictures);
    return form4.get();
}

TForm5* GameScreen::Form5()
{
    if (!form5)
        form5 = std::make_unique<TForm5>(pictures);
    return form5.get();
}

void GameScreen::ShowQuestion(const quiz::QuestionTexts& texts)
{
    Form2()->ShowQuestion(texts);
    if (const auto asked = quiz::QuestionReadAloud(options, texts))
        speech.Say(QString::fromStdString(*asked));
}

std::string GameScreen::AnswerText() const
{
    // Reading never makes the window; before it exists the answer is empty.
    return form2 ? form2->AnswerText().toStdString() : std::string();
}

void GameScreen::ClearAnswer() { Form2()->ClearAnswer(); }

void GameScreen::PrepareSounds() { sounds.Prepare(); }

void GameScreen::PlayExclamationSound() { sounds.PlayExclamation(); }

void GameScreen::PlayErrorSound() { sounds.PlayError(); }

// exec() returns only once the window is dismissed, so the caller waits for the pupil.
void GameScreen::ShowRightWindow() { Form5()->exec(); }

void GameScreen::ShowWrongWindow(const quiz::Fact& missed)
{
    const std::optional<quiz::Text> correction = quiz::WrongCorrection(options, missed);
    // A window whose words change is made anew: a screen reader may go on reading the
    // words it kept of the last one (Orca 48 beside Qt 6.8 does).
    if (correction)
        form4.reset();
    // Called without a correction too: a kept window then hides the one it last showed.
    Form4()->ShowCorrection(correction);
    Form4()->exec();
}

void GameScreen::ShowMessage(const std::string& text)
{
    // The parent is asked for at each call, since the window on screen changes.
    ShowMessageBox(windowOnScreen(), QString::fromStdString(text));
}

void GameScreen::ShowError(const quiz::Text& text)
{
    ShowErrorBox(
        windowOnScreen(), QString::fromStdString(text.Shown), QString::fromStdString(text.Spoken));
}

void GameScreen::MoveToEndWindow(const quiz::Text& finalScore) { emit Ended(finalScore); }

}
