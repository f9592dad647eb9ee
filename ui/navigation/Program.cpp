// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/navigation/Program.h"

#include "ui/windows/ClearBoxes.h"
#include "ui/desktop/Endings.h"
#include "ui/desktop/Fonts.h"
#include "ui/windows/MessageBoxes.h"
#include "ui/desktop/Sounds.h"
#include "ui/windows/Spoken.h"
#include "settings/ToggleMap.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

namespace ui {

namespace {

    // The tables ticked in the choice.
    quiz::ChosenTables TablesOf(const settings::Choice& choice)
    {
        using settings::Operation;
        using settings::TableToggle;
        quiz::ChosenTables tables;
        for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n) {
            tables.MultChosen[n] = choice.IsTicked(TableToggle(Operation::Multiplication, n));
            tables.AddChosen[n] = choice.IsTicked(TableToggle(Operation::Addition, n));
            tables.SubChosen[n] = choice.IsTicked(TableToggle(Operation::Subtraction, n));
        }
        return tables;
    }

}

// The navigation, in the order of the program's flow:
//   settings window  shown                   the choice loaded from the file and shown
//                    a box ticked            the choice follows
//                    OK, enough tables       lists built and shuffled, game window
//                    OK, too few tables      the session's message; no move
//   game window      shown                   next question
//                    Enter                   verdict, then next question or end window
//   end window       same tables             lists reshuffled, game window
//                    change tables           settings window (it reloads the file)
//                    stop                    the settings window closes
//   game, end        closed                  the settings window closes
//   settings window  closed                  the choice saved; the program ends
Program::Program(std::filesystem::path settingsFolder, Sounds& sounds)
    : sounds(sounds)
    , settings(std::move(settingsFolder))
{
    UseClassicFonts();
    UseClearBoxes();
    InstallAccessibleRoles();
    random.SeedFromClock();
    form1 = std::make_unique<TForm1>(pictures);
    TForm1* const window = form1.get();
    QObject::connect(window, &TForm1::Shown, window, [this] {
        settings.Load();
        form1->ShowChoice(settings.Chosen());
    });
    QObject::connect(window, &TForm1::Toggled, window,
        [this](int number, bool ticked) { settings.SetTicked(number, ticked); });
    QObject::connect(window, &TForm1::StartRequested, window, [this] {
        if (session.StartFirstGame(
                TablesOf(settings.Chosen()), settings.Chosen().IsTicked(settings::SoundToggle)))
            ShowOnly(Form2());
    });
    // Before anything else hears of the closing (main() quits then).
    QObject::connect(window, &TForm1::Closed, window, [this] { settings.Save(); });
}

std::unique_ptr<Endings> Program::WatchEndings()
{
    return std::make_unique<Endings>([this] { form1->close(); }, [this] { settings.Save(); });
}

TForm2* Program::Form2()
{
    if (!form2) {
        form2 = std::make_unique<TForm2>();
        QObject::connect(form2.get(), &TForm2::Shown, form2.get(),
            [this] { session.CurrentGame().ShowNextQuestion(); });
        QObject::connect(form2.get(), &TForm2::AnswerEntered, form2.get(),
            [this] { session.CurrentGame().SubmitAnswer(); });
        QObject::connect(
            form2.get(), &TForm2::CloseRequested, form1.get(), [this] { form1->close(); });
    }
    return form2.get();
}

void Program::MoveToEndWindow(const quiz::Text& finalScore)
{
    Form3()->SetFinalScore(finalScore);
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
                    session.StartReplay();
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
    for (QWidget* window :
        { static_cast<QWidget*>(form2.get()), static_cast<QWidget*>(form3.get()) }) {
        if (window && window->isVisible())
            return window;
    }
    return form1.get();
}

void Program::ShowQuestion(const quiz::QuestionTexts& texts) { Form2()->ShowQuestion(texts); }

std::string Program::AnswerText() const
{
    return form2 ? form2->AnswerText().toStdString() : std::string();
}

void Program::ClearAnswer() { Form2()->ClearAnswer(); }

void Program::PrepareSounds() { sounds.Prepare(); }

void Program::PlayExclamationSound() { sounds.PlayExclamation(); }

void Program::PlayErrorSound() { sounds.PlayError(); }

void Program::ShowRightWindow() { Form5()->exec(); }

void Program::ShowWrongWindow() { Form4()->exec(); }

void Program::ShowMessage(const std::string& text)
{
    ShowMessageBox(Current(), QString::fromStdString(text));
}

void Program::ShowError(const quiz::Text& text)
{
    ShowErrorBox(
        Current(), QString::fromStdString(text.Shown), QString::fromStdString(text.Spoken));
}

}
