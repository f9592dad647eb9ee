// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/OptionRules.h"

namespace quiz {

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
    if (!EnoughTables(chosen)) {
        sheet.Message = TooFewTablesMessage();
        return sheet;
    }
    sheet.Tables = TablesInWords(chosen);
    sheet.Facts = DrawGameFacts(chosen, random);
    for (const Fact& fact : sheet.Facts)
        sheet.Answers.push_back(CorrectedText(fact));
    return sheet;
}

}
