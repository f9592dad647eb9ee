// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionLists.h"

#include "quiz/Rules.h"

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

    int Times(int n, int m) { return n * m; }
    int Plus(int n, int m) { return n + m; }
    // Always the table number minus the operand, even when the result is negative.
    int Minus(int n, int m) { return n - m; }

    void AppendBlock(
        const TableFlags& flags, char sign, int (*result)(int, int), QuestionLists& lists)
    {
        for (int n = FirstTable; n <= LastTable; ++n) {
            if (!flags[n])
                continue;
            for (int m = FirstTable; m <= LastTable; ++m) {
                lists.Questions.push_back(std::to_string(n) + sign + std::to_string(m) + '=');
                lists.Answers.push_back(std::to_string(result(n, m)));
            }
        }
    }

}

bool EnoughTables(const ChosenTables& chosen)
{
    return chosen.MultChosen.Count() + chosen.AddChosen.Count() + chosen.SubChosen.Count()
        >= MinimumTables;
}

void BuildQuestionLists(const ChosenTables& chosen, QuestionLists& lists)
{
    lists.Answers.clear();
    lists.Questions.clear();
    AppendBlock(chosen.MultChosen, 'x', Times, lists);
    AppendBlock(chosen.AddChosen, '+', Plus, lists);
    AppendBlock(chosen.SubChosen, '-', Minus, lists);
}

void ShuffleLists(QuestionLists& lists, int factor, RandomIndex& random)
{
    const int count = static_cast<int>(lists.Questions.size());
    const long exchanges = static_cast<long>(count) * factor;
    for (long i = 0; i < exchanges; ++i) {
        const int a = random.Draw(count);
        const int b = random.Draw(count);
        std::swap(lists.Questions.at(a), lists.Questions.at(b));
        std::swap(lists.Answers.at(a), lists.Answers.at(b));
    }
}

}
