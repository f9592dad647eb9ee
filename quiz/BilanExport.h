// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Bilan.h"

#include <string>

// The bilan as a file for a spreadsheet, which French Excel and LibreOffice Calc open as
// it is with a double click: UTF-8 with its byte order mark, ";" between the cells, CRLF
// at the end of each line.
namespace quiz {

// A header, then a row per result, in the order they were shown: its date, time, name,
// score out of 20, tables and the questions missed with what was typed. A cell with ";",
// '"' or a line end is quoted; one that a spreadsheet would take for a formula (it begins
// with "=", "+", "-" or "@") begins with "'" instead.
std::string BilanCsv(const ClassBilan& bilan);

// "bilan-2027-01-04.csv".
std::string BilanCsvName(const LocalTime& today);

}
