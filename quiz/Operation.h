// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quiz {

// The three operations, in the order of the settings window's groups, of the lists and
// of the settings file's numbering.
enum class Operation { Multiplication = 0, Addition = 1, Subtraction = 2 };
constexpr Operation Operations[]
    = { Operation::Multiplication, Operation::Addition, Operation::Subtraction };

}
