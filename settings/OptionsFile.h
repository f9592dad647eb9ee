// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "settings/Facts.h"

#include <filesystem>
#include <optional>

// The teacher's options on a computer: OptionsFileName in the settings folder, beside the
// settings file and never inside it, one line of digits in the class link's order
// ("1010"). With no option on there is no file.
namespace settings {

// The options the file holds, read as a teacher's editor may leave the line: a UTF-8 byte
// order mark before it, spaces or tabs around it, and any line end. Nothing for a missing
// folder or file, a file of another form or one larger than any version writes.
std::optional<quiz::Options> LoadOptions(const std::filesystem::path& settingsFolder);

// Writes the file when an option is on; when none is, removes it. Only where the folder
// exists, which is never created. Returns whether the options are kept: false where the
// folder is missing or cannot be changed, which keeps the previous file, and the caller
// says so.
bool SaveOptions(const std::filesystem::path& settingsFolder, const quiz::Options& options);

}
