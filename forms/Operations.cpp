// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the operations as the scripts and the browser tests read them, so that the core's
// table (quiz/Operation.h) stays their one home: every question of every table with its
// right answer and the toggle number of its table, and for each operation its sign, its
// word, its group's caption and the numbers of its boxes and buttons.
#include "forms/Forms.h"
#include "forms/JsonText.h"
#include "quiz/QuestionLists.h"
#include "quiz/Texts.h"
#include "settings/ToggleMap.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quiz::Operation;

struct Question {
    std::string Text;
    std::string Answer;
    int Toggle;
};

// Every question of the tables of an operation, in the lists' order, as the core builds
// them for a pupil who ticks one table at a time.
std::vector<Question> QuestionsOf(Operation operation)
{
    std::vector<Question> questions;
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n) {
        quiz::ChosenTables chosen;
        chosen.Of(operation)[n] = true;
        quiz::QuestionLists lists;
        quiz::BuildQuestionLists(chosen, lists);
        for (std::size_t i = 0; i < lists.Questions.size(); ++i)
            questions.push_back(
                { lists.Questions[i], lists.Answers[i], settings::TableToggle(operation, n) });
    }
    return questions;
}

// A word for the shell, in single quotes.
std::string ShellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

using forms::JsonQuoted;

void PrintShellForm()
{
    std::string signs, words, groups, tick, untick, toggles, answers, tables;
    for (const Operation operation : quiz::Operations) {
        const quiz::OperationRow& row = quiz::RowOf(operation);
        const int index = static_cast<int>(operation);
        signs += " " + ShellQuoted(std::string(1, row.Sign));
        words += " " + ShellQuoted(row.Word);
        groups += " " + ShellQuoted(quiz::GroupName(operation));
        tick += " " + std::to_string(settings::GroupButton(operation, true));
        untick += " " + std::to_string(settings::GroupButton(operation, false));
        for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
            toggles += " [" + std::to_string(index) + "," + std::to_string(n)
                + "]=" + std::to_string(settings::TableToggle(operation, n));
        for (const Question& question : QuestionsOf(operation)) {
            answers += " [" + ShellQuoted(question.Text) + "]=" + question.Answer;
            tables += " [" + ShellQuoted(question.Text) + "]=" + std::to_string(question.Toggle);
        }
    }
    std::printf("# Written by the build (forms/Operations.cpp).\n");
    std::printf("OperationSigns=(%s)\n", signs.c_str() + 1);
    std::printf("OperationWords=(%s)\n", words.c_str() + 1);
    std::printf("OperationGroups=(%s)\n", groups.c_str() + 1);
    std::printf("TickButtons=(%s)\n", tick.c_str() + 1);
    std::printf("UntickButtons=(%s)\n", untick.c_str() + 1);
    std::printf("declare -gA TableToggles=(%s)\n", toggles.c_str() + 1);
    std::printf("declare -gA RightAnswers=(%s)\n", answers.c_str() + 1);
    std::printf("declare -gA QuestionToggles=(%s)\n", tables.c_str() + 1);
    // The boxes' count and the settings file's size, which the operations give.
    std::printf("ToggleCount=%d\nSettingsFileSize=%zu\n", settings::ToggleCount,
        settings::SettingsFileSize);
}

void PrintJsonForm()
{
    std::string operations, questions;
    for (const Operation operation : quiz::Operations) {
        const quiz::OperationRow& row = quiz::RowOf(operation);
        std::string toggles;
        for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
            toggles += std::string(toggles.empty() ? "" : ", ") + "\"" + std::to_string(n)
                + "\": " + std::to_string(settings::TableToggle(operation, n));
        operations += std::string(operations.empty() ? "" : ",\n") + "    { \"sign\": "
            + JsonQuoted(std::string(1, row.Sign)) + ", \"word\": " + JsonQuoted(row.Word)
            + ", \"group\": " + JsonQuoted(quiz::GroupName(operation))
            + ", \"tickButton\": " + std::to_string(settings::GroupButton(operation, true))
            + ", \"untickButton\": " + std::to_string(settings::GroupButton(operation, false))
            + ", \"toggles\": { " + toggles + " } }";
        for (const Question& question : QuestionsOf(operation))
            questions += std::string(questions.empty() ? "" : ",\n") + "    "
                + JsonQuoted(question.Text) + ": { \"answer\": " + question.Answer
                + ", \"toggle\": " + std::to_string(question.Toggle) + " }";
    }
    std::printf("{\n  \"toggleCount\": %d,\n  \"settingsFileSize\": %zu,\n", settings::ToggleCount,
        settings::SettingsFileSize);
    std::printf("  \"operations\": [\n%s\n  ],\n  \"questions\": {\n%s\n  }\n}\n",
        operations.c_str(), questions.c_str());
}

}

namespace forms {

void PrintOperations(bool json)
{
    if (json)
        PrintJsonForm();
    else
        PrintShellForm();
}

}
