// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionsFile.h"

#include "settings/ClassLink.h"
#include "settings/SafeFile.h"
#include "settings/SettingsText.h"

#include <system_error>

namespace settings {

namespace {

    constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::size_t EditorMargin = 64;

}

std::optional<quiz::Options> LoadOptions(const std::filesystem::path& settingsFolder)
{
    // Room for what an editor may add around the line: a byte order mark (Notepad's
    // UTF-8), spaces and the line's end.
    auto text = ReadSmallFile(settingsFolder / OptionsFileName, ClassLinkMaxSize + EditorMargin);
    if (!text)
        return std::nullopt;
    std::string_view line = *text;
    if (line.starts_with(Utf8ByteOrderMark))
        line.remove_prefix(Utf8ByteOrderMark.size());
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = line.find_first_not_of(blanks);
    line = first == std::string_view::npos
        ? std::string_view()
        : line.substr(first, line.find_last_not_of(blanks) - first + 1);
    quiz::Options options;
    if (!ApplyOptionsText(line, options))
        return std::nullopt;
    return options;
}

bool SaveOptions(const std::filesystem::path& settingsFolder, const quiz::Options& options)
{
    const std::filesystem::path file = settingsFolder / OptionsFileName;
    if (options.Any())
        return ReplaceFileContents(file, OptionsText(options) + std::string(LineEnd));
    std::error_code error;
    if (!std::filesystem::is_directory(settingsFolder, error))
        return false;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)))
        return true;
    return std::filesystem::remove(file, error);
}

}
