// SPDX-License-Identifier: GPL-3.0-or-later
// The class bilan for the page, a module of its own (numora-bilan), which the teacher's
// device loads when it opens the bilan: an object that owns the bilan kept on the teacher's
// device, adds a result's code to it, takes one out, and gives it as its view shows it
// and as a file for a spreadsheet. The kept text and the code come from outside (the
// site's storage, a scanned address): both are read by the core alone, and what the page
// gets back is text to show, never markup. Each call is given the device's time now, as
// a stamp with its offset ("2027-01-04T14:05:09+01:00").
#include "web/core/Effects.h"
#include "web/core/ToPage.h"

#include "quiz/Bilan.h"
#include "quiz/BilanAddress.h"
#include "quiz/BilanExport.h"
#include "quiz/BilanTexts.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

quiz::LocalTime Today(const std::string& now)
{
    return quiz::ReadStamp(now, 0).value_or(quiz::LocalTime { 1970, 1, 1, 0, 0 });
}

// The days by their place in AllBilanDays; any other number, those the bilan opens with.
quiz::BilanDays DaysNumbered(int days)
{
    return days >= 0 && days < static_cast<int>(std::size(quiz::AllBilanDays))
        ? quiz::AllBilanDays[days]
        : quiz::FirstBilanDays;
}

std::vector<boundary::BilanGrid> GridsOf(const quiz::ClassBilan& bilan)
{
    std::vector<boundary::BilanGrid> grids;
    const std::vector<quiz::ClassBilan::Row> rows = bilan.Grid();
    for (const quiz::Operation operation : quiz::Operations) {
        boundary::BilanGrid grid;
        for (const quiz::ClassBilan::Row& row : rows) {
            if (row.Of != operation)
                continue;
            boundary::BilanRow line;
            line.heading = web::TextOf(
                { std::to_string(row.Table), quiz::TableBoxName(operation, row.Table) });
            for (const quiz::ClassBilan::Cell& cell : row.Cells)
                line.cells.push_back({ cell.Missed, web::TextOf(quiz::MissedCount(cell.Missed)) });
            grid.rows.push_back(std::move(line));
        }
        if (grid.rows.empty())
            continue;
        grid.caption = quiz::GroupName(operation);
        for (int m = quiz::FirstTable; m <= quiz::LastTable; ++m)
            grid.columns.push_back(web::TextOf(quiz::GridColumn(operation, m)));
        grids.push_back(std::move(grid));
    }
    return grids;
}

std::vector<boundary::BilanPupil> PupilsOf(const quiz::ClassBilan& bilan)
{
    std::vector<boundary::BilanPupil> pupils;
    for (const quiz::ClassBilan::Pupil& pupil : bilan.Pupils()) {
        int total = 0;
        boundary::BilanPupil shown;
        for (const std::size_t at : pupil.Games) {
            const quiz::ClassBilan::Entry& entry = bilan.Entries()[at];
            total += entry.Result.Score;
            shown.games.push_back({ web::TextOf(quiz::WhenShown(entry.When)),
                web::TextOf(quiz::ResultScore(entry.Result.Score)) });
        }
        for (const quiz::ClassBilan::Missed& question : pupil.Questions)
            shown.missed.push_back(web::TextOf(quiz::MissedOftenText(question)));
        shown.name = quiz::PupilShown(pupil.Name);
        shown.summary = quiz::PupilSummary(static_cast<int>(pupil.Games.size()), total);
        pupils.push_back(std::move(shown));
    }
    return pupils;
}

std::vector<boundary::BilanResult> ResultsOf(const quiz::ClassBilan& bilan)
{
    std::vector<boundary::BilanResult> results;
    for (const quiz::ClassBilan::Entry& entry : bilan.Entries()) {
        boundary::BilanResult result;
        result.id = entry.Result.Id;
        result.time = entry.Time;
        result.when = web::TextOf(quiz::WhenShown(entry.When));
        result.name = quiz::PupilShown(entry.Result.Name);
        result.score = web::TextOf(quiz::ResultScore(entry.Result.Score));
        result.tables = quiz::TablesInWords(entry.Result.Tables);
        for (const quiz::Miss& miss : entry.Result.Mistakes)
            result.mistakes.push_back(web::TextOf(quiz::MissText(miss)));
        result.removeName = quiz::RemoveResultName(entry);
        result.removeQuestion = quiz::RemoveResultQuestion(entry);
        results.push_back(std::move(result));
    }
    return results;
}

class TeacherBilan {
public:
    // The kept text, read at the device's offset now; what is older than the school year
    // is taken out at once.
    TeacherBilan(const std::string& kept, const std::string& now)
        : bilan(quiz::ClassBilan::FromText(kept, quiz::OffsetOf(now)))
        , removedOld(bilan.RemoveBefore(quiz::SchoolYearStart(Today(now))))
        , changed(removedOld > 0 || bilan.Text() != kept)
    {
    }

    // The text to keep, and whether it is not the one the bilan was made from.
    std::string Text() const { return bilan.Text(); }
    bool Changed() const { return changed; }

    // What opening the bilan took out of past school years, to say once; "" for nothing.
    std::string RemovedOldMessage() const { return quiz::RemovedOldMessage(removedOld); }

    // The fragment's code added at that time, and what to say of it ("" for nothing).
    val Add(const std::string& fragment, const std::string& now)
    {
        const std::string_view code = std::string_view(fragment).substr(
            (fragment.starts_with('#') ? 1 : 0) + quiz::ResultPart.size());
        const auto result
            = quiz::IsResultFragment(fragment) ? quiz::ResultOfCode(code) : std::nullopt;
        using boundary::BilanOutcomeWords;
        std::string_view outcome = BilanOutcomeWords[3];
        std::string message = quiz::UnreadableResultMessage();
        if (result) {
            switch (bilan.Add(now, code, *result)) {
            case quiz::ClassBilan::Adding::Added:
                outcome = BilanOutcomeWords[0];
                message.clear();
                changed = true;
                break;
            case quiz::ClassBilan::Adding::Known:
                outcome = BilanOutcomeWords[1];
                message = quiz::KnownResultMessage();
                break;
            case quiz::ClassBilan::Adding::Full:
                outcome = BilanOutcomeWords[2];
                message = quiz::BilanFullMessage();
                break;
            case quiz::ClassBilan::Adding::NoTime:
                break;
            }
        }
        return web::ToPage(boundary::BilanAdded { { outcome }, message });
    }

    bool Remove(unsigned id)
    {
        const bool removed = bilan.Remove(id);
        changed = changed || removed;
        return removed;
    }

    void Clear()
    {
        changed = changed || !bilan.Entries().empty();
        bilan = quiz::ClassBilan::FromText("");
    }

    // The bilan of those days (by their place in days: today, the last 7 days, the school
    // year; -1 for those it opens with) as its view shows it (boundary::BilanShown).
    val View(int days, const std::string& now) const
    {
        const quiz::LocalTime today = Today(now);
        const quiz::ClassBilan within = bilan.Within(DaysNumbered(days), today);
        const int count = static_cast<int>(within.Entries().size());
        boundary::BilanShown shown;
        shown.count = count;
        shown.kept = static_cast<int>(bilan.Entries().size());
        shown.summary = quiz::BilanSummary(count, within.TotalScore());
        shown.keptUntil = quiz::KeptUntilText(today);
        shown.clearQuestion = quiz::ClearBilanQuestion(static_cast<int>(bilan.Entries().size()));
        for (const quiz::BilanDays choice : quiz::AllBilanDays) {
            if (choice == DaysNumbered(days))
                shown.chosen = static_cast<int>(shown.days.size());
            shown.days.push_back(quiz::DaysCaption(choice));
        }
        shown.grids = GridsOf(within);
        shown.pupils = PupilsOf(within);
        shown.results = ResultsOf(within);
        shown.fileName = quiz::BilanCsvName(today);
        shown.removeCaption = std::string(quiz::RemoveResultCaption);
        shown.clearCaption = std::string(quiz::ClearConfirmCaption);
        return web::ToPage(shown);
    }

    // The file for a spreadsheet, of the results of those days, as its bytes: a string
    // would lose its byte order mark on the way to the page.
    val Csv(int days, const std::string& now) const
    {
        const std::string file = quiz::BilanCsv(bilan.Within(DaysNumbered(days), Today(now)));
        return val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                file.size(), reinterpret_cast<const unsigned char*>(file.data())));
    }

private:
    quiz::ClassBilan bilan;
    std::size_t removedOld = 0;
    bool changed = false;
};

}

EMSCRIPTEN_BINDINGS(numora_bilan)
{
    emscripten::class_<TeacherBilan>("TeacherBilan")
        .constructor<const std::string&, const std::string&>()
        .function("text", &TeacherBilan::Text)
        .function("changed", &TeacherBilan::Changed)
        .function("removedOldMessage", &TeacherBilan::RemovedOldMessage)
        .function("add", &TeacherBilan::Add)
        .function("remove", &TeacherBilan::Remove)
        .function("clear", &TeacherBilan::Clear)
        .function("view", &TeacherBilan::View)
        .function("csv", &TeacherBilan::Csv);
}
