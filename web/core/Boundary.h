// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/core/Payload.h"

#include <variant>

// Everything that crosses between the page and its core (web/core/Core.cpp, Bilan.cpp,
// Sounds.cpp, QrEntry.cpp): the objects the core hands the page, with the page's names
// for their fields, and the words the page may pass. The page's TypeScript types are
// written from here at build time (forms/BoundaryTypes.cpp, into the page's
// boundary.d.ts), so that the page reads only what the core writes.
// The fields one to a line, as the tables they are:
// clang-format off
namespace boundary {

// A text as shown and as a screen reader says it.
#define NUMORA_TEXT(F)     \
    F(std::string, shown)  \
    F(std::string, spoken)
NUMORA_PAYLOAD(Text, NUMORA_TEXT)

// The game's effects, in the order the page plays them (web/core/Effects.h). A question,
// with what is read aloud when the teacher turned that on.
#define NUMORA_QUESTION_EFFECT(F)        \
    F(Text, question)                    \
    F(std::optional<std::string>, asked) \
    F(std::string, answerName)           \
    F(Text, progress)                    \
    F(Text, score)
NUMORA_KINDED(QuestionEffect, "question", NUMORA_QUESTION_EFFECT)
NUMORA_KINDED(ClearAnswerEffect, "clearAnswer", NUMORA_NO_FIELDS)
NUMORA_KINDED(PrepareSoundsEffect, "prepareSounds", NUMORA_NO_FIELDS)
NUMORA_KINDED(ExclamationSoundEffect, "exclamationSound", NUMORA_NO_FIELDS)
NUMORA_KINDED(ErrorSoundEffect, "errorSound", NUMORA_NO_FIELDS)
NUMORA_KINDED(RightEffect, "right", NUMORA_NO_FIELDS)
// The wrong verdict, with the question and its right answer when the teacher turned that
// on.
#define NUMORA_WRONG_EFFECT(F) F(std::optional<Text>, corrected)
NUMORA_KINDED(WrongEffect, "wrong", NUMORA_WRONG_EFFECT)
// A message box, and the error box of an answer that is no whole number.
#define NUMORA_BOX_EFFECT(F) F(Text, text)
NUMORA_KINDED(MessageEffect, "message", NUMORA_BOX_EFFECT)
NUMORA_KINDED(ErrorEffect, "error", NUMORA_BOX_EFFECT)
#define NUMORA_END_EFFECT(F) F(Text, finalScore)
NUMORA_KINDED(EndEffect, "end", NUMORA_END_EFFECT)
using Effect
    = std::variant<QuestionEffect, ClearAnswerEffect, PrepareSoundsEffect, ExclamationSoundEffect,
        ErrorSoundEffect, RightEffect, WrongEffect, MessageEffect, ErrorEffect, EndEffect>;

// OK on the settings view: whether a game began, and the effects that end on question 1.
#define NUMORA_STARTED(F)           \
    F(bool, started)                \
    F(std::vector<Effect>, effects)
NUMORA_PAYLOAD(Started, NUMORA_STARTED)

// The end view's choices by their numbers, which are its radio buttons' values.
#define NUMORA_END_CHOICES(F) \
    F(int, sameTables)        \
    F(int, changeTables)      \
    F(int, stop)
NUMORA_PAYLOAD(EndChoices, NUMORA_END_CHOICES)

// The numbers and texts the page's flow asks for: where the settings, the teacher's
// options, the class bilan and the teacher's last sheet are kept; the options' captions,
// by number; the longest class link or kept options text that is handed in; the largest
// QR version of the end's code.
#define NUMORA_PAGE_FACTS(F)             \
    F(std::string, storageKey)           \
    F(std::string, noEndChoice)          \
    F(std::string, optionsKey)           \
    F(std::string, bilanKey)             \
    F(std::string, sheetKey)             \
    F(int, linkMaxSize)                  \
    F(int, largestResultVersion)         \
    F(std::vector<std::string>, options) \
    F(EndChoices, endChoices)
NUMORA_PAYLOAD(PageFacts, NUMORA_PAGE_FACTS)

// A class link read: whether its choice was taken, and what the options' line says of it
// ("" but where its options could not be read, and stayed as they were).
#define NUMORA_LINK_READ(F) \
    F(bool, linked)         \
    F(std::string, note)
NUMORA_PAYLOAD(LinkRead, NUMORA_LINK_READ)

// What the class's options offer on the pupil's views: the sheet to print, the end's code
// for the teacher.
#define NUMORA_OFFERED(F) \
    F(bool, sheet)        \
    F(bool, bilan)
NUMORA_PAYLOAD(Offered, NUMORA_OFFERED)

// The game's result as the fragment of the teacher's address, or, for a name that is
// none, what to tell the pupil.
#define NUMORA_RESULT_CODE(F) \
    F(std::string, fragment)  \
    F(std::string, message)
NUMORA_PAYLOAD(ResultCode, NUMORA_RESULT_CODE)

// The game's mistakes with their right answers, and all of it as a screen reader says it.
#define NUMORA_REVIEW(F)            \
    F(std::string, heading)         \
    F(std::vector<Text>, corrected) \
    F(std::string, spoken)
NUMORA_PAYLOAD(Review, NUMORA_REVIEW)

// The sheet's printings, as the page asks for one, and the kinds of page it prints.
inline constexpr std::string_view SheetPrintingWords[] = { "pupil", "teacher", "answers" };
inline constexpr std::string_view SheetPageWords[] = { "questions", "answers" };
// A printing of the sheet: its tables, questions and answers, the pages it holds, and the
// text to keep in place of the teacher's last sheet ("" to keep the last).
#define NUMORA_PRINTED_SHEET(F)                 \
    F(std::string, tables)                      \
    F(std::vector<std::string>, questions)      \
    F(std::vector<Text>, answers)               \
    F(std::vector<Word<SheetPageWords>>, pages) \
    F(std::string, kept)
NUMORA_PAYLOAD(PrintedSheet, NUMORA_PRINTED_SHEET)
// Why there is nothing to do: nothing to print, say.
#define NUMORA_REFUSAL(F) F(std::string, message)
NUMORA_PAYLOAD(Refusal, NUMORA_REFUSAL)

// The verdict sounds the page asks the sounds' module to make.
inline constexpr std::string_view VerdictSoundWords[] = { "exclamation", "error" };

// The teacher's bilan (web/core/Bilan.cpp): a result's code added, and what to say of it.
inline constexpr std::string_view BilanOutcomeWords[] = { "added", "known", "full", "unreadable" };
#define NUMORA_BILAN_ADDED(F)           \
    F(Word<BilanOutcomeWords>, outcome) \
    F(std::string, message)
NUMORA_PAYLOAD(BilanAdded, NUMORA_BILAN_ADDED)

// The bilan as its view shows it: a grid per operation (a row per table, a cell per
// question with how many results missed it), a part per pupil, then each result.
#define NUMORA_BILAN_CELL(F) \
    F(int, missed)           \
    F(Text, count)
NUMORA_PAYLOAD(BilanCell, NUMORA_BILAN_CELL)
#define NUMORA_BILAN_ROW(F)          \
    F(Text, heading)                 \
    F(std::vector<BilanCell>, cells)
NUMORA_PAYLOAD(BilanRow, NUMORA_BILAN_ROW)
#define NUMORA_BILAN_GRID(F)       \
    F(std::string, caption)        \
    F(std::vector<Text>, columns)  \
    F(std::vector<BilanRow>, rows)
NUMORA_PAYLOAD(BilanGrid, NUMORA_BILAN_GRID)
#define NUMORA_PUPIL_GAME(F) \
    F(Text, when)            \
    F(Text, score)
NUMORA_PAYLOAD(PupilGame, NUMORA_PUPIL_GAME)
#define NUMORA_BILAN_PUPIL(F)        \
    F(std::string, name)             \
    F(std::string, summary)          \
    F(std::vector<PupilGame>, games) \
    F(std::vector<Text>, missed)
NUMORA_PAYLOAD(BilanPupil, NUMORA_BILAN_PUPIL)
// A result, with "Retirer" named for a screen reader and what it asks first.
#define NUMORA_BILAN_RESULT(F)     \
    F(unsigned, id)                \
    F(std::string, time)           \
    F(Text, when)                  \
    F(std::string, name)           \
    F(Text, score)                 \
    F(std::string, tables)         \
    F(std::vector<Text>, mistakes) \
    F(std::string, removeName)     \
    F(std::string, removeQuestion)
NUMORA_PAYLOAD(BilanResult, NUMORA_BILAN_RESULT)
// The days' captions, with the place of those shown; what the confirming buttons say to
// take out one result and to clear the bilan.
#define NUMORA_BILAN_SHOWN(F)            \
    F(int, count)                        \
    F(int, kept)                         \
    F(std::string, summary)              \
    F(std::string, keptUntil)            \
    F(std::string, clearQuestion)        \
    F(std::vector<std::string>, days)    \
    F(int, chosen)                       \
    F(std::vector<BilanPupil>, pupils)   \
    F(std::vector<BilanGrid>, grids)     \
    F(std::vector<BilanResult>, results) \
    F(std::string, fileName)             \
    F(std::string, removeCaption)        \
    F(std::string, clearCaption)
NUMORA_PAYLOAD(BilanShown, NUMORA_BILAN_SHOWN)

}
// clang-format on

// The entries of the modules that export plain functions (their names with a "_" before
// them, in web/CMakeLists.txt's EXPORTED_FUNCTIONS), each a name and its arguments, which
// the module's definition must match.
//
// The QR module's (web/core/QrEntry.cpp): draws the code of the UTF-8 text, in a version
// up to `largest`, into modules (one byte per module, 1 for dark, row after row; room for
// 177 x 177) and returns its size, or 0 when the text is too long for such a code.
#define NUMORA_QR_ENTRY numora_qr
extern "C" int NUMORA_QR_ENTRY(const char* text, unsigned char* modules, int largest);
// The verdict sounds' module's (web/core/Sounds.cpp): the sound of that name (a UTF-8
// word of VerdictSoundWords) as samples from -1 to 1, their count written at `count`; and
// the samples' rate, a second.
#define NUMORA_SOUND_ENTRY numora_sound
#define NUMORA_SOUND_RATE_ENTRY numora_sound_rate
extern "C" const float* NUMORA_SOUND_ENTRY(const char* name, int* count);
extern "C" int NUMORA_SOUND_RATE_ENTRY();
