// SPDX-License-Identifier: GPL-3.0-or-later
// The class bilan for the page, a module of its own (numora-bilan), which the teacher's
// device loads when it opens the bilan: an object that owns the bilan kept on the teacher's
// device, adds a result's code to it, takes one out, and gives it as its view shows it
// and as a file for a spreadsheet. The kept text and the code come from outside (the
// site's storage, a scanned address): both are read by the core alone, and what the page
// gets back is text to show, never markup. Each call is given the device's time now, as
// a stamp with its offset ("2027-01-04T14:05:09+01:00").
#include "web/core/Effects.h"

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

val GridsOf(const quiz::ClassBilan& bilan)
{
    val grids = val::array();
    const std::vector<quiz::ClassBilan::Row> rows = bilan.Grid();
    for (const quiz::Operation operation : quiz::Operations) {
        val gridRows = val::array();
        for (const quiz::ClassBilan::Row& row : rows) {
            if (row.Of != operation)
                continue;
            val line = val::object();
            line.set("heading",
                web::TextOf(
                    { std::to_string(row.Table), quiz::TableBoxName(operation, row.Table) }));
            val cells = val::array();
            for (const quiz::ClassBilan::Cell& cell : row.Cells) {
                val shown = val::object();
                shown.set("missed", cell.Missed);
                shown.set("count", web::TextOf(quiz::MissedCount(cell.Missed)));
                cells.call<void>("push", shown);
            }
            line.set("cells", cells);
            gridRows.call<void>("push", line);
        }
        if (gridRows["length"].as<int>() == 0)
            continue;
        std::vector<quiz::Text> columns;
        for (int m = quiz::FirstTable; m <= quiz::LastTable; ++m)
            columns.push_back(quiz::GridColumn(operation, m));
        val grid = val::object();
        grid.set("caption", quiz::GroupName(operation));
        grid.set("columns", web::TextList(columns));
        grid.set("rows", gridRows);
        grids.call<void>("push", grid);
    }
    return grids;
}

val PupilsOf(const quiz::ClassBilan& bilan)
{
    val pupils = val::array();
    for (const quiz::ClassBilan::Pupil& pupil : bilan.Pupils()) {
        int total = 0;
        val games = val::array();
        for (const std::size_t at : pupil.Games) {
            const quiz::ClassBilan::Entry& entry = bilan.Entries()[at];
            total += entry.Result.Score;
            val game = val::object();
            game.set("when", web::TextOf(quiz::WhenShown(entry.When)));
            game.set("score", web::TextOf(quiz::ResultScore(entry.Result.Score)));
            games.call<void>("push", game);
        }
        std::vector<quiz::Text> missed;
        for (const quiz::ClassBilan::Missed& question : pupil.Questions)
            missed.push_back(quiz::MissedOftenText(question));
        val shown = val::object();
        shown.set("name", quiz::PupilShown(pupil.Name));
        shown.set("summary", quiz::PupilSummary(static_cast<int>(pupil.Games.size()), total));
        shown.set("games", games);
        shown.set("missed", web::TextList(missed));
        pupils.call<void>("push", shown);
    }
    return pupils;
}

val ResultsOf(const quiz::ClassBilan& bilan)
{
    val results = val::array();
    for (const quiz::ClassBilan::Entry& entry : bilan.Entries()) {
        val result = val::object();
        result.set("id", entry.Result.Id);
        result.set("time", entry.Time);
        result.set("when", web::TextOf(quiz::WhenShown(entry.When)));
        result.set("name", quiz::PupilShown(entry.Result.Name));
        result.set("score", web::TextOf(quiz::ResultScore(entry.Result.Score)));
        result.set("tables", quiz::TablesInWords(entry.Result.Tables));
        std::vector<quiz::Text> mistakes;
        for (const quiz::Miss& miss : entry.Result.Mistakes)
            mistakes.push_back(quiz::MissText(miss));
        result.set("mistakes", web::TextList(mistakes));
        result.set("removeName", quiz::RemoveResultName(entry));
        result.set("removeQuestion", quiz::RemoveResultQuestion(entry));
        results.call<void>("push", result);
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

    // The fragment's code added at that time: {outcome: "added", "known", "full" or
    // "unreadable", message: what to say, or ""}.
    val Add(const std::string& fragment, const std::string& now)
    {
        const std::string_view code = std::string_view(fragment).substr(
            (fragment.starts_with('#') ? 1 : 0) + quiz::ResultPart.size());
        const auto result
            = quiz::IsResultFragment(fragment) ? quiz::ResultOfCode(code) : std::nullopt;
        std::string outcome = "unreadable";
        std::string message = quiz::UnreadableResultMessage();
        if (result) {
            switch (bilan.Add(now, code, *result)) {
            case quiz::ClassBilan::Adding::Added:
                outcome = "added";
                message.clear();
                changed = true;
                break;
            case quiz::ClassBilan::Adding::Known:
                outcome = "known";
                message = quiz::KnownResultMessage();
                break;
            case quiz::ClassBilan::Adding::Full:
                outcome = "full";
                message = quiz::BilanFullMessage();
                break;
            case quiz::ClassBilan::Adding::NoTime:
                break;
            }
        }
        val out = val::object();
        out.set("outcome", outcome);
        out.set("message", message);
        return out;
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
    // year; -1 for those it opens with) as its view shows it: {count, summary, keptUntil,
    // clearQuestion, days: [caption], chosen: the place of those shown,
    // grids: [{caption, columns: [text], rows: [{heading: text, cells: [{missed, count:
    // text}]}]}], pupils: [{name, summary, games: [{when, score}], missed: [text]}],
    // results: [{id, time, when, name, score, tables, mistakes: [text], removeName,
    // removeQuestion}],
    // fileName, removeCaption, clearCaption}: the last two, the confirming buttons'.
    val View(int days, const std::string& now) const
    {
        const quiz::LocalTime today = Today(now);
        const quiz::ClassBilan within = bilan.Within(DaysNumbered(days), today);
        const int count = static_cast<int>(within.Entries().size());
        val out = val::object();
        out.set("count", count);
        out.set("kept", static_cast<int>(bilan.Entries().size()));
        out.set("summary", quiz::BilanSummary(count, within.TotalScore()));
        out.set("keptUntil", quiz::KeptUntilText(today));
        out.set(
            "clearQuestion", quiz::ClearBilanQuestion(static_cast<int>(bilan.Entries().size())));
        val captions = val::array();
        for (const quiz::BilanDays choice : quiz::AllBilanDays) {
            if (choice == DaysNumbered(days))
                out.set("chosen", captions["length"].as<int>());
            captions.call<void>("push", quiz::DaysCaption(choice));
        }
        out.set("days", captions);
        out.set("grids", GridsOf(within));
        out.set("pupils", PupilsOf(within));
        out.set("results", ResultsOf(within));
        out.set("fileName", quiz::BilanCsvName(today));
        out.set("removeCaption", std::string(quiz::RemoveResultCaption));
        out.set("clearCaption", std::string(quiz::ClearConfirmCaption));
        return out;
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
