// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The first name (or the number) a pupil gives at the end of a game, which travels only
// inside the result's code to the teacher's device. UTF-8 in and out.
namespace quiz {

// The most characters a name holds, once trimmed.
inline constexpr int PupilNameMostCharacters = 24;

// The name as typed, trimmed and with its runs of spaces made one; nothing when it is
// empty, longer than PupilNameMostCharacters, or holds anything but letters of any
// alphabet (their accents included), digits, spaces, hyphens and apostrophes: so no
// markup, no control character, no formula sign and no emoji. Bytes that are not UTF-8
// are no name either.
std::optional<std::string> PupilName(std::string_view typed);

// What two names share when they are the same pupil's: the name in lower case, so that
// "Léa" and "LÉA" are one pupil, and "Léa" and "Lea" two.
std::string PupilKey(std::string_view name);

// Whether the name comes before the other in French order: letters first compared
// without their accents or case ("Émile" between "Elsa" and "Farid"), then the
// unaccented before the accented, then lower case before upper case.
bool BeforeInFrenchOrder(std::string_view name, std::string_view other);

}
