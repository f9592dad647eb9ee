// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Bilan.h"
#include "quiz/Texts.h"

#include <string>
#include <string_view>

// What the end shows the pupil of the teacher's bilan, and what the bilan view shows the
// teacher (Bilan.h).
namespace quiz {

// Under the end's QR code.
inline constexpr std::string_view ShowToTeacherCaption = "Montre ce code à ton enseignant";
// The end of a page opened from a file, which a phone cannot reach: no code.
inline constexpr std::string_view BilanFromFileCaption
    = "Pas de code pour ton enseignant : Numora est ouvert depuis un fichier, qu'un téléphone "
      "ne peut pas ouvrir. Pour le bilan, ouvre Numora depuis le site de l'école.";
// The bilan view's buttons, and the question "Effacer le bilan" asks first.
inline constexpr std::string_view PrintBilanCaption = "Imprimer le bilan";
inline constexpr std::string_view ClearBilanCaption = "Effacer le bilan";
inline constexpr std::string_view ClearConfirmCaption = "Effacer";
inline constexpr std::string_view CancelCaption = "Annuler";
inline constexpr std::string_view BackCaption = "Retour";
// The settings view's way to the bilan kept on this device.
inline constexpr std::string_view OpenBilanCaption = "Bilan de la classe";
// The bilan's three parts.
inline constexpr std::string_view BilanGridCaption = "Les questions manquées";
inline constexpr std::string_view BilanResultsCaption
    = "Les résultats, dans l'ordre où ils ont été montrés";

// The number of results and their average: "25 résultats, score moyen : 15,3 sur 20".
std::string BilanSummary(int results, int totalScore);

// A code shown to the teacher's page that gives no result; one already in the bilan.
std::string UnreadableResultMessage();
std::string KnownResultMessage();

// What "Effacer le bilan" asks first.
std::string ClearBilanQuestion(int results);

// A column of the grid, the operand: "x 8" and "fois 8".
Text GridColumn(Operation operation, int operand);

// A cell of the grid, how many missed the question: "3" and "3 élèves" (or "aucun").
Text MissedCount(int missed);

// A result: its score, "17/20" and "17 sur 20".
Text ResultScore(int score);

// A question missed with the answer given: "7x8 : 54" and "7 fois 8, réponse 54".
Text MissText(const Miss& miss);

}
