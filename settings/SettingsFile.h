// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsText.h"

#include <filesystem>
#include <string>
#include <string_view>

// The settings file, SettingsFileName in the settings folder (data/facts.ini).
namespace settings {

// A missing folder or file, or any read error, leaves every toggle as it was.
void LoadSettings(const std::filesystem::path& settingsFolder, Choice& choice);

// Writes the file only when the folder exists; the folder is never created.
// Any failure is silent and keeps the previous file intact.
void SaveSettings(const std::filesystem::path& settingsFolder, const Choice& choice);

}
