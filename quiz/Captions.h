// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "quiz/Rules.h"

#include <array>
#include <string_view>

// The windows' fixed captions, as they are drawn, their spaces included. The desktop's
// windows draw them, and the page's build writes them into the page (forms/PageTexts.cpp).
namespace quiz {

// The settings window.
inline constexpr std::string_view SoundCaption = "Son";
inline constexpr std::string_view TickAllCaption = "Tout cocher";
inline constexpr std::string_view UntickAllCaption = "Tout décocher";
// The game window, under the question.
inline constexpr std::string_view PressEnterCaption = "Presse Entrée pour valider !";
// The end window: its word, its group and the choices, in the order of EndChoice.
inline constexpr std::string_view EndCaption = "Fin ! ";
inline constexpr std::string_view EndQuestionCaption = " Que veux-tu faire ?  ";
inline constexpr std::array<std::string_view, 3> EndChoiceCaptions {
    "Recommencer avec les mêmes paramètres", "Recommencer en changeant les paramètres", "Arrêter"
};
static_assert(static_cast<int>(EndChoice::Stop) + 1 == EndChoiceCaptions.size());
// The desktop's button and dialog where a teacher sets them.
inline constexpr std::string_view ClassOptionsCaption = "Options pour la classe";
// The teacher's dialog: what its boxes do, and that a computer room's are fixed.
inline constexpr std::string_view ClassOptionsHelp
    = "Ce qui est coché ici vaut pour les élèves qui jouent sur cet ordinateur ; chaque case "
      "est gardée aussitôt.";
inline constexpr std::string_view OptionsFixedNote = "Ces options sont fixées pour cet ordinateur.";
// Why the questions read aloud would not be heard on this computer.
inline constexpr std::string_view SpeechNoPluginNote
    = "Lecture à voix haute impossible : le fichier numora-speech.so manque à côté du programme.";
inline constexpr std::string_view SpeechNoServerNote
    = "Lecture à voix haute impossible : aucun serveur de parole (installez speech-dispatcher).";
inline constexpr std::string_view SpeechNoFrenchNote
    = "Lecture à voix haute impossible : cet ordinateur n'a pas de voix française.";
// The button that prints a sheet of the chosen tables; on the sheet, where the pupil
// writes, and the heading of the answers' page.
inline constexpr std::string_view PrintSheetCaption = "Imprimer la feuille";
inline constexpr std::string_view SheetNameCaption = "Nom :";
inline constexpr std::string_view SheetDateCaption = "Date :";
inline constexpr std::string_view SheetAnswersCaption = "Réponses";
// The teacher's button that prints the answers of the last sheet again, and what it says
// where no sheet was printed.
inline constexpr std::string_view PrintAnswersCaption = "Imprimer les réponses";
inline constexpr std::string_view NoKeptSheetMessage
    = "Aucune feuille n'a encore été imprimée : « Imprimer la feuille » imprime ses questions, "
      "puis ses réponses.";
// The verdict windows' word.
inline constexpr std::string_view RightCaption = " Juste ! ";
inline constexpr std::string_view WrongCaption = " Faux ! ";

}
