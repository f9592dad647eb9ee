// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "quiz/Facts.h"
#include "quiz/Operation.h"

// The tables FirstTable to LastTable (data/facts.ini).
namespace quiz {

// One flag per table, addressed by the table number 2 to 9.
class TableFlags {
public:
    bool& operator[](int table) { return flags.at(table - FirstTable); }
    bool operator[](int table) const { return flags.at(table - FirstTable); }
    // How many tables are ticked.
    int Count() const { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

private:
    std::array<bool, LastTable - FirstTable + 1> flags {};
};

// The tables ticked at the last click on the settings window's OK button.
struct ChosenTables {
    TableFlags MultChosen;
    TableFlags AddChosen;
    TableFlags SubChosen;

    TableFlags& Of(Operation operation)
    {
        if (operation == Operation::Multiplication)
            return MultChosen;
        return operation == Operation::Addition ? AddChosen : SubChosen;
    }
};

// Questions and answers kept in step: Answers[i] answers Questions[i].
struct QuestionLists {
    std::vector<std::string> Questions;
    std::vector<std::string> Answers;
};

// Source of the uniformly drawn positions used by the shuffle.
class RandomIndex {
public:
    virtual ~RandomIndex() = default;
    // A uniformly distributed integer from 0 to count - 1.
    virtual int Draw(int count) = 0;
};

// At least MinimumTables tables in all, from any operations.
bool EnoughTables(const ChosenTables& chosen);

// Multiplication block, then addition, then subtraction; by table, then by operand 2 to 9.
void BuildQuestionLists(const ChosenTables& chosen, QuestionLists& lists);

// count x factor exchanges of two drawn positions, made to both lists at once.
void ShuffleLists(QuestionLists& lists, int factor, RandomIndex& random);

}
