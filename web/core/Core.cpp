// SPDX-License-Identifier: GPL-3.0-or-later
// The game's core for the browser: the session, the game, the texts and the settings
// file's text, behind a small interface for the page. The page asks for every rule and
// every text here; it keeps only what is the browser's own (layout, focus, sounds,
// storage).
#include "web/core/Effects.h"
#include "web/core/ToPage.h"

#include "quiz/BilanAddress.h"
#include "quiz/BilanTexts.h"
#include "quiz/Captions.h"
#include "quiz/OptionRules.h"
#include "quiz/PupilName.h"
#include "quiz/Random.h"
#include "quiz/Rules.h"
#include "quiz/Scorm.h"
#include "quiz/Session.h"
#include "quiz/Texts.h"
#include "settings/ChosenTables.h"
#include "settings/ClassLink.h"
#include "settings/FolderPath.h"
#include "settings/KeptSheet.h"
#include "settings/SettingsFile.h"

#include <emscripten/bind.h>

#include <optional>
#include <vector>

using emscripten::val;

namespace {

// The numbers and texts the page's flow asks for; the views come with the page
// (forms/PageTexts.cpp).
val Facts()
{
    boundary::PageFacts facts;
    facts.storageKey = settings::StorageKey();
    facts.noEndChoice = quiz::NoEndChoiceMessage();
    // The teacher's options are kept beside it, under a key of their own, and so is the
    // class bilan on the teacher's device.
    facts.optionsKey = std::string(settings::SettingsFolderName) + "/options";
    facts.bilanKey = std::string(settings::SettingsFolderName) + "/bilan";
    // The teacher's last sheet, whose answers are printed again.
    facts.sheetKey = std::string(settings::SettingsFolderName) + "/feuille";
    // A class link or a kept options text longer than this is none: it is not handed in,
    // where it would not fit in the core's memory.
    facts.linkMaxSize = static_cast<int>(settings::ClassLinkMaxSize);
    facts.largestResultVersion = quiz::LargestResultVersion;
    for (const quiz::OptionRow& option : quiz::OptionTable)
        facts.options.emplace_back(option.Caption);
    facts.endChoices.sameTables = static_cast<int>(quiz::EndChoice::SameTables);
    facts.endChoices.changeTables = static_cast<int>(quiz::EndChoice::ChangeTables);
    facts.endChoices.stop = static_cast<int>(quiz::EndChoice::Stop);
    return web::ToPage(facts);
}

// True when every character of the text may stand in the answer field: what the key
// filter lets through, Enter and Backspace aside.
bool AnswerAccepts(const std::string& text)
{
    for (const char c : text) {
        if (c == quiz::KeyEnter || c == quiz::KeyBackspace || quiz::AcceptAnswerKey(c) == 0)
            return false;
    }
    return true;
}

std::string ChoicePlace(int index, int count) { return quiz::ChoicePlace(index, count); }

// True for a fragment that carries a game's result for the teacher's bilan: "#bilan=…".
// One longer than any version writes is none.
bool IsBilanLink(const std::string& fragment)
{
    return fragment.size() <= settings::ClassLinkMaxSize && quiz::IsResultFragment(fragment);
}

// The pupil's first name from the school platform's cmi.core.student_name, or "".
std::string ScormFirstName(const std::string& studentName)
{
    return quiz::ScormFirstName(studentName);
}

// One run of the game in a page: the choice, the session and its game. Every call that
// moves the game returns what the windows would have done, in order (Effects.h).
class Core {
public:
    Core()
        : effects(options)
        , session(effects, random)
    {
        random.SeedFromClock();
    }

    bool IsTicked(int number) const { return choice.IsTicked(number); }
    void SetTicked(int number, bool ticked) { choice.SetTicked(number, ticked); }
    void ApplySettingsText(const std::string& text) { settings::ApplySettingsText(text, choice); }
    std::string SettingsText() const { return settings::SettingsText(choice); }
    std::string Fragment() const { return settings::FragmentOf(choice, options); }
    // A class link's fragment read (boundary::LinkRead).
    val ApplyFragment(const std::string& fragment)
    {
        const settings::FragmentRead read = settings::ApplyFragment(fragment, choice, options);
        return web::ToPage(boundary::LinkRead { read != settings::FragmentRead::Unreadable,
            read == settings::FragmentRead::OptionsUnreadable ? quiz::UnreadableLinkOptionsMessage()
                                                              : std::string() });
    }

    bool IsOptionOn(int number) const
    {
        const auto option = quiz::OptionNumbered(number);
        return option && options.IsOn(*option);
    }
    void SetOptionOn(int number, bool on)
    {
        if (const auto option = quiz::OptionNumbered(number))
            options.Set(*option, on);
    }
    // What this device keeps of the options: "" while none is on, which keeps no key.
    std::string KeptOptionsText() const { return settings::KeptOptionsText(options); }
    bool ApplyOptionsText(const std::string& text)
    {
        return settings::ApplyOptionsText(text, options);
    }
    std::string OptionsNote() const { return quiz::OptionsNote(options); }
    // What the class's options offer on the pupil's views, decided by the core's option
    // rules.
    val Offered() const
    {
        return web::ToPage(
            boundary::Offered { quiz::SheetOffered(options), quiz::BilanOffered(options) });
    }

    // The game just ended as the fragment of the address that gives its result to the
    // teacher's page, with the name the pupil typed and the id the page drew for it:
    // "bilan=" and the result's code, or, for a name that is none, what to tell the pupil.
    val ResultFragment(unsigned id, const std::string& typedName) const
    {
        const auto name = quiz::PupilName(typedName);
        return web::ToPage(
            boundary::ResultCode { name ? quiz::ResultFragment(session.Result(id, *name)) : "",
                name ? "" : quiz::PupilNameMessage() });
    }

    // The game just ended as the school's platform records it: [element, value] pairs in
    // the order they are set, its interactions numbered from firstInteraction on, with
    // each question's time from `latencies` (milliseconds, in the order asked).
    val ScormValues(int gameNumber, int firstInteraction, val latencies, double sessionMs) const
    {
        std::vector<long long> times;
        for (const double ms : emscripten::vecFromJSArray<double>(latencies))
            times.push_back(static_cast<long long>(ms));
        const quiz::Game& game = session.CurrentGame();
        val out = val::array();
        for (const quiz::ScormValue& value : quiz::ScormGameValues(gameNumber, firstInteraction,
                 game.Answers(), game.Score(), times, static_cast<long long>(sessionMs))) {
            val pair = val::array();
            pair.call<void>("push", value.Element);
            pair.call<void>("push", value.Value);
            out.call<void>("push", pair);
        }
        return out;
    }

    // The package for the school's platform: its title, which names the tables chosen.
    std::string ScormTitle() const { return quiz::ScormTitle(settings::TablesOf(choice)); }
    std::string ScormPackageName() const
    {
        return quiz::ScormPackageName(settings::TablesOf(choice));
    }

    // OK on the settings view: "started" says whether a game began, and the effects then
    // end on question 1.
    val Start()
    {
        effects.Begin();
        const bool started = session.StartFirstGame(
            settings::TablesOf(choice), choice.IsTicked(settings::SoundToggle));
        return web::ToPage(boundary::Started { started, effects.Take() });
    }

    // Enter in the answer field, which holds the text.
    val Submit(const std::string& answer)
    {
        effects.Begin(answer);
        session.CurrentGame().SubmitAnswer();
        return web::ToPage(effects.Take());
    }

    // "Recommencer avec les mêmes paramètres": question 1 of a new game, the questions
    // missed first when the mistakes are reviewed.
    val Replay()
    {
        effects.Begin();
        session.StartReplay(quiz::ReplayAsksMistakesFirst(options));
        return web::ToPage(effects.Take());
    }

    // The questions the game missed, for the end view, each with its right answer; null
    // when the end offers no review.
    val Review() const
    {
        const auto review = quiz::EndReview(options, session.CurrentGame().Mistakes());
        if (!review)
            return val::null();
        return web::ToPage(
            boundary::Review { review->Heading, web::TextsOf(review->Corrected), review->Spoken });
    }

    // A printing of the sheet, one of boundary::SheetPrintingWords (quiz::SheetPrint),
    // given the text the page kept of the teacher's last sheet: a PrintedSheet; with too few
    // tables, or no sheet kept to print the answers of, a Refusal instead.
    val Sheet(const std::string& printing, const std::string& kept)
    {
        using boundary::SheetPrintingWords;
        const quiz::SheetPrint print = printing == SheetPrintingWords[1] ? quiz::SheetPrint::Teacher
            : printing == SheetPrintingWords[2]                          ? quiz::SheetPrint::Answers
                                                                         : quiz::SheetPrint::Pupil;
        std::optional<quiz::Sheet> sheet = quiz::DrawsSheet(print)
            ? quiz::DrawSheet(settings::TablesOf(choice), random)
            : settings::ReadKeptSheet(kept);
        if (!sheet)
            return web::ToPage(boundary::Refusal { std::string(quiz::NoKeptSheetMessage) });
        if (!sheet->Message.empty())
            return web::ToPage(boundary::Refusal { sheet->Message });
        boundary::PrintedSheet printed;
        printed.tables = sheet->Tables;
        for (const quiz::Fact& fact : sheet->Facts)
            printed.questions.push_back(fact.Question);
        printed.answers = web::TextsOf(sheet->Answers);
        for (const quiz::SheetPage page : quiz::SheetPages(print))
            printed.pages.push_back({ boundary::SheetPageWords[static_cast<int>(page)] });
        printed.kept = quiz::KeepsSheet(print) ? settings::KeptSheetText(choice, *sheet) : "";
        return web::ToPage(printed);
    }

private:
    settings::Choice choice;
    quiz::Options options;
    web::Effects effects;
    quiz::ClockSeededRandom random;
    quiz::Session session;
};

}

EMSCRIPTEN_BINDINGS(numora)
{
    emscripten::function("facts", &Facts);
    emscripten::function("answerAccepts", &AnswerAccepts);
    emscripten::function("choicePlace", &ChoicePlace);
    emscripten::function("scormFirstName", &ScormFirstName);
    emscripten::function("isBilanLink", &IsBilanLink);
    emscripten::class_<Core>("Core")
        .constructor<>()
        .function("isTicked", &Core::IsTicked)
        .function("setTicked", &Core::SetTicked)
        .function("applySettingsText", &Core::ApplySettingsText)
        .function("settingsText", &Core::SettingsText)
        .function("fragment", &Core::Fragment)
        .function("applyFragment", &Core::ApplyFragment)
        .function("isOptionOn", &Core::IsOptionOn)
        .function("setOptionOn", &Core::SetOptionOn)
        .function("keptOptionsText", &Core::KeptOptionsText)
        .function("applyOptionsText", &Core::ApplyOptionsText)
        .function("optionsNote", &Core::OptionsNote)
        .function("offered", &Core::Offered)
        .function("resultFragment", &Core::ResultFragment)
        .function("scormValues", &Core::ScormValues)
        .function("scormTitle", &Core::ScormTitle)
        .function("scormPackageName", &Core::ScormPackageName)
        .function("review", &Core::Review)
        .function("sheet", &Core::Sheet)
        .function("start", &Core::Start)
        .function("submit", &Core::Submit)
        .function("replay", &Core::Replay);
}
