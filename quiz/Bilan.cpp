// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Bilan.h"

#include "quiz/PupilName.h"
#include "quiz/Rules.h"

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

    // The days before today that each choice counts back.
    long DaysBack(BilanDays days, const LocalTime& today)
    {
        // The count is taken off today and that first day is kept, so 6 makes seven days with
        // today among them: from day 100, days 94 to 100.
        switch (days) {
        case BilanDays::Today:
            return 0;
        case BilanDays::LastWeek:
            return 6;
        case BilanDays::SchoolYear:
            break;
        }
        // Within takes this difference off today's number again, which lands exactly on the first
        // day of the school year.
        return today.DayNumber() - SchoolYearStart(today);
    }

    // Sorts the items so that none comes after one it is before, keeping the order of the
    // others: an insertion sort, for the few pupils of a class and their questions.
    template <typename Item, typename Before>
    void SortStably(std::vector<Item>& items, Before before)
    {
        for (std::size_t i = 1; i < items.size(); ++i) {
            // An item moves back only while it is strictly before its neighbour, so equal items
            // never pass each other. A Before that held for equal items would lose their order.
            for (std::size_t j = i; j > 0 && before(items[j], items[j - 1]); --j)
                std::swap(items[j], items[j - 1]);
        }
    }

    std::size_t LineSize(const ClassBilan::Entry& entry)
    {
        // The time, a space, the code and a line end, just as Text writes them. textSize is the
        // sum of these, so a change to the line's form must be made in both places.
        return entry.Time.size() + 1 + entry.Code.size() + 1;
    }

}

ClassBilan ClassBilan::FromText(std::string_view text, int utcOffsetMinutes)
{
    ClassBilan bilan;
    // Set before the first Add, which reads each stamp at this offset.
    bilan.utcOffset = utcOffsetMinutes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack its line end: the rest is then empty and the loop stops after
        // this line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            continue;
        const std::string_view code = line.substr(space + 1);
        // The largest size stands for no limit. What Add answers is ignored, so a game written
        // twice in the text is kept once, at its first place.
        if (const auto result = ResultOfCode(code))
            bilan.Add(line.substr(0, space), code, *result, std::string_view::npos);
    }
    return bilan;
}

std::string ClassBilan::Text() const
{
    std::string text;
    text.reserve(textSize);
    for (const Entry& entry : entries)
        text += entry.Time + " " + entry.Code + "\n";
    return text;
}

ClassBilan::Adding ClassBilan::Add(
    std::string_view time, std::string_view code, const GameResult& result)
{
    return Add(time, code, result, BilanMaxSize);
}

ClassBilan::Adding ClassBilan::Add(
    std::string_view time, std::string_view code, const GameResult& result, std::size_t most)
{
    // A game is known by its Id alone, whatever the time or code text. This is asked first, so a
    // game already there gives Known even when the bilan is full.
    const bool known = std::any_of(entries.begin(), entries.end(),
        [&result](const Entry& entry) { return entry.Result.Id == result.Id; });
    if (known)
        return Adding::Known;
    const auto when = ReadStamp(time, utcOffset);
    // A space or a line end inside the time would break the kept text, which FromText cuts at each
    // line end, then at the line's first space.
    if (!when || time.find_first_of(" \n") != std::string_view::npos)
        return Adding::NoTime;
    Entry entry { std::string(time), std::string(code), result, *when };
    // A bilan that comes to exactly the limit is still accepted.
    if (textSize + LineSize(entry) > most)
        return Adding::Full;
    textSize += LineSize(entry);
    entries.push_back(std::move(entry));
    return Adding::Added;
}

std::size_t ClassBilan::RemoveBefore(long firstDay)
{
    return static_cast<std::size_t>(std::erase_if(entries, [&](const Entry& entry) {
        const bool before = entry.When.DayNumber() < firstDay;
        // The size is taken off inside the test, while the entry still exists; the test runs once
        // for each entry, so textSize stays equal to the length of Text().
        textSize -= before ? LineSize(entry) : 0;
        return before;
    }));
}

bool ClassBilan::Remove(std::uint32_t id)
{
    // Add refuses an Id it already has, so one entry at most goes.
    return std::erase_if(entries, [&](const Entry& entry) {
        const bool that = entry.Result.Id == id;
        textSize -= that ? LineSize(entry) : 0;
        return that;
    }) != 0;
}

ClassBilan ClassBilan::Within(BilanDays days, const LocalTime& today) const
{
    // The copy carries its own size and offset, and this bilan is left as it was. Only a first day
    // is set: a result stamped after today stays in.
    ClassBilan within = *this;
    within.RemoveBefore(today.DayNumber() - DaysBack(days, today));
    return within;
}

std::vector<ClassBilan::Row> ClassBilan::Grid() const
{
    std::vector<Row> rows;
    for (const Operation operation : Operations) {
        for (int n = FirstTable; n <= LastTable; ++n) {
            // A table that no result chose gets no row, so an empty bilan gives an empty grid.
            const bool chosen = std::any_of(entries.begin(), entries.end(),
                [&](const Entry& entry) { return entry.Result.Tables.Of(operation)[n]; });
            if (!chosen)
                continue;
            Row row { operation, n, {} };
            for (int m = FirstTable; m <= LastTable; ++m) {
                Cell cell { QuestionText(operation, n, m), 0 };
                for (const Entry& entry : entries) {
                    const auto& missed = entry.Result.Mistakes;
                    // The test adds 0 or 1, so a result that missed the same question twice counts
                    // once. Questions are matched by their text, which must be written as
                    // QuestionText writes it.
                    cell.Missed += std::any_of(missed.begin(), missed.end(),
                        [&cell](const Miss& miss) { return miss.Question == cell.Question; });
                }
                row.Cells.push_back(cell);
            }
            rows.push_back(row);
        }
    }
    return rows;
}

int ClassBilan::TotalScore() const
{
    int total = 0;
    for (const Entry& entry : entries)
        total += entry.Result.Score;
    return total;
}

std::vector<ClassBilan::Pupil> ClassBilan::Pupils() const
{
    std::vector<Pupil> pupils;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GameResult& result = entries[i].Result;
        const std::string key = PupilKey(result.Name);
        // keys and pupils grow together, so a key's place is also its pupil's; a place equal to
        // the size means a new pupil. The sort of the pupils has to wait until the loop is over,
        // as it would break that match.
        const auto at
            = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
        if (at == keys.size()) {
            keys.push_back(key);
            pupils.push_back({ result.Name, {}, {} });
        }
        // Taken after the push_back above, which may move the pupils in memory.
        Pupil& pupil = pupils[at];
        pupil.Games.push_back(i);
        for (const Miss& miss : result.Mistakes) {
            auto question = std::find_if(pupil.Questions.begin(), pupil.Questions.end(),
                [&miss](const Missed& missed) { return missed.Question == miss.Question; });
            // insert gives back the place of the new question, so the answer below is added the
            // same way in both cases.
            if (question == pupil.Questions.end())
                question = pupil.Questions.insert(question, { miss.Question, {} });
            question->Typed.push_back(miss.Typed);
        }
    }
    for (Pupil& pupil : pupils) {
        // Questions missed equally often stay in the order they were first missed.
        SortStably(pupil.Questions,
            [](const Missed& a, const Missed& b) { return a.Typed.size() > b.Typed.size(); });
    }
    SortStably(pupils, [](const Pupil& a, const Pupil& b) {
        // With an empty name on either side, only a named pupil against an unnamed one is before;
        // two empty names are equal, as the sort needs.
        if (a.Name.empty() || b.Name.empty())
            return !a.Name.empty() && b.Name.empty();
        return BeforeInFrenchOrder(a.Name, b.Name);
    });
    return pupils;
}

}
