// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Random.h"
#include "quiz/Session.h"
#include "settings/Settings.h"
#include "ui/forms/Pictures.h"
#include "ui/navigation/GameScreen.h"

#include <filesystem>
#include <memory>

class QWidget;
class TForm1;
class TForm3;

namespace ui {

class Endings;

// The whole program: the pupil's choice, one session of play and the windows. The
// windows say what the pupil asked for; the program decides which window comes next
// (Program.cpp holds the whole navigation). The game plays on the game screen.
// The settings window is created first and is the main window; the others are created
// the first time they are needed, and all are destroyed together.
class Program final {
public:
    Program(std::filesystem::path settingsFolder, Sounds& sounds);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1* Form1() const { return form1.get(); }
    TForm2* Form2() { return screen.Form2(); }
    TForm3* Form3();
    TForm4* Form4() { return screen.Form4(); }
    TForm5* Form5() { return screen.Form5(); }

    const quiz::Session& Session() const { return session; }

    // The endings that come from outside the windows (signals, a logout, a lost display),
    // for the run of main(): they close the settings window, or only save the choice.
    std::unique_ptr<Endings> WatchEndings();

private:
    // Of the settings, game and end windows, only this one is on screen.
    void ShowOnly(QWidget* window);
    // The window on screen, parent of the message boxes.
    QWidget* Current() const;

    settings::Settings settings;
    quiz::ClockSeededRandom random;
    Pictures pictures;
    std::unique_ptr<TForm1> form1;
    GameScreen screen;
    quiz::Session session { screen, random };
    std::unique_ptr<TForm3> form3;
};

}
