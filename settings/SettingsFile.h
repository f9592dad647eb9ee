// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToggleMap.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

// The settings window's check boxes, addressed by toggle number only.
class Toggles {
public:
    virtual ~Toggles() = default;
    // False for the numbers that have no box (10, 11, 20, 21, above 29).
    virtual bool HasToggle(int number) const = 0;
    virtual bool IsTicked(int number) const = 0;
    virtual void SetTicked(int number, bool ticked) = 0;
};

inline constexpr std::string_view SettingsFileName = "parametres.qdv";

// Line i sets toggle i + 1 from its first character; empty lines and lines past
// the 29th change nothing. CR LF and a lone LF both end a line.
void ApplySettingsText(std::string_view text, Toggles& toggles);

// 29 lines of "1" or "0", each ended by CR LF: 87 bytes.
std::string SettingsText(const Toggles& toggles);

// A missing folder or file, or any read error, leaves every toggle as it was.
void LoadSettings(const std::filesystem::path& settingsDir, Toggles& toggles);

// Writes the file only when the folder exists; the folder is never created.
// Any failure is silent and keeps the previous file intact.
void SaveSettings(const std::filesystem::path& settingsDir, const Toggles& toggles);

}
