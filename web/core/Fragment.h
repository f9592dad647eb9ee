// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Choice.h"

#include <string>
#include <string_view>

// A choice carried by a link: "choix=" and one digit per toggle number, the settings
// file's lines without their line ends ("choix=1111000…").
namespace web {

std::string FragmentOf(const settings::Choice& choice);

// Applies a fragment, with or without its "#", and returns true; anything else (another
// key, a wrong length, a character other than 0 and 1) changes nothing and returns false.
bool ApplyFragment(std::string_view fragment, settings::Choice& choice);

}
