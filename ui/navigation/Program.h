// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/OptionRules.h"
#include "quiz/Options.h"
#include "quiz/Random.h"
#include "quiz/Session.h"
#include "settings/Settings.h"
#include "ui/desktop/Speech.h"
#include "ui/forms/Pictures.h"
#include "ui/navigation/GameScreen.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QString>

class QWidget;
class TForm1;
class TForm3;
class TForm6;

namespace ui {

class Endings;
class Speech;

// The whole program: the pupil's choice, one session of play and the windows. The
// windows say what the pupil asked for; the program decides which window comes next
// (Program.cpp holds the whole navigation). The game plays on the game screen.
// The settings window is created first and is the main window; the others are created
// the first time they are needed, and all are destroyed together.
class Program final {
public:
    Program(std::filesystem::path settingsFolder, Sounds& sounds, Speech& speech);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1* Form1() const { return form1.get(); }
    TForm2* Form2() { return screen.Form2(); }
    TForm3* Form3();
    TForm4* Form4() { return screen.Form4(); }
    TForm5* Form5() { return screen.Form5(); }
    TForm6* Form6();

    const quiz::Session& Session() const { return session; }
    const quiz::Options& ClassOptions() const { return options; }

    // A class link given on the command line: taken when the settings window first
    // shows, over the stored choice.
    void OpenAtStart(const QString& link) { linkAtStart = link; }

    // The endings that come from outside the windows (signals, a logout, a lost display),
    // for the run of main(): they close the settings window, or only save the choice.
    std::unique_ptr<Endings> WatchEndings();

private:
    // Of the settings, game and end windows, only this one is on screen.
    void ShowOnly(QWidget* window);
    // The window on screen, parent of the message boxes.
    QWidget* Current() const;
    // A class link's tables and options, kept as the teacher's own; a text that is no
    // class link changes nothing and says so.
    void TakeLink(const QString& link);
    // The class's options changed: kept, and shown.
    void OptionsChanged();
    // The address part of a class link with the teacher's bilan, before its "#": taken as
    // the class page's; a part that is no address leaves it, and says so.
    void TakeLinkAddress(const QString& part);
    // The end's code for the teacher of the game just ended, with the name typed; or why
    // there is none.
    void ShowResultCode(const QString& typedName);
    // The teacher's dialog as the options stand: fixed, or not kept, and why the questions
    // read aloud would not be heard, which is checked again first unless `checked`.
    void ShowTeacherDialog(bool checked = false);
    // What the class's options show on the settings window.
    void ShowClassOptions();
    // A printing of the sheet to the print dialog, over `parent`: new questions from the
    // ticked tables, or the teacher's last sheet's answers; the teacher's sheet is kept
    // once printed.
    void PrintSheet(QWidget* parent, quiz::SheetPrint print);

    const std::filesystem::path folder;
    settings::Settings settings;
    // The class's options, read when the settings window first shows: the computer's
    // own, fixed, where the school gave it some; the settings folder's otherwise, which
    // may fail to be kept.
    quiz::Options options;
    bool optionsRead = false;
    std::optional<quiz::Options> fixedOptions;
    bool optionsKept = true;
    // The address of the class's page, which the end's codes for the teacher open; empty
    // while none is set. Kept with the options, or fixed with them for the computer.
    std::string bilanAddress;
    // What the teacher typed last in the dialog's address field, when it is no address.
    QString addressRefused;
    // The id of the game just ended, for its result's code.
    std::uint32_t resultId = 0;
    // What the last class link given or pasted changed, said on the settings window.
    QString linkNote;
    Speech& speech;
    SpeechProblem speechProblem = SpeechProblem::None;
    QString linkAtStart;
    quiz::ClockSeededRandom random;
    Pictures pictures;
    std::unique_ptr<TForm1> form1;
    GameScreen screen;
    quiz::Session session { screen, random };
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm6> form6;
};

}
