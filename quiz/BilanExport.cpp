// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/BilanExport.h"

#include "quiz/BilanTexts.h"
#include "quiz/Rules.h"

#include <vector>

namespace quiz {

namespace {

    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view LineEnd = "\r\n";

    std::string Cell(std::string text)
    {
        // Done before the quoting, so that the apostrophe ends up inside the quotes when the cell
        // needs both: =a;b becomes "'=a;b".
        if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
            text.insert(0, "'");
        if (text.find_first_of(";\"\r\n") == std::string::npos)
            return text;
        std::string quoted = "\"";
        // A quote inside the cell is doubled, so a"b is written "a""b".
        for (const char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }

    std::string Row(const std::vector<std::string>& cells)
    {
        std::string row;
        // An empty row marks the first cell, which takes no separator. This needs a first cell
        // with text: both callers begin with the date.
        for (const std::string& cell : cells)
            row += (row.empty() ? "" : ";") + Cell(cell);
        return row + std::string(LineEnd);
    }

}

std::string BilanCsv(const ClassBilan& bilan)
{
    // Written once, ahead of the header and outside Row, because it must be the very first bytes
    // of the file.
    std::string text(ByteOrderMark);
    text += Row({ "Date", "Heure", "Prénom", "Score sur " + std::to_string(QuestionsPerGame),
        "Tables", "Questions manquées : réponse donnée" });
    for (const ClassBilan::Entry& entry : bilan.Entries()) {
        std::string missed;
        // The mistakes share one cell, "7x8 : 54, 6x9 : 52": a comma does not separate cells here.
        // With no mistake the cell is empty.
        for (const Miss& miss : entry.Result.Mistakes)
            missed += (missed.empty() ? "" : ", ") + MissText(miss).Shown;
        // Six cells, in the same order as the header's.
        text += Row({ DateShown(entry.When), TimeShown(entry.When), PupilShown(entry.Result.Name),
            std::to_string(entry.Result.Score), TablesInWords(entry.Result.Tables), missed });
    }
    return text;
}

std::string BilanCsvName(const LocalTime& today) { return "bilan-" + DateForFile(today) + ".csv"; }

}
