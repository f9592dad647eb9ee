// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionsFile.h"

#include "settings/ClassLink.h"
#include "settings/SafeFile.h"
#include "settings/SettingsText.h"

#include <system_error>

namespace settings {

quiz::Options LoadOptions(const std::filesystem::path& settingsFolder)
{
    quiz::Options options;
    auto text = ReadSmallFile(settingsFolder / OptionsFileName, ClassLinkMaxSize + LineEnd.size());
    if (!text)
        return options;
    // The line's end, as this program writes it, or as an editor may leave it.
    std::string_view line = *text;
    if (line.ends_with('\n'))
        line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    ApplyOptionsText(line, options);
    return options;
}

void SaveOptions(const std::filesystem::path& settingsFolder, const quiz::Options& options)
{
    const std::filesystem::path file = settingsFolder / OptionsFileName;
    if (options.Any()) {
        ReplaceFileContents(file, OptionsText(options) + std::string(LineEnd));
        return;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)))
        std::filesystem::remove(file, ignored);
}

}
