// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"

#include "settings/SafeFile.h"

#include <optional>

namespace settings {

namespace {

    // A real settings file is SettingsFileSize bytes; anything far larger is not one.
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

void LoadSettings(const std::filesystem::path& settingsFolder, Choice& choice)
{
    if (const auto text = ReadWholeFile(settingsFolder / SettingsFileName))
        ApplySettingsText(*text, choice);
}

void SaveSettings(const std::filesystem::path& settingsFolder, const Choice& choice)
{
    ReplaceFileContents(settingsFolder / SettingsFileName, SettingsText(choice));
}

}
