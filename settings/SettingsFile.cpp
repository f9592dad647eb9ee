// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "SafeFile.h"

#include <optional>

namespace settings {

namespace {

    // A real settings file is 87 bytes; anything far larger is not one.
    constexpr std::size_t LargestSettingsFile = 64 * 1024;

    std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
    {
        std::optional<std::string> text = ReadSmallFile(file, LargestSettingsFile);
        // A NUL byte means binary junk, not a settings file.
        if (text && text->find('\0') != std::string::npos)
            return std::nullopt;
        return text;
    }

}

void ApplySettingsText(std::string_view text, Toggles& toggles)
{
    int number = 1;
    while (!text.empty() && number <= ToggleCount) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty() && toggles.HasToggle(number))
            toggles.SetTicked(number, line.front() == '1');
        ++number;
    }
}

std::string SettingsText(const Toggles& toggles)
{
    std::string text;
    for (int number = 1; number <= ToggleCount; ++number)
        text += toggles.HasToggle(number) && toggles.IsTicked(number) ? "1\r\n" : "0\r\n";
    return text;
}

void LoadSettings(const std::filesystem::path& settingsDir, Toggles& toggles)
{
    if (const auto text = ReadWholeFile(settingsDir / SettingsFileName))
        ApplySettingsText(*text, toggles);
}

void SaveSettings(const std::filesystem::path& settingsDir, const Toggles& toggles)
{
    ReplaceFileContents(settingsDir / SettingsFileName, SettingsText(toggles));
}

}
