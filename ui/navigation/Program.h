// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"
#include "ui/windows/Pictures.h"
#include "quiz/Random.h"
#include "quiz/Session.h"
#include "settings/Settings.h"

#include <filesystem>
#include <memory>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace ui {

class Endings;
class Sounds;

// The whole program: the pupil's choice, one session of play and the five windows. The
// windows say what the pupil asked for; the program decides which window comes next
// (Program.cpp holds the whole navigation) and gives the game the window operations it
// needs.
// The settings window is created first and is the main window; the others are created
// the first time they are needed, and all are destroyed together.
class Program final : public quiz::GameWindow {
public:
    Program(std::filesystem::path settingsFolder, Sounds& sounds);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1* Form1() const { return form1.get(); }
    TForm2* Form2();
    TForm3* Form3();
    TForm4* Form4();
    TForm5* Form5();

    const quiz::Session& Session() const { return session; }

    // The endings that come from outside the windows (signals, a logout, a lost display),
    // for the run of main(): they close the settings window, or only save the choice.
    std::unique_ptr<Endings> WatchEndings();

    // What the game asks of the windows.
    void ShowQuestion(const quiz::QuestionTexts& texts) override;
    std::string AnswerText() const override;
    void ClearAnswer() override;
    void PrepareSounds() override;
    void PlayExclamationSound() override;
    void PlayErrorSound() override;
    void ShowRightWindow() override;
    void ShowWrongWindow() override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const quiz::Text& text) override;
    void MoveToEndWindow(const quiz::Text& finalScore) override;

private:
    // Of the settings, game and end windows, only this one is on screen.
    void ShowOnly(QWidget* window);
    // The window on screen, parent of the message boxes.
    QWidget* Current() const;

    Sounds& sounds;
    settings::Settings settings;
    quiz::ClockSeededRandom random;
    quiz::Session session { *this, random };
    Pictures pictures;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
};

}
