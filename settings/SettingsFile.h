// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Choice.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

inline constexpr std::string_view SettingsFileName = "parametres.qdv";

// Line i sets toggle i + 1 from its first character; empty lines and lines past
// the 29th change nothing. CR LF and a lone LF both end a line.
void ApplySettingsText(std::string_view text, Choice& choice);

// 29 lines of "1" or "0", each ended by CR LF: 87 bytes.
std::string SettingsText(const Choice& choice);

// A missing folder or file, or any read error, leaves every toggle as it was.
void LoadSettings(const std::filesystem::path& settingsDir, Choice& choice);

// Writes the file only when the folder exists; the folder is never created.
// Any failure is silent and keeps the previous file intact.
void SaveSettings(const std::filesystem::path& settingsDir, const Choice& choice);

}
