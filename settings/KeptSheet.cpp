// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/KeptSheet.h"

#include "settings/ChosenTables.h"
#include "settings/ClassLink.h"
#include "settings/Facts.h"

#include <algorithm>

namespace settings {

// Turns a sheet into text and back, storing the choice and the questions but no answers. Reading
// rebuilds the question lists from the choice and looks each line up in them, so one question
// outside the chosen tables rejects the whole text.
std::string KeptSheetText(const Choice& choice, const quiz::Sheet& sheet)
{
    std::string text = FragmentOf(choice) + std::string(LineEnd);
    for (const quiz::Fact& fact : sheet.Facts)
        text += fact.Question + std::string(LineEnd);
    return text;
}

std::optional<quiz::Sheet> ReadKeptSheet(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // A final line end adds no line, since the loop stops once the text is used up; an extra blank
    // line does count and fails this test.
    if (lines.size() != 1 + static_cast<std::size_t>(quiz::QuestionsPerGame))
        return std::nullopt;
    Choice choice;
    quiz::Options ignored;
    if (ApplyFragment(lines.front(), choice, ignored) == FragmentRead::Unreadable)
        return std::nullopt;
    const quiz::ChosenTables chosen = TablesOf(choice);
    quiz::QuestionLists lists;
    quiz::BuildQuestionLists(chosen, lists);
    std::vector<quiz::Fact> facts;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto found = std::find(lists.Questions.begin(), lists.Questions.end(), lines[i]);
        if (found == lists.Questions.end())
            return std::nullopt;
        // Questions and Answers run in parallel, so the match's index picks its answer.
        facts.push_back(
            { *found, lists.Answers[static_cast<std::size_t>(found - lists.Questions.begin())] });
    }
    return quiz::SheetOf(chosen, std::move(facts));
}

}
