// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/OptionRules.h"
#include "settings/Choice.h"

#include <filesystem>
#include <optional>

// The teacher's last sheet on a computer (KeptSheet.h), in SheetFileName beside the
// settings file.
namespace settings {

// Keeps the sheet, drawn from the choice, in place of the last one; false where it cannot
// be written (no settings folder, a folder that cannot be changed).
bool KeepSheet(
    const std::filesystem::path& settingsFolder, const Choice& choice, const quiz::Sheet& sheet);

// The sheet kept there; nothing for no file, or a file of another form.
std::optional<quiz::Sheet> LoadKeptSheet(const std::filesystem::path& settingsFolder);

}
