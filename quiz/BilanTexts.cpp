// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/BilanTexts.h"

#include "quiz/Rules.h"

#include <vector>

namespace quiz {

namespace {

    // Built when the program starts, so the initial value of a global in another source file must
    // not depend on it.
    const std::string OutOf = std::to_string(QuestionsPerGame);

    // A number as said: "moins 6" for -6.
    std::string NumberSaid(int value)
    {
        return value < 0 ? "moins " + std::to_string(-value) : std::to_string(value);
    }

    // The average to one decimal, written the French way; a whole one without it: "15,3
    // sur 20".
    std::string Average(int count, int totalScore)
    {
        // Tenths rounded to the nearest, halves up, in whole numbers: 61 points over 4 results is
        // 15.25, and (1220 + 4) / 8 gives 153, so "15,3". The count must not be 0; callers deal
        // with that before.
        const int tenths = (totalScore * 20 + count) / (2 * count);
        std::string average = std::to_string(tenths / 10);
        // 30 points over 2 results give 150 tenths, written "15" and not "15,0".
        if (tenths % 10 != 0)
            average += "," + std::to_string(tenths % 10);
        return average + " sur " + OutOf;
    }

    // "54, 56" and "54 et 56".
    std::string Answers(const std::vector<int>& typed, bool said)
    {
        std::string list;
        for (std::size_t i = 0; i < typed.size(); ++i) {
            // Only the spoken list ends with " et ": three answers are said "54, 56 et 58" and
            // shown "54, 56, 58".
            if (i > 0)
                list += said && i + 1 == typed.size() ? " et " : ", ";
            list += said ? NumberSaid(typed[i]) : std::to_string(typed[i]);
        }
        return list;
    }

    std::string WithoutEquals(std::string question)
    {
        // One "=" at the very end is dropped, so "7x8=" is shown "7x8"; a question without it is
        // unchanged.
        if (question.ends_with('='))
            question.pop_back();
        return question;
    }

}

std::string BilanSummary(int results, int totalScore)
{
    // Answered before Average, which would divide by zero.
    if (results == 0)
        return "Aucun résultat pour l'instant.";
    if (results == 1)
        return "1 résultat, score : " + Average(results, totalScore);
    return std::to_string(results) + " résultats, score moyen : " + Average(results, totalScore);
}

std::string PupilNameMessage() { return "Écris ton prénom avec des lettres, ou ton numéro."; }

std::string BilanFullMessage() { return "Le bilan est plein : exporte-le, puis efface-le."; }

std::string DaysCaption(BilanDays days)
{
    // There is no default, so a compiler can warn when a new choice is not handled; the last
    // choice leaves the switch for the return below.
    switch (days) {
    case BilanDays::Today:
        return "Aujourd'hui";
    case BilanDays::LastWeek:
        return "7 derniers jours";
    case BilanDays::SchoolYear:
        break;
    }
    return "Année scolaire";
}

std::string KeptUntilText(const LocalTime& today)
{
    return "Ce bilan est gardé sur cet appareil jusqu'au " + SchoolYearEnd(today) + ".";
}

std::string RemovedOldMessage(std::size_t removed)
{
    // The empty text tells the caller that there is nothing to say.
    if (removed == 0)
        return "";
    // The verb and the participle change with the number too, so the two sentences are written
    // whole and share only their end.
    const std::string what = removed == 1 ? "Le résultat d'une année scolaire passée a été retiré"
                                          : "Les " + std::to_string(removed)
            + " résultats d'une année scolaire passée ont été retirés";
    return what + " de ce bilan.";
}

std::string PupilShown(std::string_view name)
{
    return std::string(name.empty() ? NoNameCaption : name);
}

std::string PupilSummary(int games, int totalScore)
{
    // Needs one game at least, for the average. Each pupil from Pupils() has one, being created
    // with its first result.
    if (games == 1)
        return "1 partie, score : " + Average(games, totalScore);
    return std::to_string(games) + " parties, score moyen : " + Average(games, totalScore);
}

Text WhenShown(const LocalTime& when)
{
    return { DateShown(when) + " " + TimeShown(when),
        "le " + DateShown(when) + " à " + TimeShown(when) };
}

Text MissedOftenText(const ClassBilan::Missed& missed)
{
    const std::string times = std::to_string(missed.Typed.size()) + " fois";
    // The count is given only from two times on. A question missed once reads as MissText writes
    // it: "7x8 : 54" and "7 fois 8, réponse 54".
    const bool many = missed.Typed.size() > 1;
    // The shown form drops the "=" and keeps signs, -6; the spoken form hands the question over
    // whole to QuestionInWords and says "moins 6".
    return { WithoutEquals(missed.Question) + (many ? " (" + times + ")" : "") + " : "
            + Answers(missed.Typed, false),
        QuestionInWords(missed.Question) + (many ? ", manquée " + times : "")
            + (many ? ", réponses " : ", réponse ") + Answers(missed.Typed, true) };
}

std::string RemoveResultName(const ClassBilan::Entry& entry)
{
    // The date, time and score tell apart the buttons of a pupil who has several results.
    return "Retirer le résultat de " + PupilShown(entry.Result.Name) + " du "
        + DateShown(entry.When) + " à " + TimeShown(entry.When) + " ("
        + ResultScore(entry.Result.Score).Shown + ")";
}

std::string RemoveResultQuestion(const ClassBilan::Entry& entry)
{
    // Built on the button's own name, so the question names the same result in the same words.
    return RemoveResultName(entry) + " ? On ne pourra pas le retrouver.";
}

std::string UnreadableResultMessage()
{
    return "Ce code n'est pas un résultat de Numora : le bilan n'a pas changé.";
}

std::string KnownResultMessage()
{
    return "Ce résultat est déjà dans le bilan : il n'est compté qu'une fois.";
}

std::string ClearBilanQuestion(int results)
{
    // The article goes with the number, so a single result is asked about without a figure.
    const std::string what
        = results == 1 ? "le résultat" : "les " + std::to_string(results) + " résultats";
    return "Effacer " + what + " de ce bilan ? On ne pourra pas les retrouver.";
}

Text GridColumn(Operation operation, int operand)
{
    const OperationRow& row = RowOf(operation);
    // The sign is made a string first: a char added to a quoted text would move a pointer instead
    // of joining them.
    return { std::string(1, row.Sign) + " " + std::to_string(operand),
        std::string(row.Word) + " " + std::to_string(operand) };
}

Text MissedCount(int missed)
{
    // Zero has a word of its own when spoken, while the cell still shows the figure.
    if (missed == 0)
        return { "0", "aucun" };
    return { std::to_string(missed),
        std::to_string(missed) + (missed == 1 ? " élève" : " élèves") };
}

Text ResultScore(int score)
{
    return { std::to_string(score) + "/" + OutOf, std::to_string(score) + " sur " + OutOf };
}

Text MissText(const Miss& miss)
{
    // Both forms come from the same typed number, but only the spoken one turns a minus sign into
    // a word: -6 is shown "-6" and said "moins 6".
    return { WithoutEquals(miss.Question) + " : " + std::to_string(miss.Typed),
        QuestionInWords(miss.Question) + ", réponse " + NumberSaid(miss.Typed) };
}

}
