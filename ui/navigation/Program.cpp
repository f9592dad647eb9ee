// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/navigation/Program.h"

#include "settings/ChosenTables.h"
#include "ui/desktop/Endings.h"
#include "ui/desktop/Fonts.h"
#include "ui/forms/ClearBoxes.h"
#include "ui/forms/Spoken.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit3.h"

namespace ui {

// The navigation, in the order of the program's flow:
//   settings window  shown                   the choice loaded from the file and shown
//                    a box ticked            the choice follows
//                    OK, enough tables       lists built and shuffled, question 1, game window
//                    OK, too few tables      the session's message; no move
//   game window      Enter                   verdict, then next question or end window
//   end window       same tables             lists reshuffled, question 1, game window
//                    change tables           settings window (it reloads the file)
//                    stop                    the settings window closes
//                    no choice               the message; no move
//   game, end        closed                  the settings window closes
//   settings window  closed                  the choice saved; the program ends
Program::Program(std::filesystem::path settingsFolder, Sounds& sounds)
    : settings(std::move(settingsFolder))
    , screen(sounds, pictures, [this] { return Current(); })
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
        if (session.StartFirstGame(settings::TablesOf(settings.Chosen()),
                settings.Chosen().IsTicked(settings::SoundToggle)))
            ShowOnly(Form2());
    });
    // Before anything else hears of the closing (main() quits then).
    QObject::connect(window, &TForm1::Closed, window, [this] { settings.Save(); });
    QObject::connect(&screen, &GameScreen::AnswerEntered, window,
        [this] { session.CurrentGame().SubmitAnswer(); });
    QObject::connect(&screen, &GameScreen::CloseRequested, window, [this] { form1->close(); });
    QObject::connect(&screen, &GameScreen::Ended, window, [this](const quiz::Text& finalScore) {
        Form3()->SetFinalScore(finalScore);
        ShowOnly(Form3());
    });
}

std::unique_ptr<Endings> Program::WatchEndings()
{
    return std::make_unique<Endings>([this] { form1->close(); }, [this] { settings.Save(); });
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
        QObject::connect(form3.get(), &TForm3::ChoiceMissing, form3.get(),
            [this] { screen.ShowMessage(quiz::NoEndChoiceMessage()); });
        QObject::connect(
            form3.get(), &TForm3::CloseRequested, form1.get(), [this] { form1->close(); });
    }
    return form3.get();
}

// Here, where the windows are complete types. Members end in reverse order: the settings
// window, the main window, last.
Program::~Program() = default;

void Program::ShowOnly(QWidget* window)
{
    for (QWidget* other : { static_cast<QWidget*>(form1.get()),
             static_cast<QWidget*>(screen.Form2IfMade()), static_cast<QWidget*>(form3.get()) }) {
        if (other && other != window)
            other->hide();
    }
    window->show();
}

QWidget* Program::Current() const
{
    for (QWidget* window :
        { static_cast<QWidget*>(screen.Form2IfMade()), static_cast<QWidget*>(form3.get()) }) {
        if (window && window->isVisible())
            return window;
    }
    return form1.get();
}

}
