// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "ClearBoxes.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "Sounds.h"
#include "Spoken.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace ui {

// The navigation, in the order of the program's flow:
//   settings window  OK, enough tables       lists built and shuffled, game window
//                    OK, too few tables      the session's message; no move
//   game window      shown                   next question
//                    Enter                   verdict, then next question or end window
//   end window       same tables             lists reshuffled, game window
//                    change tables           settings window (it reloads the file)
//                    stop                    the settings window closes: saved, ended
//   game, end        closed                  the settings window closes: saved, ended
Program::Program(std::filesystem::path settingsDir, Sounds& sounds)
    : sounds(sounds)
{
    UseClassicFonts();
    UseClearBoxes();
    InstallAccessibleRoles();
    form1 = std::make_unique<TForm1>(pictures, Random, std::move(settingsDir));
    QObject::connect(form1.get(), &TForm1::StartRequested, form1.get(),
        [this](const quiz::ChosenTables& chosen, bool soundOn) {
            if (Session.StartFirstGame(chosen, soundOn))
                ShowOnly(Form2());
        });
}

TForm2* Program::Form2()
{
    if (!form2) {
        form2 = std::make_unique<TForm2>();
        QObject::connect(form2.get(), &TForm2::Shown, form2.get(),
            [this] { Session.game.ShowNextQuestion(); });
        QObject::connect(form2.get(), &TForm2::AnswerEntered, form2.get(),
            [this] { Session.game.SubmitAnswer(); });
        QObject::connect(
            form2.get(), &TForm2::CloseRequested, form1.get(), [this] { form1->close(); });
    }
    return form2.get();
}

void Program::MoveToEndWindow()
{
    Form3()->SetFinalScore(Session.State.Score);
    ShowOnly(Form3());
}

TForm3* Program::Form3()
{
    if (!form3) {
        form3 = std::make_unique<TForm3>(pictures);
        QObject::connect(
            form3.get(), &TForm3::ChoiceMade, form3.get(), [this](quiz::EndChoice choice) {
                switch (choice) {
                case quiz::EndChoice::SameTables:
                    Session.StartReplay();
                    ShowOnly(Form2());
                    break;
                case quiz::EndChoice::ChangeTables:
                    ShowOnly(form1.get());
                    break;
                case quiz::EndChoice::Stop:
                    form1->close();
                    break;
                }
            });
        QObject::connect(
            form3.get(), &TForm3::CloseRequested, form1.get(), [this] { form1->close(); });
    }
    return form3.get();
}

TForm4* Program::Form4()
{
    if (!form4)
        form4 = std::make_unique<TForm4>(pictures);
    return form4.get();
}

TForm5* Program::Form5()
{
    if (!form5)
        form5 = std::make_unique<TForm5>(pictures);
    return form5.get();
}

// Here, where the five windows are complete types. Members end in reverse order: the
// settings window, the main window, last.
Program::~Program() = default;

void Program::ShowOnly(QWidget* window)
{
    for (QWidget* other : { static_cast<QWidget*>(form1.get()), static_cast<QWidget*>(form2.get()),
             static_cast<QWidget*>(form3.get()) }) {
        if (other && other != window)
            other->hide();
    }
    window->show();
}

QWidget* Program::Current() const
{
    for (QWidget* window : { static_cast<QWidget*>(form2.get()), static_cast<QWidget*>(form3.get()) }) {
        if (window && window->isVisible())
            return window;
    }
    return form1.get();
}

void Program::SetQuestionText(const std::string& text)
{
    Form2()->SetQuestionText(QString::fromStdString(text));
}

void Program::SetProgressText(const std::string& text)
{
    Form2()->SetProgressText(QString::fromStdString(text));
}

void Program::SetScoreText(const std::string& text)
{
    Form2()->SetScoreText(QString::fromStdString(text));
}

std::string Program::AnswerText() const
{
    return form2 ? form2->AnswerText().toStdString() : std::string();
}

// The last step of putting a question on screen: what a screen reader says when the
// focus comes back to the answer field is set first.
void Program::ClearAnswer()
{
    Form2()->SetSpokenProgress(Session.State.QuestionNo, Session.State.Score);
    Form2()->ClearAnswer();
}

void Program::PrepareSounds() { sounds.Prepare(); }

void Program::PlayExclamationSound() { sounds.PlayExclamation(); }

void Program::PlayErrorSound() { sounds.PlayError(); }

void Program::ShowRightWindow() { Form5()->exec(); }

void Program::ShowWrongWindow() { Form4()->exec(); }

void Program::ShowMessage(const std::string& text)
{
    ShowMessageBox(Current(), QString::fromStdString(text));
}

void Program::ShowError(const std::string& text)
{
    ShowErrorBox(Current(), QString::fromStdString(text),
        QStringLiteral("La réponse %1 n'est pas un nombre entier.")
            .arg(CharactersInWords(Form2()->AnswerText())));
}

}
