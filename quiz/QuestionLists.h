// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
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
    TableFlags& Of(Operation operation) { return tables[static_cast<std::size_t>(operation)]; }
    const TableFlags& Of(Operation operation) const
    {
        return tables[static_cast<std::size_t>(operation)];
    }

private:
    // One row per operation, in the order of OperationTable.
    std::array<TableFlags, std::size(OperationTable)> tables {};
};

// Questions and answers kept in step: Answers[i] answers Questions[i].
struct QuestionLists {
    std::vector<std::string> Questions;
    std::vector<std::string> Answers;
};

// One question with its answer, as the lists hold them: "7x8=" and "56".
struct Fact {
    std::string Question;
    std::string Answer;
    bool operator==(const Fact&) const = default;
};

// Source of the uniformly drawn positions used by the shuffle.
class RandomIndex {
public:
    virtual ~RandomIndex() = default;
    // A uniformly distributed integer from 0 to count - 1.
    virtual int Draw(int count) = 0;
};

// A question of the table of n with the operand m, as the lists write it: "7x8=".
std::string QuestionText(Operation operation, int n, int m);

// What a question of the lists is made of: "7x8=" is the multiplication table of 7 with the
// operand 8. Nothing for a text that no list holds.
struct QuestionParts {
    Operation Of;
    int Table = 0;
    int Operand = 0;
};
std::optional<QuestionParts> PartsOf(std::string_view question);

// At least MinimumTables tables in all, from any operations.
bool EnoughTables(const ChosenTables& chosen);

// Multiplication block, then addition, then subtraction; by table, then by operand 2 to 9.
void BuildQuestionLists(const ChosenTables& chosen, QuestionLists& lists);

// count x factor exchanges of two drawn positions, made to both lists at once.
void ShuffleLists(QuestionLists& lists, int factor, RandomIndex& random);

// Moves the facts, in a new drawn order, to the positions asked first (1, 2…), each
// question with its answer; the other entries keep their order after them, the first of
// them at position 0. A fact not in the lists is left out. There are fewer facts than
// entries, as a game's mistakes always are: at most QuestionsPerGame, of more entries.
void PutFirst(QuestionLists& lists, std::vector<Fact> facts, RandomIndex& random);

// A game's QuestionsPerGame questions as a first game would draw them from the chosen
// tables, in the order they would be asked. The chosen tables must be enough.
std::vector<Fact> DrawGameFacts(const ChosenTables& chosen, RandomIndex& random);

}
