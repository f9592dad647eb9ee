// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/navigation/Program.h"

#include "quiz/BilanAddress.h"
#include "quiz/BilanTexts.h"
#include "quiz/Captions.h"
#include "quiz/OptionRules.h"
#include "quiz/PupilName.h"
#include "quiz/QrCode.h"
#include "settings/ChosenTables.h"
#include "settings/ClassLink.h"
#include "settings/OptionsFile.h"
#include "settings/SheetFile.h"
#include "ui/desktop/ComputerOptions.h"
#include "ui/desktop/Endings.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/SheetPrinter.h"
#include "ui/forms/ClearBoxes.h"
#include "ui/forms/Look.h"
#include "ui/forms/Spoken.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit3.h"
#include "ui/forms/Unit6.h"

#include <QDir>
#include <QRandomGenerator>
#include <QUrl>

namespace ui {

// The navigation, in the order of the program's flow:
//   settings window  shown                   the choice loaded from the file and shown
//                                            (first time: the options loaded too, and a
//                                            command line's link taken over them)
//                    a box ticked            the choice follows
//                    a link pasted           its choice and options taken, or a message
//                    class options           the teacher's dialog; each option kept, or
//                                            the dialog says it cannot be; fixed where
//                                            the school gave the computer its options
//                    print the sheet         the print dialog: the questions alone
//                                            (the teacher's: their answers too, and the
//                                            sheet kept; or the kept sheet's answers)
//                    OK, enough tables       lists built and shuffled, question 1, game window
//                    OK, too few tables      the session's message; no move
//   game window      Enter                   verdict, then next question or end window
//   end window       same tables             lists reshuffled (mistakes first when the
//                                            class reviews them), question 1, game window
//                    change tables           settings window (it reloads the file)
//                    stop                    the settings window closes
//                    no choice               the message; no move
//   game, end        closed                  the settings window closes
//   settings window  closed                  the choice saved; the program ends
Program::Program(std::filesystem::path settingsFolder, Sounds& sounds, Speech& speech)
    : folder(std::move(settingsFolder))
    , settings(folder)
    , speech(speech)
    , screen(sounds, speech, pictures, options, [this] { return Current(); })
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
        if (!optionsRead) {
            optionsRead = true;
            fixedOptions = ComputerOptions();
            const settings::KeptOptions kept = fixedOptions
                ? settings::KeptOptions { *fixedOptions, ComputerBilanAddress().value_or("") }
                : settings::LoadOptions(folder).value_or(settings::KeptOptions {});
            options = kept.Options;
            bilanAddress = kept.BilanAddress;
            ShowClassOptions();
            if (!linkAtStart.isEmpty())
                TakeLink(linkAtStart);
        }
    });
    QObject::connect(
        window, &TForm1::LinkPasted, window, [this](const QString& text) { TakeLink(text); });
    QObject::connect(window, &TForm1::ClassOptionsRequested, window, [this] {
        addressRefused.clear();
        ShowTeacherDialog();
        Form6()->exec();
    });
    QObject::connect(window, &TForm1::SheetRequested, window,
        [this] { PrintSheet(form1.get(), quiz::SheetPrint::Pupil); });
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
        Form3()->SetReview(quiz::EndReview(options, session.CurrentGame().Mistakes()));
        resultId = QRandomGenerator::system()->generate();
        Form3()->SetBilan(!quiz::BilanOffered(options) ? std::nullopt
                : bilanAddress.empty() ? std::optional(Q(quiz::NoBilanAddressCaption))
                                       : std::optional(QString()));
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
                    session.StartReplay(quiz::ReplayAsksMistakesFirst(options));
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
        QObject::connect(form3.get(), &TForm3::CodeRequested, form3.get(),
            [this](const QString& typedName) { ShowResultCode(typedName); });
        QObject::connect(form3.get(), &TForm3::ChoiceMissing, form3.get(),
            [this] { screen.ShowMessage(quiz::NoEndChoiceMessage()); });
        QObject::connect(
            form3.get(), &TForm3::CloseRequested, form1.get(), [this] { form1->close(); });
    }
    return form3.get();
}

TForm6* Program::Form6()
{
    if (!form6) {
        form6 = std::make_unique<TForm6>(pictures);
        form6->setParent(form1.get(), form6->windowFlags());
        QObject::connect(
            form6.get(), &TForm6::OptionToggled, form6.get(), [this](quiz::Option option, bool on) {
                options.Set(option, on);
                OptionsChanged();
            });
        QObject::connect(
            form6.get(), &TForm6::AddressEntered, form6.get(), [this](const QString& text) {
                if (fixedOptions)
                    return;
                const auto address = text.trimmed().isEmpty()
                    ? std::optional<std::string>("")
                    : quiz::BilanAddress(text.toStdString());
                addressRefused = address ? QString() : text;
                if (address && *address != bilanAddress) {
                    bilanAddress = *address;
                    OptionsChanged();
                } else {
                    ShowTeacherDialog();
                }
            });
        QObject::connect(form6.get(), &TForm6::PrintRequested, form6.get(),
            [this] { PrintSheet(form6.get(), quiz::SheetPrint::Teacher); });
        QObject::connect(form6.get(), &TForm6::AnswersRequested, form6.get(),
            [this] { PrintSheet(form6.get(), quiz::SheetPrint::Answers); });
        QObject::connect(
            form6.get(), &TForm6::LinkPasted, form6.get(), [this](const QString& text) {
                TakeLink(text);
                ShowTeacherDialog();
            });
    }
    return form6.get();
}

void Program::TakeLink(const QString& link)
{
    // The fragment of a whole address, as a browser reads it; or the fragment alone.
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    const QString fragment = hash < 0
        ? link.trimmed()
        : QUrl::fromPercentEncoding(link.mid(hash + 1).trimmed().toUtf8());
    settings::Choice choice = settings.Chosen();
    quiz::Options linked = options;
    const settings::FragmentRead read
        = settings::ApplyFragment(fragment.toStdString(), choice, linked);
    if (read == settings::FragmentRead::Unreadable) {
        screen.ShowMessage(quiz::UnreadableLinkMessage());
        return;
    }
    for (int k = 1; k <= settings::ToggleCount; ++k)
        settings.SetTicked(k, choice.IsTicked(k));
    form1->ShowChoice(settings.Chosen());
    linkNote = Q(quiz::LinkTakenNote(settings::TablesOf(choice)));
    ShowClassOptions();
    if (read == settings::FragmentRead::OptionsUnreadable) {
        screen.ShowMessage(quiz::UnreadableLinkOptionsMessage());
        return;
    }
    // Where the school fixed the options, a link changes the tables alone.
    if (fixedOptions)
        return;
    options = linked;
    if (hash > 0 && quiz::BilanOffered(options))
        TakeLinkAddress(link.left(hash));
    OptionsChanged();
}

void Program::TakeLinkAddress(const QString& part)
{
    // A page address, as the link was copied from the class's page.
    if (const auto address = quiz::BilanAddress(part.toStdString()))
        bilanAddress = *address;
    else
        screen.ShowMessage(quiz::BilanAddressMessage());
}

void Program::ShowResultCode(const QString& typedName)
{
    const auto name = quiz::PupilName(typedName.toStdString());
    if (!name) {
        screen.ShowMessage(quiz::PupilNameMessage());
        return;
    }
    const quiz::QrCode code
        = quiz::QrCode::Encode(quiz::ResultLink(bilanAddress, session.Result(resultId, *name)),
            quiz::LargestResultVersion);
    if (code.Size() == 0)
        Form3()->ShowResultNote(Q(quiz::AddressTooLongCaption));
    else
        Form3()->ShowResultCode(code);
}

void Program::OptionsChanged()
{
    optionsKept = settings::SaveOptions(folder, options, bilanAddress);
    ShowClassOptions();
    if (form6)
        ShowTeacherDialog();
}

void Program::ShowTeacherDialog(bool checked)
{
    const bool readAloud = options.IsOn(quiz::Option::ReadAloud);
    if (readAloud && !checked) {
        speech.Check(Form6(), [this](SpeechProblem problem) {
            speechProblem = problem;
            ShowTeacherDialog(true);
        });
    }
    QStringList notes;
    if (!optionsKept) {
        const QString where
            = QDir::toNativeSeparators(QString::fromStdU16String(folder.u16string()));
        notes << QString::fromStdString(quiz::OptionsNotKeptNote(where.toStdString()));
    }
    if (readAloud && speechProblem != SpeechProblem::None) {
        notes << Q(speechProblem == SpeechProblem::NoPlugin ? quiz::SpeechNoPluginNote
                : speechProblem == SpeechProblem::NoServer  ? quiz::SpeechNoServerNote
                                                            : quiz::SpeechNoFrenchNote);
    }
    if (!addressRefused.isEmpty())
        notes << QString::fromStdString(quiz::BilanAddressMessage());
    Form6()->ShowOptions({ .Options = options,
        .BilanAddress = QString::fromStdString(bilanAddress),
        .Fixed = fixedOptions.has_value(),
        .Problem = notes.join(QLatin1Char('\n')),
        .AddressRefused = !addressRefused.isEmpty() });
}

void Program::ShowClassOptions()
{
    const QString note = QString::fromStdString(quiz::OptionsNote(options));
    form1->ShowClassOptions(quiz::SheetOffered(options), note,
        linkNote.isEmpty() || note.isEmpty() ? linkNote + note : linkNote + ' ' + note);
}

void Program::PrintSheet(QWidget* parent, quiz::SheetPrint print)
{
    if (!quiz::DrawsSheet(print)) {
        if (const auto kept = settings::LoadKeptSheet(folder))
            ui::PrintSheet(parent, *kept, print);
        else
            screen.ShowMessage(std::string(quiz::NoKeptSheetMessage));
        return;
    }
    const settings::Choice choice = settings.Chosen();
    const quiz::Sheet sheet = quiz::DrawSheet(settings::TablesOf(choice), random);
    if (!sheet.Message.empty())
        screen.ShowMessage(sheet.Message);
    else if (ui::PrintSheet(parent, sheet, print) && quiz::KeepsSheet(print))
        settings::KeepSheet(folder, choice, sheet);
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
