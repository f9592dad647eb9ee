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

void ApplySettingsText(std::string_view text, Choice& choice)
{
    int number = 1;
    while (!text.empty() && number <= ToggleCount) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty() && choice.HasToggle(number))
            choice.SetTicked(number, line.front() == '1');
        ++number;
    }
}

std::string SettingsText(const Choice& choice)
{
    std::string text;
    for (int number = 1; number <= ToggleCount; ++number)
        text += choice.HasToggle(number) && choice.IsTicked(number) ? "1\r\n" : "0\r\n";
    return text;
}

void LoadSettings(const std::filesystem::path& settingsDir, Choice& choice)
{
    if (const auto text = ReadWholeFile(settingsDir / SettingsFileName))
        ApplySettingsText(*text, choice);
}

void SaveSettings(const std::filesystem::path& settingsDir, const Choice& choice)
{
    ReplaceFileContents(settingsDir / SettingsFileName, SettingsText(choice));
}

}
