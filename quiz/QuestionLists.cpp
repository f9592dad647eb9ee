// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionLists.h"

#include "quiz/Rules.h"

#include <algorithm>
#include <utility>

namespace quiz {

// Builds a game's questions and answers as text and puts them in the order they are asked.
// Questions and answers sit in two parallel vectors, so whatever moves an entry in one makes the
// same move in the other. Position 0 is never asked: PutFirst and DrawGameFacts both count the
// asked questions from position 1. QuestionText is the single spelling that PartsOf recognises,
// and BuildQuestionLists must write its entries the same way for PartsOf to find them.
std::string QuestionText(Operation operation, int n, int m)
{
    return std::to_string(n) + RowOf(operation).Sign + std::to_string(m) + '=';
}

std::optional<QuestionParts> PartsOf(std::string_view question)
{
    // The text is compared with every question that can exist instead of being parsed, so a near
    // spelling such as "07x8=" or "7x8" gives nothing.
    for (const Operation operation : Operations) {
        for (int n = FirstTable; n <= LastTable; ++n) {
            for (int m = FirstTable; m <= LastTable; ++m) {
                if (question == QuestionText(operation, n, m))
                    return QuestionParts { operation, n, m };
            }
        }
    }
    return std::nullopt;
}

bool EnoughTables(const ChosenTables& chosen)
{
    int count = 0;
    for (const Operation operation : Operations)
        count += chosen.Of(operation).Count();
    return count >= MinimumTables;
}

void BuildQuestionLists(const ChosenTables& chosen, QuestionLists& lists)
{
    lists.Answers.clear();
    lists.Questions.clear();
    for (const Operation operation : Operations) {
        const OperationRow& row = RowOf(operation);
        const TableFlags& flags = chosen.Of(operation);
        for (int n = FirstTable; n <= LastTable; ++n) {
            if (!flags[n])
                continue;
            for (int m = FirstTable; m <= LastTable; ++m) {
                lists.Questions.push_back(std::to_string(n) + row.Sign + std::to_string(m) + '=');
                lists.Answers.push_back(std::to_string(row.Result(n, m)));
            }
        }
    }
}

void ShuffleLists(QuestionLists& lists, int factor, RandomIndex& random)
{
    const int count = static_cast<int>(lists.Questions.size());
    // The cast comes before the product, so the multiplication is done in long. Empty lists give 0
    // exchanges, and Draw is then never called with a count of 0.
    const long exchanges = static_cast<long>(count) * factor;
    for (long i = 0; i < exchanges; ++i) {
        const int a = random.Draw(count);
        const int b = random.Draw(count);
        std::swap(lists.Questions.at(a), lists.Questions.at(b));
        std::swap(lists.Answers.at(a), lists.Answers.at(b));
    }
}

void PutFirst(QuestionLists& lists, std::vector<Fact> facts, RandomIndex& random)
{
    // Each pass draws among the i facts not yet settled, the last of them included, so every order
    // is equally likely.
    for (std::size_t i = facts.size(); i > 1; --i) {
        const auto drawn = static_cast<std::size_t>(random.Draw(static_cast<int>(i)));
        std::swap(facts[i - 1], facts.at(drawn));
    }
    // Only the question text is compared; the answer inserted later is the fact's own.
    std::erase_if(facts, [&lists](const Fact& fact) {
        return std::find(lists.Questions.begin(), lists.Questions.end(), fact.Question)
            == lists.Questions.end();
    });
    // The others in their order, the first of them at position 0, which is never asked.
    QuestionLists reordered;
    for (std::size_t i = 0; i < lists.Questions.size(); ++i) {
        const bool putFirst = std::any_of(facts.begin(), facts.end(),
            [&](const Fact& fact) { return fact.Question == lists.Questions[i]; });
        if (putFirst)
            continue;
        reordered.Questions.push_back(lists.Questions[i]);
        reordered.Answers.push_back(lists.Answers[i]);
        // True just once, after the first kept entry: with a, b, c, d and the fact c, the result
        // is a, c, b, d. If every entry were a fact, nothing would be kept and the lists would end
        // up empty.
        if (reordered.Questions.size() == 1) {
            for (const Fact& fact : facts) {
                reordered.Questions.push_back(fact.Question);
                reordered.Answers.push_back(fact.Answer);
            }
        }
    }
    lists = std::move(reordered);
}

std::vector<Fact> DrawGameFacts(const ChosenTables& chosen, RandomIndex& random)
{
    QuestionLists lists;
    BuildQuestionLists(chosen, lists);
    ShuffleLists(lists, FirstGameShuffle, random);
    std::vector<Fact> facts;
    // Needs QuestionsPerGame + 1 entries, since position 0 is skipped; with fewer, at() throws.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(QuestionsPerGame); ++k)
        facts.push_back({ lists.Questions.at(k), lists.Answers.at(k) });
    return facts;
}

}
