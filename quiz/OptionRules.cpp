// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/OptionRules.h"

namespace quiz {

// Turns the options and a game's facts into what a front end shows: a text, a review, a yes or no,
// or a sheet and its pages. The functions keep no state of their own, and an optional comes back
// empty when its option is off or its number is out of range. For printing, DrawSheet draws the
// facts and hands them to SheetOf, while SheetPages and PagesInRange settle which pages come out.
std::optional<Option> OptionNumbered(int number)
{
    if (number < 0 || static_cast<std::size_t>(number) >= OptionCount)
        return std::nullopt;
    return AllOptions[static_cast<std::size_t>(number)];
}

std::optional<Text> WrongCorrection(const Options& options, const Fact& missed)
{
    if (!options.IsOn(Option::ShowAnswer))
        return std::nullopt;
    return CorrectedText(missed);
}

std::optional<std::string> QuestionReadAloud(const Options& options, const QuestionTexts& texts)
{
    if (!options.IsOn(Option::ReadAloud))
        return std::nullopt;
    return texts.Asked;
}

std::optional<Review> EndReview(const Options& options, const std::vector<Fact>& mistakes)
{
    if (!options.IsOn(Option::ReviewMistakes))
        return std::nullopt;
    // With no mistakes a review still comes back: its list is empty and Spoken equals the heading.
    Review review { MistakesHeading(static_cast<int>(mistakes.size())), {}, {} };
    review.Spoken = review.Heading;
    for (const Fact& fact : mistakes) {
        review.Corrected.push_back(CorrectedText(fact));
        review.Spoken += " " + review.Corrected.back().Spoken;
    }
    return review;
}

bool ReplayAsksMistakesFirst(const Options& options)
{
    return options.IsOn(Option::ReviewMistakes);
}

bool SheetOffered(const Options& options) { return options.IsOn(Option::PrintSheet); }

bool BilanOffered(const Options& options) { return options.IsOn(Option::TeacherBilan); }

Sheet DrawSheet(const ChosenTables& chosen, RandomIndex& random)
{
    Sheet sheet;
    // Decided before any draw, so too few tables leave random unused and the sheet without facts.
    if (!EnoughTables(chosen)) {
        sheet.Message = TooFewTablesMessage();
        return sheet;
    }
    return SheetOf(chosen, DrawGameFacts(chosen, random));
}

Sheet SheetOf(const ChosenTables& chosen, std::vector<Fact> facts)
{
    Sheet sheet;
    sheet.Tables = TablesInWords(chosen);
    sheet.Facts = std::move(facts);
    // Reads sheet.Facts because facts has been moved from; Answers[i] belongs to Facts[i].
    for (const Fact& fact : sheet.Facts)
        sheet.Answers.push_back(CorrectedText(fact));
    return sheet;
}

std::vector<SheetPage> SheetPages(SheetPrint print)
{
    switch (print) {
    case SheetPrint::Pupil:
        return { SheetPage::Questions };
    case SheetPrint::Teacher:
        return { SheetPage::Questions, SheetPage::Answers };
    case SheetPrint::Answers:
        break;
    }
    return { SheetPage::Answers };
}

bool DrawsSheet(SheetPrint print) { return print != SheetPrint::Answers; }

bool KeepsSheet(SheetPrint print) { return print == SheetPrint::Teacher; }

std::vector<SheetPage> PagesInRange(const std::vector<SheetPage>& pages, int first, int last)
{
    if (first <= 0)
        return pages;
    std::vector<SheetPage> kept;
    // With two pages, 2 to 5 keeps the second alone, and 3 to 3 or 2 to 1 keeps none.
    for (int page = first; page <= last && page <= static_cast<int>(pages.size()); ++page)
        kept.push_back(pages[static_cast<std::size_t>(page - 1)]);
    return kept;
}

}
