// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Game.h"
#include "quiz/QuestionLists.h"

#include <string>
#include <string_view>
#include <vector>

// A game as a school's learning platform records it (SCORM 1.2, as Moodle and Éléa read
// it): the score as a percentage, the lesson completed, the time spent, and each question
// as an interaction. The page hands these values to the platform as they are.
namespace quiz {

struct ScormValue {
    std::string Element;
    std::string Value;
    bool operator==(const ScormValue&) const = default;
};

// The platform refuses a value longer than this.
inline constexpr std::size_t ScormValueMaxSize = 255;

// A duration in SCORM 1.2's form, HHHH:MM:SS.SS with 2 to 4 digits of hours: "00:03:25.40".
// One of more than 9999 hours is written as the longest the form holds.
std::string ScormTime(long long milliseconds);

// The score out of the game's questions as a percentage, which Moodle's gradebook counts
// out of its own 100: 18 out of 20 is "90".
std::string ScormScore(int score);

// An interaction's id, from [A-Za-z0-9-] only: game 1, question 3, 7x8 is "g1-q03-7fois8".
std::string ScormInteractionId(int gameNumber, int questionNo, const Fact& asked);

// What one game sets, in the order it is set: the score (raw, min, max), the lesson's
// status, the session's time so far, then each question answered as the interactions
// numbered from `firstInteraction` on, each with its id first. `latencies` holds each
// question's time, from its showing to its answer, in milliseconds (0 where missing).
std::vector<ScormValue> ScormGameValues(int gameNumber, int firstInteraction,
    const std::vector<Answered>& answers, int score, const std::vector<long long>& latencies,
    long long sessionMilliseconds);

// The pupil's first name from the platform's cmi.core.student_name ("Dupont, Léa" gives
// "Léa"; a name without a comma is taken whole), or empty when that is no name for the
// bilan (PupilName.h).
std::string ScormFirstName(std::string_view studentName);

// The package's title: "Numora – tables de multiplication de 6, 7 et 9"; "Numora" for a
// package with no table chosen, whose pupils choose.
std::string ScormTitle(const ChosenTables& chosen);
// And its file's name: "numora-fois-6-7-9.zip", "numora-scorm.zip" with no table chosen.
std::string ScormPackageName(const ChosenTables& chosen);

}
