// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/BilanTexts.h"

#include "quiz/Rules.h"

namespace quiz {

namespace {

    const std::string OutOf = std::to_string(QuestionsPerGame);

    // A number as said: "moins 6" for -6.
    std::string NumberSaid(int value)
    {
        return value < 0 ? "moins " + std::to_string(-value) : std::to_string(value);
    }

}

std::string BilanSummary(int results, int totalScore)
{
    if (results == 0)
        return "Aucun résultat pour l'instant.";
    // The average to one decimal, written the French way; a whole one without it.
    const int tenths = (totalScore * 20 + results) / (2 * results);
    std::string average = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        average += "," + std::to_string(tenths % 10);
    if (results == 1)
        return "1 résultat, score : " + average + " sur " + OutOf;
    return std::to_string(results) + " résultats, score moyen : " + average + " sur " + OutOf;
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
    const std::string what
        = results == 1 ? "le résultat" : "les " + std::to_string(results) + " résultats";
    return "Effacer " + what + " de ce bilan ? On ne pourra pas les retrouver.";
}

Text GridColumn(Operation operation, int operand)
{
    const OperationFacts& facts = FactsOf(operation);
    return { std::string(1, facts.Sign) + " " + std::to_string(operand),
        std::string(facts.Word) + " " + std::to_string(operand) };
}

Text MissedCount(int missed)
{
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
    std::string question = miss.Question;
    if (question.ends_with('='))
        question.pop_back();
    return { question + " : " + std::to_string(miss.Typed),
        QuestionInWords(miss.Question) + ", réponse " + NumberSaid(miss.Typed) };
}

}
