// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionsFile.h"

#include "settings/ClassLink.h"
#include "settings/SafeFile.h"
#include "settings/SettingsText.h"

#include <system_error>

namespace settings {

std::optional<quiz::Options> LoadOptions(const std::filesystem::path& settingsFolder)
{
    auto text = ReadSmallFile(settingsFolder / OptionsFileName, ClassLinkMaxSize + LineEnd.size());
    if (!text)
        return std::nullopt;
    // The line's end, as this program writes it, or as an editor may leave it.
    std::string_view line = *text;
    if (line.ends_with('\n'))
        line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    quiz::Options options;
    if (!ApplyOptionsText(line, options))
        return std::nullopt;
    return options;
}

void SaveOptions(
    const std::filesystem::path& settingsFolder, const quiz::Options& options, bool keepNone)
{
    const std::filesystem::path file = settingsFolder / OptionsFileName;
    if (options.Any() || keepNone) {
        ReplaceFileContents(file, OptionsText(options) + std::string(LineEnd));
        return;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)))
        std::filesystem::remove(file, ignored);
}

}
