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
inline constexpr std::string_view BilanPupilsCaption = "Par élève";
// The results with no name, grouped as one pupil.
inline constexpr std::string_view NoNameCaption = "Sans prénom";
// The days the bilan counts, and their group's name.
inline constexpr std::string_view BilanDaysCaption = "Période";
// A result's button that takes it out, and the file for a spreadsheet.
inline constexpr std::string_view RemoveResultCaption = "Retirer";
inline constexpr std::string_view ExportBilanCaption = "Exporter pour un tableur";

// At the end, with the option on: the pupil's name, asked before the code is drawn.
inline constexpr std::string_view PupilNameCaption = "Ton prénom ou ton numéro";
inline constexpr std::string_view ShowCodeCaption = "Montrer mon code";
// The QR code's name, for a screen reader.
inline constexpr std::string_view ResultCodeName = "Code QR de ta partie, pour ton enseignant";
// The end of a page whose address is too long for the end's code (more than 100
// characters): no code.
inline constexpr std::string_view AddressTooLongCaption
    = "Pas de code : l'adresse de la page de la classe est trop longue pour un code. Elle "
      "doit tenir en 100 caractères.";
// The teacher's dialog on the desktop, with the option on: where the end's codes lead.
inline constexpr std::string_view BilanAddressCaption = "Adresse de la page de la classe";
// The desktop's end with no address of the class's page set: no code.
inline constexpr std::string_view NoBilanAddressCaption
    = "Pas de code : l'adresse de la page de la classe n'est pas réglée.";

// A name that is none (PupilName.h): no code.
std::string PupilNameMessage();
// A result that would make the kept bilan fuller than it may be: nothing changes.
std::string BilanFullMessage();

// "Aujourd'hui", "7 derniers jours", "Année scolaire".
std::string DaysCaption(BilanDays days);
// "Ce bilan est gardé sur cet appareil jusqu'au 31 août 2027."
std::string KeptUntilText(const LocalTime& today);
// What opening the bilan took out of a school year before this one; empty for none.
std::string RemovedOldMessage(std::size_t removed);

// A result's name as the bilan shows it: the name, or "Sans prénom".
std::string PupilShown(std::string_view name);
// A pupil's games and their average: "3 parties, score moyen : 15,3 sur 20".
std::string PupilSummary(int games, int totalScore);
// A game: "04/01/2027 14:05" and "le 04/01/2027 à 14:05".
Text WhenShown(const LocalTime& when);
// A question a pupil missed, how often and each answer typed: "7x8 (2 fois) : 54, 56"
// and "7 fois 8, manquée 2 fois, réponses 54 et 56".
Text MissedOftenText(const ClassBilan::Missed& missed);
// A result's "Retirer", named for a screen reader: "Retirer le résultat de Léa du
// 04/01/2027 à 14:05 (17/20)"; and what it asks first.
std::string RemoveResultName(const ClassBilan::Entry& entry);
std::string RemoveResultQuestion(const ClassBilan::Entry& entry);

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
