// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Scorm.h"

#include "quiz/Operation.h"
#include "quiz/PupilName.h"
#include "quiz/Rules.h"
#include "quiz/Texts.h"

#include <algorithm>

namespace quiz {

namespace {

    // "7x8=" as "7fois8": the operation's word between the two numbers.
    std::string QuestionInId(std::string_view question)
    {
        // Digits are copied and the operation's sign becomes its word; a character that is
        // neither, such as the final "=", adds nothing.
        std::string id;
        for (const char c : question) {
            if (c >= '0' && c <= '9') {
                id += c;
                continue;
            }
            for (const OperationRow& operation : OperationTable) {
                if (c == operation.Sign)
                    id += operation.Word;
            }
        }
        return id;
    }

    // At least two digits: 7 as "07".
    std::string TwoDigits(long long number)
    {
        // Meant for numbers from 0 up, since a negative one would get its zero before the minus
        // sign. Larger numbers keep all their digits, as hours may.
        return (number < 10 ? "0" : "") + std::to_string(number);
    }

}

std::string ScormTime(long long milliseconds)
{
    // The longest time that four digits of hours can write, 9999:59:59.99; longer times are held
    // to it and negative ones become 0.
    constexpr long long longest = (9999LL * 3600 + 59 * 60 + 59) * 1000 + 990;
    const long long centiseconds = std::clamp(milliseconds, 0LL, longest) / 10;
    // An hour is 360000 centiseconds and a minute 6000: 3,725,430 ms is 372543 centiseconds,
    // written "01:02:05.43".
    return TwoDigits(centiseconds / 360000) + ":" + TwoDigits(centiseconds / 6000 % 60) + ":"
        + TwoDigits(centiseconds / 100 % 60) + "." + TwoDigits(centiseconds % 100);
}

std::string ScormScore(int score)
{
    // Multiplied before dividing, as integer division would otherwise turn any score below the
    // full one into 0: 17 of 20 gives 85.
    return std::to_string(std::clamp(score, 0, QuestionsPerGame) * 100 / QuestionsPerGame);
}

std::string ScormInteractionId(int gameNumber, int questionNo, const Fact& asked)
{
    // The seventh question of game 2 could be "g2-q07-7fois8"; the game number keeps a question
    // asked again in a later game distinct.
    return "g" + std::to_string(gameNumber) + "-q" + TwoDigits(questionNo) + "-"
        + QuestionInId(asked.Question);
}

std::vector<ScormValue> ScormGameValues(int gameNumber, int firstInteraction,
    const std::vector<Answered>& answers, int score, const std::vector<long long>& latencies,
    long long sessionMilliseconds)
{
    std::vector<ScormValue> values {
        { "cmi.core.score.raw", ScormScore(score) },
        { "cmi.core.score.min", "0" },
        { "cmi.core.score.max", "100" },
        { "cmi.core.lesson_status", "completed" },
        { "cmi.core.session_time", ScormTime(sessionMilliseconds) },
    };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answered& answered = answers[i];
        // Interaction numbers run on from firstInteraction while question numbers restart at 1:
        // with firstInteraction 20, the first answer is cmi.interactions.20 and its id says q01.
        const std::string at
            = "cmi.interactions." + std::to_string(firstInteraction + static_cast<int>(i)) + ".";
        values.push_back(
            { at + "id", ScormInteractionId(gameNumber, static_cast<int>(i) + 1, answered.Asked) });
        values.push_back({ at + "type", "numeric" });
        values.push_back({ at + "student_response", std::to_string(answered.Typed) });
        values.push_back({ at + "correct_responses.0.pattern", answered.Asked.Answer });
        values.push_back({ at + "result", answered.Right() ? "correct" : "wrong" });
        // An answer with no measured latency is reported with a time of zero.
        values.push_back({ at + "latency", ScormTime(i < latencies.size() ? latencies[i] : 0) });
    }
    return values;
}

std::string ScormFirstName(std::string_view studentName)
{
    // A name longer than the platform may hold is none, and is not looked at.
    if (studentName.size() > ScormValueMaxSize)
        return {};
    const std::size_t comma = studentName.find(',');
    // SCORM 1.2 gives names as "Family, First", so the part after the first comma is taken, its
    // leading space included; without a comma the whole text goes to PupilName.
    const std::string_view first
        = comma == std::string_view::npos ? studentName : studentName.substr(comma + 1);
    return PupilName(first).value_or(std::string());
}

std::string ScormTitle(const ChosenTables& chosen)
{
    std::string tables = TablesInWords(chosen);
    if (tables.empty())
        return "Numora";
    // Overwrites the first byte to lower the capital after the dash, which fits only while
    // TablesInWords starts with a T.
    tables[0] = 't';
    return "Numora – " + tables;
}

std::string ScormPackageName(const ChosenTables& chosen)
{
    std::string name = "numora";
    for (const Operation operation : Operations) {
        const TableFlags& flags = chosen.Of(operation);
        // An operation with no ticked table leaves out its word too: multiplication tables 7 and 8
        // alone give "numora-fois-7-8.zip".
        if (flags.Count() == 0)
            continue;
        name += "-" + std::string(RowOf(operation).Word);
        for (int n = FirstTable; n <= LastTable; ++n) {
            if (flags[n])
                name += "-" + std::to_string(n);
        }
    }
    // The name is still bare only when no table was ticked.
    return (name == "numora" ? std::string("numora-scorm") : name) + ".zip";
}

}
