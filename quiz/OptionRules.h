// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "quiz/QuestionLists.h"
#include "quiz/Texts.h"

#include <optional>
#include <string>
#include <vector>

// Everything the teacher's options change, decided once for the desktop windows and the
// page: each front end shows what these give, and decides nothing of its own. With no
// option on, every one of them gives the designed game.
namespace quiz {

// The option numbered `number` among AllOptions (0 the first), or none for a number out
// of their range.
std::optional<Option> OptionNumbered(int number);

// What the wrong window shows and says after its word: the question with its right
// answer ("7x8=56", "7 fois 8 font 56"), or nothing.
std::optional<Text> WrongCorrection(const Options& options, const Fact& missed);

// What is read aloud as a question comes on screen ("Combien font 7 fois 8 ?"), or
// nothing.
std::optional<std::string> QuestionReadAloud(const Options& options, const QuestionTexts& texts);

// The end's list of the questions missed, in the order they were asked.
struct Review {
    // "Tes 2 erreurs, avec les bonnes réponses :", or that there was none.
    std::string Heading;
    // Each question with its right answer.
    std::vector<Text> Corrected;
    // The heading and the list, as a screen reader says them after the final score.
    std::string Spoken;
};
// The review of a game's mistakes, or nothing when the end offers none.
std::optional<Review> EndReview(const Options& options, const std::vector<Fact>& mistakes);

// Whether "Recommencer avec les mêmes paramètres" asks the last game's mistakes first.
bool ReplayAsksMistakesFirst(const Options& options);

// Whether the pupil's settings offer the sheet to print.
bool SheetOffered(const Options& options);

// Whether the end shows the game's result as a QR code for the teacher (Bilan.h).
bool BilanOffered(const Options& options);

// A sheet to print: a game's questions from the chosen tables, with room for each answer,
// and a page of their answers.
struct Sheet {
    // With too few tables, the message shown instead, and nothing else.
    std::string Message;
    // The tables named, under the program's name on each page.
    std::string Tables;
    // The questions, in the order a game would ask them, each with its right answer.
    std::vector<Fact> Facts;
    std::vector<Text> Answers;
};
// One draw, made once per printing: every page and copy of it holds these questions.
Sheet DrawSheet(const ChosenTables& chosen, RandomIndex& random);
// The sheet of questions drawn before, from the tables they were drawn from.
Sheet SheetOf(const ChosenTables& chosen, std::vector<Fact> facts);

// The three printings of a sheet: the pupils' own, from their settings (its questions
// alone); the teacher's, from the class's options (its questions, then its answers on a
// page of their own); and the answers of the teacher's last sheet, printed again.
enum class SheetPrint { Pupil, Teacher, Answers };
enum class SheetPage { Questions, Answers };
std::vector<SheetPage> SheetPages(SheetPrint print);
// Whether the printing draws new questions, rather than printing the last sheet's again.
bool DrawsSheet(SheetPrint print);
// Whether the sheet printed is kept, so that its answers can be printed later.
bool KeepsSheet(SheetPrint print);
// The pages a print dialog's range keeps, FIRST to LAST counted from 1; all of them when
// FIRST is 0, as a dialog gives no range. A range past the last page keeps none.
std::vector<SheetPage> PagesInRange(const std::vector<SheetPage>& pages, int first, int last);

}
