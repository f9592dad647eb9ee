// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the kept bilan of a school year of a class: 25 named pupils, 600 results from
// 1 September to the day before the date given (YYYY-MM-DD), each of 0 to 6 mistakes at
// the tables of 6, 7 and 8, stamped at UTC+1; then, on its own last line, one more result's
// code, to add. For the bilan's benchmark and the screenshots of a class's bilan.
// usage: bilan_year YYYY-MM-DD [RESULTS]
#include "quiz/Bilan.h"
#include "quiz/Rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const Names[] = { "Adam", "Alice", "Amir", "Anaïs", "Bastien", "Chloé", "Côme",
    "Élodie", "Emma", "Enzo", "Gabriel", "Hugo", "Inès", "Jade", "Jules", "Léa", "Louis", "Lucas",
    "Manon", "Maël", "Noé", "Rose", "Sacha", "Théo", "Zoé" };
constexpr int Pupils = std::size(Names);

quiz::GameResult Game(std::uint32_t id, int pupil)
{
    quiz::GameResult result;
    result.Id = id;
    for (const int n : { 6, 7, 8 })
        result.Tables.Of(quiz::Operation::Multiplication)[n] = true;
    // Each pupil has trouble of its own: the weaker pupils miss more, and 7x8 most.
    const int missed = static_cast<int>((id * 2654435761U) >> 29) % (1 + pupil % 7);
    const char* const questions[] = { "7x8=", "6x9=", "8x7=", "7x7=", "8x6=", "6x8=" };
    for (int k = 0; k < missed; ++k)
        result.Mistakes.push_back({ questions[k], 50 + k });
    result.Score = quiz::QuestionsPerGame - missed;
    result.Name = Names[pupil];
    return result;
}

}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const auto today = quiz::ReadStamp(std::string(argv[1]) + "T12:00:00+01:00", 60);
    const int results = argc > 2 ? std::atoi(argv[2]) : 600;
    if (!today)
        return 2;
    const long first = quiz::SchoolYearStart(*today);
    const long days = std::max(1L, today->DayNumber() - first);
    for (int i = 0; i < results; ++i) {
        const long day = first + (static_cast<long>(i) * days) / results;
        const quiz::LocalTime when = quiz::DayNumbered(day);
        char stamp[40];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:00+01:00", when.Year,
            when.Month, when.Day, 9 + (i % 7), (i * 7) % 60);
        std::printf("%s %s\n", stamp,
            quiz::ResultCode(Game(static_cast<std::uint32_t>(i + 1), i % Pupils)).c_str());
    }
    std::printf("%s\n", quiz::ResultCode(Game(static_cast<std::uint32_t>(results + 1), 0)).c_str());
    return 0;
}
