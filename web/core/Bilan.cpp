// SPDX-License-Identifier: GPL-3.0-or-later
// The class bilan for the page: a result's code added to the bilan kept on the teacher's
// device, and the bilan as its view shows it. The kept text and the code come from
// outside (the site's storage, a scanned address): both are read by the core alone, and
// what the page gets back is text to show, never markup.
#include "web/core/Effects.h"

#include "quiz/Bilan.h"
#include "quiz/BilanTexts.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

constexpr std::string_view BilanPart = "bilan=";

// True for a fragment that carries a result's code: "#bilan=…".
bool IsBilanLink(const std::string& fragment)
{
    return std::string_view(fragment)
        .substr(fragment.starts_with('#') ? 1 : 0)
        .starts_with(BilanPart);
}

// The fragment's code added to the kept bilan at that time (the page's stamp): {outcome:
// "added", "known" or "unreadable", kept: the bilan's text, message: what to say, or ""}.
val AddToBilan(const std::string& kept, const std::string& fragment, const std::string& time)
{
    quiz::ClassBilan bilan = quiz::ClassBilan::FromText(kept);
    const std::string_view code
        = std::string_view(fragment).substr((fragment.starts_with('#') ? 1 : 0) + BilanPart.size());
    const auto result = IsBilanLink(fragment) ? quiz::ResultOfCode(code) : std::nullopt;
    std::string outcome = "unreadable";
    std::string message = quiz::UnreadableResultMessage();
    if (result && bilan.Add(time, code, *result)) {
        outcome = "added";
        message.clear();
    } else if (result) {
        outcome = "known";
        message = quiz::KnownResultMessage();
    }
    val out = val::object();
    out.set("outcome", outcome);
    out.set("kept", bilan.Text());
    out.set("message", message);
    return out;
}

// The bilan as its view shows it: {count, summary, clearQuestion, grids: [{caption,
// columns: [text], rows: [{heading: text, cells: [{missed, count: text}]}]}], results:
// [{time, score: text, tables, mistakes: [text]}]}, a grid per operation that the results
// chose, the results in the order they were shown.
val BilanOf(const std::string& kept)
{
    const quiz::ClassBilan bilan = quiz::ClassBilan::FromText(kept);
    const int count = static_cast<int>(bilan.Entries().size());
    val out = val::object();
    out.set("count", count);
    out.set("summary", quiz::BilanSummary(count, bilan.TotalScore()));
    out.set("clearQuestion", quiz::ClearBilanQuestion(count));
    val grids = val::array();
    const std::vector<quiz::ClassBilan::Row> rows = bilan.Grid();
    for (const quiz::Operation operation : quiz::Operations) {
        val grid = val::object();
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
        grid.set("caption", quiz::GroupName(operation));
        grid.set("columns", web::TextList(columns));
        grid.set("rows", gridRows);
        grids.call<void>("push", grid);
    }
    out.set("grids", grids);
    val results = val::array();
    for (const quiz::ClassBilan::Entry& entry : bilan.Entries()) {
        val result = val::object();
        result.set("time", entry.Time);
        result.set("score", web::TextOf(quiz::ResultScore(entry.Result.Score)));
        result.set("tables", quiz::TablesInWords(entry.Result.Tables));
        std::vector<quiz::Text> mistakes;
        for (const quiz::Miss& miss : entry.Result.Mistakes)
            mistakes.push_back(quiz::MissText(miss));
        result.set("mistakes", web::TextList(mistakes));
        results.call<void>("push", result);
    }
    out.set("results", results);
    return out;
}

}

EMSCRIPTEN_BINDINGS(numora_bilan)
{
    emscripten::function("isBilanLink", &IsBilanLink);
    emscripten::function("addToBilan", &AddToBilan);
    emscripten::function("bilanOf", &BilanOf);
}
