// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "settings/Choice.h"

#include <string>
#include <string_view>

// A choice carried by a link: "choix=" and one digit per toggle number, the settings
// file's lines without their line ends ("choix=1111000…"); then, when a teacher turned
// options on, "&options=" and one digit per option, in the order of quiz::Option
// ("choix=1111000…&options=1010"). A link with no option is the choice alone.
namespace web {

std::string FragmentOf(const settings::Choice& choice, const quiz::Options& options = {});

// Applies a fragment, with or without its "#", and returns true: the choice, and the
// options, none unless the fragment has its own well-formed option part. A choice of
// another form (another key, a wrong length, a character other than 0 and 1) changes
// nothing and returns false.
bool ApplyFragment(std::string_view fragment, settings::Choice& choice, quiz::Options& options);

// The options as a device keeps them: one digit per option, "1010".
std::string OptionsText(const quiz::Options& options);
// Applies that text and returns true; any other text gives no option and returns false.
bool ApplyOptionsText(std::string_view text, quiz::Options& options);

}
