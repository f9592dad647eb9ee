// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace ui {

// Answers -h/--help and -v/--version on the terminal, in French, and refuses unknown
// options: the status to end with. Nothing when the program is to start its windows,
// with `classLink` the class link given, if one was.
std::optional<int> AnswerCommandLine(int argc, char** argv, QString& classLink);

}
