// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"
#include "quiz/Options.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;
class TForm2;
class TForm4;
class TForm5;

namespace ui {

struct Pictures;
class Sounds;
class Speech;

// What the game asks of the windows, done on the game window, the two verdict windows
// and the sounds. Every message box of the program goes this one way, over the window on
// screen. The windows are created the first time they are needed.
class GameScreen final : public QObject, public quiz::GameWindow {
    Q_OBJECT

public:
    // `windowOnScreen` gives the parent of the message boxes; `options`, the class's,
    // what the verdicts and questions add, `speech` reading the questions aloud.
    GameScreen(Sounds& sounds, Speech& speech, const Pictures& pictures,
        const quiz::Options& options, std::function<QWidget*()> windowOnScreen);
    ~GameScreen() override;

    TForm2* Form2();
    // The game window, or none before it is first needed.
    TForm2* Form2IfMade() const { return form2.get(); }
    TForm4* Form4();
    TForm5* Form5();

    void ShowQuestion(const quiz::QuestionTexts& texts) override;
    std::string AnswerText() const override;
    void ClearAnswer() override;
    void PrepareSounds() override;
    void PlayExclamationSound() override;
    void PlayErrorSound() override;
    void ShowRightWindow() override;
    void ShowWrongWindow(const quiz::Fact& missed) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const quiz::Text& text) override;
    void MoveToEndWindow(const quiz::Text& finalScore) override;

signals:
    // Enter has reached the answer field.
    void AnswerEntered();
    // The pupil closed the game window.
    void CloseRequested();
    // The game is over: the end window is to show this score.
    void Ended(const quiz::Text& finalScore);

private:
    Sounds& sounds;
    Speech& speech;
    const Pictures& pictures;
    const quiz::Options& options;
    std::function<QWidget*()> windowOnScreen;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
};

}
