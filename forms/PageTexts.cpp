// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the page's fixed texts as one JSON object, for the page's build (web/build.mjs):
// the program's name, the windows' titles and their captions, by the names they have in
// the C++ ("GameTitle", "PressEnterCaption", "EndChoiceCaptions": [...]); and the settings
// view's groups of boxes, with their numbers and their names for screen readers, which
// the page is served with so that it paints before its core has come.
#include "forms/Forms.h"
#include "forms/JsonText.h"
#include "quiz/BilanTexts.h"
#include "quiz/Captions.h"
#include "quiz/Texts.h"
#include "settings/SettingsText.h"
#include "settings/ToggleMap.h"
#include "ui/Facts.h"

#include <iostream>
#include <string>
#include <string_view>

namespace forms {

// Writes the JSON by hand, piece by piece, to standard output, with every text passed through
// JsonQuoted and every number written bare. Captions that are plain constants come from one table
// of pairs; the list of end choices, the texts got from calls and the numbers follow under keys of
// their own. The groups are generated last from quiz::Operations and the range of tables, with
// their numbers taken from the settings functions, so they follow the core's own lists. Each part
// writes its commas counting on what stands before or after it, so moving or removing one can
// break the syntax.
void PrintPageTexts()
{
    // The pairs hold views, so a text put here must outlive the loop below; a std::string returned
    // by a call would leave its view dangling. Names must differ from each other and from the keys
    // written further down, since JSON.parse keeps only the last of two equal keys.
    const std::pair<std::string_view, std::string_view> texts[] = {
        { "ProgramName", ui::ProgramName },
        { "ProgramSummary", ui::ProgramSummary },
        { "SettingsTitle", ui::SettingsTitle },
        { "GameTitle", ui::GameTitle },
        { "EndTitle", ui::EndTitle },
        { "RightTitle", ui::RightTitle },
        { "WrongTitle", ui::WrongTitle },
        { "MessageTitle", ui::MessageTitle },
        { "SoundCaption", quiz::SoundCaption },
        { "TickAllCaption", quiz::TickAllCaption },
        { "UntickAllCaption", quiz::UntickAllCaption },
        { "PressEnterCaption", quiz::PressEnterCaption },
        { "EndCaption", quiz::EndCaption },
        { "EndQuestionCaption", quiz::EndQuestionCaption },
        { "RightCaption", quiz::RightCaption },
        { "WrongCaption", quiz::WrongCaption },
        { "PrintSheetCaption", quiz::PrintSheetCaption },
        { "SheetNameCaption", quiz::SheetNameCaption },
        { "SheetDateCaption", quiz::SheetDateCaption },
        { "SheetAnswersCaption", quiz::SheetAnswersCaption },
        { "PrintAnswersCaption", quiz::PrintAnswersCaption },
        { "BilanTitle", ui::BilanTitle },
        { "ShowToTeacherCaption", quiz::ShowToTeacherCaption },
        { "BilanFromFileCaption", quiz::BilanFromFileCaption },
        { "AddressTooLongCaption", quiz::AddressTooLongCaption },
        { "PrintBilanCaption", quiz::PrintBilanCaption },
        { "ClearBilanCaption", quiz::ClearBilanCaption },
        { "ClearConfirmCaption", quiz::ClearConfirmCaption },
        { "CancelCaption", quiz::CancelCaption },
        { "BackCaption", quiz::BackCaption },
        { "OpenBilanCaption", quiz::OpenBilanCaption },
        { "BilanGridCaption", quiz::BilanGridCaption },
        { "BilanResultsCaption", quiz::BilanResultsCaption },
        { "BilanPupilsCaption", quiz::BilanPupilsCaption },
        { "BilanDaysCaption", quiz::BilanDaysCaption },
        { "ExportBilanCaption", quiz::ExportBilanCaption },
        { "PupilNameCaption", quiz::PupilNameCaption },
        { "ShowCodeCaption", quiz::ShowCodeCaption },
        { "ResultCodeName", quiz::ResultCodeName },
    };
    std::cout << "{";
    // Each pair ends with a comma, the last one too, which is valid only because the
    // EndChoiceCaptions key always follows.
    for (const auto& [name, text] : texts)
        std::cout << JsonQuoted(name) << ": " << JsonQuoted(text) << ", ";
    std::cout << "\"EndChoiceCaptions\": [";
    // Here the comma comes before each item but the first, so the array closes cleanly whatever
    // its length, even when empty.
    for (std::size_t i = 0; i < quiz::EndChoiceCaptions.size(); ++i)
        std::cout << (i ? ", " : "") << JsonQuoted(quiz::EndChoiceCaptions[i]);
    std::cout << "], \"StartHelp\": " << JsonQuoted(quiz::StartButtonHelp());
    std::cout << ", \"SoundToggle\": " << settings::SoundToggle;
    std::cout << ", \"StorageKey\": " << JsonQuoted(settings::StorageKey());
    std::cout << ", \"Groups\": [";
    // The comma is left out for the operation equal to the first one, which relies on no operation
    // being listed twice.
    for (const quiz::Operation operation : quiz::Operations) {
        std::cout << (operation == quiz::Operations.front() ? "" : ", ")
                  << "{\"name\": " << JsonQuoted(quiz::GroupName(operation));
        // The first turn writes tickButton, tickName and tickDone, the second untickButton,
        // untickName and untickDone. Each key can start with a comma because the group's name is
        // already there.
        for (const bool ticks : { true, false }) {
            const char* prefix = ticks ? "tick" : "untick";
            std::cout << ", \"" << prefix << "Button\": " << settings::GroupButton(operation, ticks)
                      << ", \"" << prefix
                      << "Name\": " << JsonQuoted(quiz::GroupButtonName(operation, ticks)) << ", \""
                      << prefix
                      << "Done\": " << JsonQuoted(quiz::GroupButtonDone(operation, ticks));
        }
        std::cout << ", \"boxes\": [";
        // A box carries both its toggle number, which depends on the operation and the table, and
        // the table itself, so the page need not work out one from the other.
        for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
            std::cout << (n == quiz::FirstTable ? "" : ", ")
                      << "{\"toggle\": " << settings::TableToggle(operation, n)
                      << ", \"table\": " << n
                      << ", \"name\": " << JsonQuoted(quiz::TableBoxName(operation, n)) << "}";
        // Closes the list of boxes, then the group's object; the next turn adds the comma between
        // groups.
        std::cout << "]}";
    }
    std::cout << "]}\n";
}

}
