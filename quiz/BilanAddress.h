// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/ResultCode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Where a game's result goes: the address of the class's page on the school's site, which
// the teacher's phone opens, then "#bilan=" and the result's code. The page knows its own
// address; the desktop program is told it by the teacher (a class link, the dialog, or the
// school's install).
namespace quiz {

// The part of the address before the result, and the longest page address an end code
// holds: with a name of 24 accented letters and 20 mistakes, a page address of 100
// characters still fits a version-13 code, 69 modules a side, which a phone reads at 4
// pixels a module.
inline constexpr std::string_view ResultPart = "bilan=";
inline constexpr std::size_t BilanAddressMaxSize = 100;
inline constexpr int LargestResultVersion = 13;

// The page's address as given, without the spaces around it: an http or https address
// of at most BilanAddressMaxSize characters, without a "#", a space or a control
// character. Nothing for any other text, which is never read past its first
// BilanAddressMaxSize + 1 characters.
std::optional<std::string> BilanAddress(std::string_view text);

// Whether the fragment, with or without its "#", holds a game's result.
bool IsResultFragment(std::string_view fragment);
// "bilan=" and the result's code.
std::string ResultFragment(const GameResult& result);
// The address the end's code holds: the page's, "#", and the result's fragment.
std::string ResultLink(std::string_view page, const GameResult& result);

// What the teacher is told of an address that is none; nothing changes.
std::string BilanAddressMessage();

}
