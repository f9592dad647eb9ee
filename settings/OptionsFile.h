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

// Writes the file when an option is on; when none is, removes it, or with `keepNone`
// (where the computer has options of its own that the file would otherwise give back)
// writes it with every option off. Only where the folder exists, which is never
// created. Any failure is silent and keeps the previous file.
void SaveOptions(const std::filesystem::path& settingsFolder, const quiz::Options& options,
    bool keepNone = false);

}
