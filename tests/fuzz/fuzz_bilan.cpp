// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a result's code, which comes from outside (a scanned QR code, an address
// typed or pasted): reading it never fails; a result read from it is one a game could
// end on, with a name that the end would have taken as it is, and its own code reads back
// the same; and any bytes as the kept bilan's text give a bilan whose text reads back the
// same, each game once, and whose school year's purge keeps only that year's results.
#include "quiz/Bilan.h"
#include "quiz/PupilName.h"
#include "quiz/Rules.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

bool Consistent(const quiz::GameResult& result)
{
    if (result.Score < 0 || result.Score > quiz::QuestionsPerGame
        || !quiz::EnoughTables(result.Tables)
        || static_cast<int>(result.Mistakes.size()) != quiz::QuestionsPerGame - result.Score
        || (!result.Name.empty() && quiz::PupilName(result.Name) != result.Name))
        return false;
    for (const quiz::Miss& miss : result.Mistakes) {
        const auto parts = quiz::PartsOf(miss.Question);
        if (!parts || !result.Tables.Of(parts->Of)[parts->Table]
            || miss.Typed == quiz::RowOf(parts->Of).Result(parts->Table, parts->Operand))
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto result = quiz::ResultOfCode(text)) {
        if (!Consistent(*result))
            std::abort();
        const auto again = quiz::ResultOfCode(quiz::ResultCode(*result));
        if (!again || again->Id != result->Id || again->Score != result->Score
            || again->Mistakes != result->Mistakes || again->Name != result->Name)
            std::abort();
    }
    quiz::ClassBilan bilan = quiz::ClassBilan::FromText(text);
    std::set<std::uint32_t> games;
    for (const auto& entry : bilan.Entries()) {
        if (!games.insert(entry.Result.Id).second || !Consistent(entry.Result))
            std::abort();
    }
    if (quiz::ClassBilan::FromText(bilan.Text()).Text() != bilan.Text())
        std::abort();
    (void)bilan.Pupils();
    const quiz::LocalTime today { 2027, 1, 4, 12, 0 };
    const std::size_t before = bilan.Entries().size();
    const std::size_t removed = bilan.RemoveBefore(quiz::SchoolYearStart(today));
    if (bilan.Entries().size() + removed != before
        || quiz::ClassBilan::FromText(bilan.Text()).Entries().size() != bilan.Entries().size())
        std::abort();
    for (const auto& entry : bilan.Entries()) {
        if (entry.When.DayNumber() < quiz::SchoolYearStart(today))
            std::abort();
    }
    return 0;
}
