// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "quiz/QuestionLists.h"

#include <string>
#include <string_view>

// Every text the game writes or says to the pupil, made from its numbers: what is shown
// on screen and what a screen reader says in its place, which reads words better than
// punctuation ("7x8=" is spelled "sept iks huit égal", a lone minus is dropped). The
// windows' fixed captions are in Captions.h.
namespace quiz {

// A text as the pupil sees it, and as a screen reader says it.
struct Text {
    std::string Shown;
    std::string Spoken;
    bool operator==(const Text&) const = default;
};

// What the game window shows and says for one question.
struct QuestionTexts {
    // "7x8=" and "7 fois 8".
    Text Question;
    // The question asked aloud: "Combien font 7 fois 8 ?".
    std::string Asked;
    // The answer field's name: the question in words, where the game stands and, with
    // the first question, how to answer: "Combien font 7 fois 8 ? Question 3 sur 20. Tu
    // as 2 points.".
    std::string AnswerName;
    // "Question n°3 sur 20" and "Question 3 sur 20".
    Text Progress;
    // "Score : 2/20" and "Tu as 2 points".
    Text Score;
};

QuestionTexts TextsForQuestion(std::string_view question, int questionNo, int score);

// "Score Final : 15/20" and "Ton score final est de 15 sur 20".
Text FinalScoreText(int score);

// "0 point", "1 point", "3 points".
std::string Points(int score);

// "7x8=" gives "7 fois 8", "7+8=" "7 plus 8", "9-8=" "9 moins 8".
std::string QuestionInWords(std::string_view question);

// A question with its right answer, written as the question is: "7x8=56" and "7 fois 8
// font 56"; "3-9=-6" and "3 moins 9 font moins 6".
Text CorrectedText(const Fact& fact);

// Heads the end's list of the questions missed, or says there were none.
std::string MistakesHeading(int count);

// The chosen tables named: "Tables de multiplication de 6, 7 et 8 ; table d'addition de
// 2".
std::string TablesInWords(const ChosenTables& chosen);

// Which options are on, for the pupil's settings: "Options de la classe : Montrer la
// bonne réponse, Revoir les erreurs."; empty when none is.
std::string OptionsNote(const Options& options);

// Each character named: "7-" gives "sept tiret". UTF-8 in and out.
std::string CharactersInWords(std::string_view text);

// Enter with an empty answer field.
std::string EmptyAnswerMessage();

// An answer that is not a whole number, in quotes as typed, and spelled out for the ear.
Text NotAWholeNumberMessage(std::string_view answer);

// OK on the settings window with fewer than MinimumTables tables.
std::string TooFewTablesMessage();

// A class link given to the desktop program that is not one; nothing changed.
std::string UnreadableLinkMessage();
// What the teacher's dialog says where the options cannot be kept in the folder named.
std::string OptionsNotKeptNote(std::string_view folder);
// What a class link given or pasted on the desktop changed, said on the settings window:
// "Lien de la classe : Tables de multiplication de 6, 7 et 8."
std::string LinkTakenNote(const ChosenTables& chosen);
// A class link whose tables were taken, but not its options, which could not be read.
std::string UnreadableLinkOptionsMessage();

// OK on the end window with no choice selected.
std::string NoEndChoiceMessage();

// The settings window's names: "Tables de multiplication" heads a group; its boxes are
// "Table de multiplication de 7" for a screen reader.
std::string GroupName(Operation operation);
std::string TableBoxName(Operation operation, int table);
// "Tout cocher les tables d'addition", and what the button says once pressed: "Les huit
// tables d'addition sont cochées."
std::string GroupButtonName(Operation operation, bool ticks);
std::string GroupButtonDone(Operation operation, bool ticked);
// What OK on the settings window does, for a screen reader.
std::string StartButtonHelp();

// An end choice's place among the others, for a screen reader: "2 sur 3".
std::string ChoicePlace(int index, int count);

}
