// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "settings/Choice.h"

#include <cstddef>
#include <string>
#include <string_view>

// A choice carried by a link: "choix=" and one digit per toggle number, the settings
// file's lines without their line ends ("choix=1111000…"); then, when a teacher turned
// options on, "&options=" and one digit per option, in the order of quiz::Option
// ("choix=1111000…&options=1010"). A link with no option is the choice alone.
//
// Links are printed as QR codes and handed out for years, so a later version may add to
// them: digits after the 29 of the choice (new tables), options after today's, parts of
// its own after an "&". This version reads what it knows and leaves the rest.
namespace settings {

// Far more than any version writes; a longer link or options text is no link or text.
constexpr std::size_t ClassLinkMaxSize = 4096;

std::string FragmentOf(const Choice& choice, const quiz::Options& options = {});

// What a fragment gave.
enum class FragmentRead {
    // No choice: nothing changed.
    Unreadable,
    // The choice, and the options of its option part, or none without one.
    Read,
    // The choice; its option part could not be read, and the options are as they were.
    OptionsUnreadable,
};

// Applies a fragment, with or without its "#": the choice, from its first ToggleCount
// digits, and the options, none unless the fragment has an option part. An option part
// that is not 0s and 1s (nothing, a letter, a broken digit) leaves the options as they
// were, as a teacher's link cut short or mistyped must not wipe a computer room's. A
// choice of another form (another key, fewer digits, a character other than 0 and 1, a
// fragment longer than ClassLinkMaxSize) changes nothing.
FragmentRead ApplyFragment(std::string_view fragment, Choice& choice, quiz::Options& options);

// The options as a device keeps them: one digit per option, "1010".
std::string OptionsText(const quiz::Options& options);
// What a device keeps of them: that text, or nothing at all while no option is on.
std::string KeptOptionsText(const quiz::Options& options);
// Applies that text, read as a link's option part (digits past today's options ignored,
// missing ones off), and returns true; any other text gives no option and returns false.
bool ApplyOptionsText(std::string_view text, quiz::Options& options);

}
