// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quiz {

// The three operations, in the order of the settings window's groups, of the lists and
// of the settings file's numbering.
enum class Operation { Multiplication = 0, Addition = 1, Subtraction = 2 };

// What makes an operation, declared once: the lists, the texts shown and said, the
// settings' numbering and, through the build's forms (forms/), the scripts and the
// browser tests all take it from here.
struct OperationRow {
    Operation Id;
    // Between the two numbers of a question as it is written: "7x8=".
    char Sign;
    // Between them as it is said: "7 fois 8".
    std::string_view Word;
    // The tables of the operation, after "Tables " or "Table ": "de multiplication".
    std::string_view OfTables;
    // The right answer to "n sign m".
    int (*Result)(int n, int m);
};

inline constexpr OperationRow OperationTable[] = {
    { Operation::Multiplication, 'x', "fois", "de multiplication",
        [](int n, int m) { return n * m; } },
    { Operation::Addition, '+', "plus", "d'addition", [](int n, int m) { return n + m; } },
    // Always the table number minus the operand, even when the result is negative.
    { Operation::Subtraction, '-', "moins", "de soustraction", [](int n, int m) { return n - m; } },
};

constexpr const OperationRow& RowOf(Operation operation)
{
    return OperationTable[static_cast<int>(operation)];
}

// The operations in their order, for a loop over them.
inline constexpr auto Operations = [] {
    std::array<Operation, std::size(OperationTable)> ids {};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = OperationTable[i].Id;
    return ids;
}();

// Each in its row, so that RowOf finds it there.
static_assert([] {
    for (std::size_t i = 0; i < Operations.size(); ++i) {
        if (static_cast<std::size_t>(Operations[i]) != i)
            return false;
    }
    return true;
}());

}
